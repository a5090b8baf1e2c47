#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "BuildPaths.h"
#include "Logic/LogicCallbacks.h"
#include "Logic/LogicConfig.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/math/LogicTime.h"
#include "Logic/messages/transport/NetworkSettings.h"
#include "local_server/Server.h"

namespace {

/// Tells a script that a server may be running already.
constexpr int kExitPortInUse = 3;

/// Writes without throwing. A line that cannot be written, as on a full disk or to a reader that has gone, is lost
/// rather than allowed to stop the server.
void Say(std::FILE* stream, const std::string& line) {
    std::fputs(line.c_str(), stream);
    std::fflush(stream);
    std::clearerr(stream);
}

class ErrorLog : public LogicCallbacks {
    void LogError(const std::string& msg) override { Say(stderr, fmt::format("tessaryn-server: {}\n", msg)); }
};

struct Options {
    std::optional<uint16_t> Port;
    std::string DataFolder;
    std::optional<int32_t> SteppedFrom;
};

std::filesystem::path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return std::filesystem::path(data) / "tessaryn-server";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/tessaryn-server";
}

void Serve(const Options& options) {
    // Each connection takes a file.
    const std::optional<int64_t> files = Network::RaiseFileLimit();
    Say(stderr,
        fmt::format("tessaryn-server: may keep {} files open\n", files ? std::to_string(*files) : "any number of"));
    const std::filesystem::path assets = build_paths::kAssets;
    const NetworkSettings settings = NetworkSettings::Load(assets / "network.json");
    Network network(settings, options.Port.value_or(settings.Ports[0]));
    LogicConfig::initialize(true, assets / "LogicData");
    LogicDataTables::Load();

    LogicTime::DateTime steppedTime = LogicTime::GetEpoch() + std::chrono::seconds(options.SteppedFrom.value_or(0));
    if (options.SteppedFrom) {
        LogicTime::DeviceClock = [&steppedTime] { return steppedTime; };
    }
    Server server(network, options.DataFolder,
                  options.SteppedFrom.value_or(static_cast<int32_t>(std::random_device()())));

    Say(stdout, fmt::format("Listening on 127.0.0.1:{}\n", network.Port()));
    if (options.SteppedFrom) {
        network.RunStepped(server, [&steppedTime](std::chrono::milliseconds step) { steppedTime += step; });
    } else {
        network.Run(server);
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options{.DataFolder = DefaultDataFolder()};
    CLI::App app("The server that lets Tessaryn run on one machine.", "tessaryn-server");
    app.add_option("--port", options.Port, "The port to listen on; 0 takes a free one. Default: from network.json");
    app.add_option("--data-dir", options.DataFolder, "Where accounts and replays are kept")->capture_default_str();
    app.add_option("--stepped-from", options.SteppedFrom,
                   "For tests: start the clock at this many seconds after the year 2000 began, draw all luck from that "
                   "number, and let time pass only by the milliseconds on each line of standard input");
    CLI11_PARSE(app, argc, argv);

    // Whoever started the server may stop reading its output.
    std::signal(SIGPIPE, SIG_IGN);
    static ErrorLog log;
    LogicCallbacks::Instance = &log;
    try {
        Serve(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        LogicCallbacks::Instance->LogError(error.what());
        return dynamic_cast<const Network::PortInUse*>(&error) ? kExitPortInUse : EXIT_FAILURE;
    }
}
