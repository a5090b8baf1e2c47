/*
 * Turns the command line into a running game, and the way the game ends into the exit code. The
 * parsed options fill one structure, from which the storage folder, the network settings and the
 * debug switch are set before the engine exists and a scene loads. Standard exceptions from setup,
 * loading or the main loop all end in the handler in main, which logs them and reports failure.
 */
#include <csignal>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Logic/LogicVersion.h"
#include "Logic/level/commands/LogicCommandDebugCommand.h"
#include "client/shell/Game.h"
#include "client/shell/Main.h"
#include "client/tools/editor/EditorHost.h"
#include "client_lib/ClientApplication.h"
#include "engine/Engine.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kSmallestWindowSide = 240;
constexpr int kLargestWindowSide = 16384;

struct Options {
    std::string DataFolder;
    std::string Host;
    // Zero means that no port was given; the range check on the option keeps a user from entering
    // it.
    uint16_t Port = 0;
    bool Debug = false;
    std::string EditorScene;
    // Width, then height. The help text of --size repeats this default by hand, so the two must
    // change together.
    std::vector<int> Size{540, 960};
};

void Describe(CLI::App& app, Options& options) {
    app.set_version_flag("--version", fmt::format("Tessaryn {}.{}.{}", LogicVersion::MAJOR, LogicVersion::MINOR,
                                                  LogicVersion::ClientRevision));
    // The default string is only shown in the help. DataFolder stays empty unless the option is
    // given, and Play then leaves the storage folder as it is.
    app.add_option("--data-dir", options.DataFolder, "Where the account and the settings are kept")
        ->type_name("DIR")
        ->default_str(Game::GetStorageFolder());
    app.add_option("--server", options.Host, "The server, in place of those in assets/network.json")->type_name("HOST");
    app.add_option("--port", options.Port, "The server's port")
        ->type_name("N")
        ->check(CLI::Range(1, 65535).description(""));
    // The text is split at the x and each side is checked by itself: 1280x720 becomes {1280, 720},
    // while 200x720 is refused because 200 is below 240.
    app.add_option("--size", options.Size, "The window's size in pixels")
        ->option_text("WxH [540x960]")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(kSmallestWindowSide, kLargestWindowSide));
    app.add_flag("--debug", options.Debug, "Adds the debug menu, which a click in the lower right corner shows");
    app.add_option("--editor", options.EditorScene, "Plays an editor scene, without a server")
        ->type_name("FILE")
        ->check(CLI::Validator(CLI::ExistingFile).description(""));
}

// Host and port override the file independently, so a port alone keeps the file's hosts. Filling
// every entry means that whichever one is picked, it is the one from the command line.
NetworkSettings NetworkFor(const Options& options) {
    NetworkSettings network = NetworkSettings::Load(engine::Resources::Root() / "network.json");
    if (!options.Host.empty()) {
        network.Hosts.fill(options.Host);
    }
    if (options.Port != 0) {
        network.Ports.fill(options.Port);
    }
    return network;
}

int Play(const Options& options) {
    if (!options.DataFolder.empty()) {
        Game::SetStorageFolder(std::filesystem::absolute(options.DataFolder));
    }
    ClientApplication::Network = NetworkFor(options);
    LogicCommandDebugCommand::ENABLE_DEBUG_COMMANDS = options.Debug;

    engine::Engine engine({.Title = "Tessaryn", .Size = {options.Size.at(0), options.Size.at(1)}});
    if (options.EditorScene.empty()) {
        engine::Scene::Current().Load(Main::kScene);
    } else {
        EditorHost::Launch(options.EditorScene);
    }
    // Loading the scene is what should have set the instance; without it there is nothing to run.
    if (!Game::Instance) {
        return EXIT_FAILURE;
    }
    engine.Run();
    // The instance is tested again, and first, because it may have gone while the engine ran and
    // the next test calls through it.
    return Game::Instance && !Game::Instance->HasFailedToStart() && !EditorHost::HasFailed() ? EXIT_SUCCESS
                                                                                             : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    // A log whose reader has gone is lost, and the game goes on.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        CLI::App app("Tessaryn, a real-time strategy game of battleships and their fighters.", "tessaryn");
        Options options;
        Describe(app, options);
        // The macro returns from main by itself after --help, --version or a bad argument, so Play
        // sees only options that passed their checks.
        CLI11_PARSE(app, argc, argv);
        return Play(options);
    } catch (const std::exception& error) {
        engine::LogError("The game cannot start: {}", error.what());
        return EXIT_FAILURE;
    }
}
