/*
 * Starts a program with one end of a socket pair as its input and output, and talks to it over the
 * other end. The constructor forks by hand when a file limit is given and spawns otherwise; Ask()
 * and ReadLine() exchange lines, and Finish() signals the program and collects its exit status. A
 * nonzero m_pid means that the program has not been collected yet, which is what the destructor
 * goes by.
 */
#include "support/network/ChildProcess.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BuildPaths.h"
#include "support/network/FrameSocket.h"

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments, int errorFile,
                           std::optional<int> fileLimit)
    : m_program(std::string(build_paths::kPrograms) + "/" + program) {
    std::vector<char*> argv{m_program.data()};
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    // Sockets and not pipes, so that writing to a dead child raises no signal.
    std::array<int, 2> ends{};
    // Close-on-exec keeps both ends out of the started program; the copies that dup2 makes on the
    // standard streams lack the flag and stay open.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        throw std::runtime_error("Cannot make a pair of sockets");
    }
    int error = 0;
    if (fileLimit) {
        // A spawn cannot set a limit, and this process cannot lower its own hard one for a while. Between the fork and
        // the exec, only calls that are safe after a fork.
        const rlimit limit{static_cast<rlim_t>(*fileLimit), static_cast<rlim_t>(*fileLimit)};
        m_pid = fork();
        if (m_pid == 0) {
            if (setrlimit(RLIMIT_NOFILE, &limit) == 0 && dup2(ends[1], STDIN_FILENO) >= 0 &&
                dup2(ends[1], STDOUT_FILENO) >= 0 && (errorFile < 0 || dup2(errorFile, STDERR_FILENO) >= 0)) {
                execve(m_program.c_str(), argv.data(), environ);
            }
            // _exit and not exit, so that the child does not run this process's exit handlers or
            // flush its buffers. In this branch a failed exec shows as exit code 127 and not as an
            // exception here.
            _exit(127);
        }
        error = m_pid < 0 ? errno : 0;
    } else {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        if (errorFile >= 0) {
            posix_spawn_file_actions_adddup2(&actions, errorFile, STDERR_FILENO);
        }
        error = posix_spawn(&m_pid, m_program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
    }
    // If this process kept the child's end open, ReadLine() would not see the stream end when the
    // program dies.
    close(ends[1]);
    m_channel = ends[0];
    if (error != 0) {
        m_pid = 0;
        // A constructor that throws gets no destructor call, so the channel is closed by hand.
        close(m_channel);
        throw std::runtime_error("Cannot start " + m_program);
    }
}

ChildProcess::~ChildProcess() {
    if (m_pid != 0) {
        Finish(SIGKILL);
    }
    close(m_channel);
}

std::string ChildProcess::ReadLine() {
    std::string line;
    // One byte at a time, so that nothing after the line break is taken from the stream and no
    // buffer has to be kept between calls.
    for (char letter = 0; recv(WhenReadable(m_channel), &letter, 1, 0) == 1; line += letter) {
        if (letter == '\n') {
            return line;
        }
    }
    throw std::runtime_error(m_program + " has ended");
}

std::string ChildProcess::Ask(const std::string& line) {
    const std::string text = line + "\n";
    send(m_channel, text.data(), text.size(), MSG_NOSIGNAL);
    return ReadLine();
}

int ChildProcess::Finish(int signal) {
    kill(m_pid, signal);
    int status = 0;
    // Clearing m_pid keeps the destructor from killing again. Neither Finish() may be called after
    // that, because kill() takes 0 as this process's whole group.
    waitpid(std::exchange(m_pid, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<int> ChildProcess::Finish(int signal, std::chrono::milliseconds patience) {
    constexpr std::chrono::milliseconds kLookInterval{1};
    kill(m_pid, signal);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the program still runs, so this looks about once a
    // millisecond until the deadline.
    while (waitpid(m_pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            Finish(SIGKILL);
            return std::nullopt;
        }
        std::this_thread::sleep_for(kLookInterval);
    }
    m_pid = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double ChildProcess::CpuSeconds() const {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(m_pid, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("Cannot read the processor time of " + m_program);
    }
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// The file has lines such as "VmRSS: 2048 kB" and is read word by word. The number after the
// field's name is in KiB, so that line gives 2.
double ChildProcess::StatusMiB(const std::string& field) const {
    std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
    for (std::string name; status >> name;) {
        if (name == field) {
            double kib = 0;
            status >> kib;
            return kib / 1024;
        }
    }
    throw std::runtime_error("Cannot read the memory of " + m_program);
}
