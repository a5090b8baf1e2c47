#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Logic/LogicCallbacks.h"

/// Installs itself as the host for as long as it lives, and keeps what the logic logs.
class RecordedLog : public LogicCallbacks {
public:
    std::vector<std::string> Messages;
    std::vector<std::string> Warnings;
    std::vector<std::string> Errors;

    RecordedLog() : m_previous(std::exchange(Instance, this)) {}
    ~RecordedLog() override { Instance = m_previous; }

    void LogMessage(const std::string& msg) override { Keep(Messages, msg); }
    void LogWarning(const std::string& msg) override { Keep(Warnings, msg); }
    void LogError(const std::string& msg) override { Keep(Errors, msg); }

private:
    void Keep(std::vector<std::string>& lines, const std::string& line) {
        const std::scoped_lock lock(m_mutex);
        lines.push_back(line);
    }

    LogicCallbacks* m_previous;
    std::mutex m_mutex;
};
