#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Logic/io/Files.h"
#include "Logic/level/LogicLevel.h"
#include "client/shell/Game.h"
#include "client/tools/debug/DebugMenu.h"
#include "client/tools/editor/EditorHost.h"
#include "engine/platform/Resources.h"
#include "support/client/TestClient.h"

/// The test client with the debug menu, and with a home folder of its own for the replay slots.
class ToolsClient : public TestClient {
public:
    ToolsClient() {
        LogicCommandDebugCommand::ENABLE_DEBUG_COMMANDS = true;
        DebugMenu::logLines.clear();
        setenv("HOME", DataFolder().c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
    }
    ~ToolsClient() { LogicCommandDebugCommand::ENABLE_DEBUG_COMMANDS = false; }

    static LogicLevel& Level() { return *Game::CurrentLevel(); }

    /// One of the scenes that come with the game.
    void OpenShipped(const std::string& name) {
        Open(engine::Resources::Root() / "templates/editor" / (name + ".xml"));
    }
    void OpenXml(const std::string& xml, const std::string& name = "Scene") {
        const std::filesystem::path file = DataFolder() / (name + ".xml");
        Files::WriteAtomically(file, xml);
        Open(file);
    }
    void TapCorner() {
        TapAt({engine::Screen::Size().x - 5, 5});
        Step();
    }
    void RunToTick(int32_t tick) {
        WaitUntil([tick] { return Level().CurrentTick >= tick; }, 60);
    }

private:
    void Open(const std::filesystem::path& file) {
        EditorHost::Launch(file);
        Step();
    }
};
