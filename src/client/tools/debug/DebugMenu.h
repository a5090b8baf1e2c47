#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Logic/level/commands/LogicCommandDebugCommand.h"
#include "engine/platform/Events.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class GameInputField;
class GameScrollArea;
class LogicLevel;
struct DebugLabel;

/// The developer's overlay: the frame rate, a panel of commands, a log, labels over the battle and a few shortcuts.
/// It exists only while debug commands are enabled, and stays hidden until the screen's lower right corner is touched.
class DebugMenu : public engine::Component {
public:
    using DebugCommandType = LogicCommandDebugCommand::DebugCommandType;

    enum class DebugSafeZone { SystemDefault, TopAndBottom, LeftAndRight, AllSides, MAX };

    static constexpr size_t MaxLogLinesToMaintain = 100;
    static constexpr std::array UIScales{2.5f, 3.0f, 3.5f, 1.5f, 2.0f};

    static inline engine::Handle<DebugMenu> Instance;
    /// Outlives the menu, so that a reload keeps it.
    static inline std::deque<std::string> logLines;

    engine::Handle<engine::Node> DebugAreaRoot;
    /// The lower right corner whose touch shows and hides the menu.
    engine::Handle<engine::Node> CornerArea;
    engine::Handle<engine::Node> DebugCommandsButton;
    engine::Handle<GameScrollArea> m_debugButtonsScrollArea;
    engine::Template DebugButtonPrefab;
    engine::Template DebugCategoryButtonPrefab;
    engine::Handle<engine::Text> VersionIndicator;
    engine::Handle<engine::Text> FPSDisplay;
    engine::Template LogLinePrefab;
    engine::Handle<GameScrollArea> LogsArea;
    engine::Handle<engine::Text> DebugInfoArea;
    engine::Handle<engine::Node> DebugInfoPanel;
    engine::Handle<GameInputField> ObjectIDField;
    engine::Handle<engine::Text> UseKeyboardShortcutsButton;
    engine::Handle<engine::Node> VizPanel;
    engine::Handle<engine::Image> BattleshipVizStatus;
    engine::Handle<engine::Image> FighterVizStatus;
    engine::Handle<engine::Image> ProjectilesVizStatus;
    engine::Handle<engine::Image> NavpointsVizStatus;
    engine::Handle<engine::Image> SectorVizStatus;
    engine::Handle<engine::Image> AIMoveVizStatus;
    engine::Handle<engine::Image> ModulesVizStatus;

    /// The secondary mouse button measures distances: where in the world it was last pressed, and where it is now.
    engine::Vec2 mouseDownPos{0};
    std::optional<engine::Vec2> activeMouseDragPos;

    static bool EnableDebugMenu();
    static void AddLogLine(std::string line);

    void CloseDebugMenu() { DebugAreaRoot->SetActive(false); }
    void OnToggleLogButtonPressed();
    void OnPerformanceButtonClicked();
    void OnUseKeyboardShortcutsClicked();
    void OnFindObjectPressed();
    void OnReplayPressed();

    // The client has nothing to do for these.
    void OnFindPlayerShipPressed() {}
    void OnVisitStarPressed() {}
    void OnVisitPlayerPressed() {}
    void FastForwardTime(int32_t /*seconds*/) {}
    void RefreshGraphicDetail() {}
    std::string GetStatsText() const { return {}; }

    // The command panel, in DebugMenuCommands.cpp.

    bool IsCommandPanelInView() const { return m_showDebugMenu && DebugAreaRoot->IsActive(); }
    void toggleDebugOptions();
    /// Closes the command panel.
    void Reset();
    /// Whether there was a category or the panel to close.
    bool OnBackPressed();
    void OnCategorySelected(int index);
    /// A debug command is never valid, so the application drops it.
    static void SendCommand(DebugCommandType commandType);
    static void SendCommand(const std::shared_ptr<LogicCommandDebugCommand>& command);

    // What is shown of a level, in DebugMenuLevel.cpp.

    void OnVizButtonPressed() { VizPanel->SetActive(!VizPanel->IsActive()); }
    void OnBattleshipVizPressed() { ToggleViz(m_battleshipViz, *BattleshipVizStatus); }
    void OnFightersVizPressed() { ToggleViz(m_fighterViz, *FighterVizStatus); }
    void OnProjectilesVizPressed() { ToggleViz(m_projectilesViz, *ProjectilesVizStatus); }
    void OnNavPointsVizPressed() { ToggleViz(m_navPointsViz, *NavpointsVizStatus); }
    void OnSectorsVizPressed() { ToggleViz(m_sectorViz, *SectorVizStatus); }
    void OnAIMoveVizPressed() { ToggleViz(m_aiMoveViz, *AIMoveVizStatus); }
    void OnModulesVizPressed() { ToggleViz(m_modulesViz, *ModulesVizStatus); }
    std::string GetDebugInfoText() const;
    /// What the visualisations put on the screen right now.
    std::vector<DebugLabel> CollectLabels() const;
    void Draw(const engine::DrawContext& context) override;

protected:
    void OnCreated() override;
    void Update() override;

private:
    using Action = std::function<void()>;

    static constexpr int kNoCategory = -1;

    void FillShortcuts();
    void UpdateFrameRate();
    void UpdateCornerTouch();
    void UpdateMeasuring();
    void UpdateShortcuts();
    void UpdateInfoPanel();
    void CycleSafeZone();
    void CycleUIScale();

    void ShowDebugCmdButtons();
    void AddButtonsOf(std::string_view category);
    void AddAppButtons();
    void AddModuleButtons();
    void AddZoneButtons();
    void AddBattleshipButtons();
    void AddArtifactButtons();
    void AddEditorButtons();
    void AddButtonsWithPrefix(const std::string& prefix);
    void AddRowButton(const std::string& label, DebugCommandType type, int32_t dataIndex, int64_t longParam = 0);
    void AddButton(const std::string& label, Action action) { AddButton(DebugButtonPrefab, label, std::move(action)); }
    void AddButton(const engine::Template& prefab, const std::string& label, Action action);

    static void ToggleViz(bool& flag, engine::Image& status);
    int32_t DragLength() const;
    void AddLevelLabels(const LogicLevel& level, std::vector<DebugLabel>& labels) const;

    bool m_showDebugMenu = false;
    int m_selectedCategory = kNoCategory;

    std::map<engine::Key, DebugCommandType> KeyboardShortcuts;
    std::map<engine::Key, DebugCommandType> AltKeyboardShortcuts;
    std::map<engine::Key, DebugCommandType> NoDialogKeyboardShortcuts;
    std::map<engine::Key, Action> OtherKeyboardShortcuts;
    std::map<engine::Key, Action> ReleaseKeyboardShortcuts;
    /// Shown on its button; the shortcuts work either way.
    bool m_useDebugKeyShortcuts = true;

    bool m_battleshipViz = false;
    bool m_fighterViz = false;
    bool m_projectilesViz = false;
    bool m_navPointsViz = false;
    bool m_sectorViz = false;
    bool m_aiMoveViz = false;
    bool m_modulesViz = false;

    bool m_debugTouchRegistered = false;
    int m_fpsCounter = 0;
    float m_fpsTimeCounter = 0;
    size_t m_graphicsDetail = 3;
    int m_safeZoneIdx = 0;
    size_t m_uiScaleIdx = 0;
};
