#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

/// One of the project's programs, talked to in lines over its standard input and output. It is killed if it is still
/// running when this object dies.
class ChildProcess {
public:
    /// Its standard error is that file, if one is given, or else this process's own. With a limit of open files, that
    /// limit is also the most that the program can raise its own to.
    ChildProcess(const std::string& program, std::vector<std::string> arguments, int errorFile = -1,
                 std::optional<int> fileLimit = std::nullopt);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Both throw if the program has ended.
    std::string ReadLine();
    std::string Ask(const std::string& line);

    /// Sends the signal, if any, and waits. Returns the exit code, or -1 if a signal ended the program.
    int Finish(int signal = 0);
    /// The same, but a program that has not ended within the patience is killed, and gives no exit code.
    std::optional<int> Finish(int signal, std::chrono::milliseconds patience);

    pid_t Pid() const { return m_pid; }
    /// The processor time that the running program has used so far, in seconds.
    double CpuSeconds() const;
    /// How much of the running program is in memory now, and the most that has been at once.
    double ResidentMiB() const { return StatusMiB("VmRSS:"); }
    double PeakResidentMiB() const { return StatusMiB("VmHWM:"); }

private:
    double StatusMiB(const std::string& field) const;

    std::string m_program;
    pid_t m_pid = 0;
    int m_channel = -1;
};
