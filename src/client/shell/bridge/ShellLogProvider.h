#pragma once

#include <string>

#include "client_lib/ClientLog.h"
#include "engine/scene/Log.h"

/// Leads the connection's log into the engine's. For any thread.
class ShellLogProvider : public ClientLog::ClientLogProvider {
public:
    void log(const std::string& msg) override { LogLine(msg, false); }

    static void LogLine(const std::string& line, bool error) {
        engine::Log(error ? engine::LogLevel::Warning : engine::LogLevel::Info, line);
    }
};
