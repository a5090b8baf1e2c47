/*
 * Runs the developer overlay frame by frame and handles the buttons that are not part of the
 * command panel. Update measures the frame rate, watches for the touch that shows or hides the
 * overlay, tracks the measuring drag, runs shortcuts and refreshes the information text. Log lines
 * are gathered in a static queue, independent of any menu instance, and turned into text items
 * when the log is opened. Graphics detail, safe zone and interface scale each step through a fixed
 * list by an index that wraps around.
 */
#include "client/tools/debug/DebugMenu.h"

#include <charconv>

#include <fmt/format.h>

#include "Logic/LogicCallbacks.h"
#include "Logic/LogicVersion.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/messages/MatchMessages.h"
#include "Logic/player/PlayerEnums.h"
#include "client/battle/camera/GameCamera.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/view/ClientLevel.h"
#include "client/battle/view/ClientObject.h"
#include "client/home/HomeUI.h"
#include "client/shell/Game.h"
#include "client/shell/Main.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/Fader.h"
#include "client/ui/GameUI.h"
#include "client/ui/scroll/GameScrollArea.h"
#include "client/ui/widgets/GameInputField.h"
#include "client_lib/connection/ServerConnectionManager.h"
#include "engine/Prelude.h"
#include "engine/platform/System.h"
#include "engine/render/Camera.h"

ENGINE_COMPONENT(DebugMenu, DebugAreaRoot, CornerArea, DebugCommandsButton, m_debugButtonsScrollArea, DebugButtonPrefab,
                 DebugCategoryButtonPrefab, VersionIndicator, FPSDisplay, LogLinePrefab, LogsArea, DebugInfoArea,
                 DebugInfoPanel, ObjectIDField, UseKeyboardShortcutsButton, VizPanel, BattleshipVizStatus,
                 FighterVizStatus, ProjectilesVizStatus, NavpointsVizStatus, SectorVizStatus, AIMoveVizStatus,
                 ModulesVizStatus, toggleDebugOptions, OnBackPressed, OnVizButtonPressed, OnBattleshipVizPressed,
                 OnFightersVizPressed, OnProjectilesVizPressed, OnNavPointsVizPressed, OnSectorsVizPressed,
                 OnAIMoveVizPressed, OnModulesVizPressed, OnToggleLogButtonPressed, OnPerformanceButtonClicked,
                 OnFindObjectPressed, OnFindPlayerShipPressed, OnVisitStarPressed, OnVisitPlayerPressed,
                 OnReplayPressed, OnUseKeyboardShortcutsClicked, CloseDebugMenu);

namespace {

// Both limits are exclusive: exactly 55 frames a second shows as yellow, and exactly 25 as red.
constexpr float kSmoothFrameRate = 55;
constexpr float kPlayableFrameRate = 25;
constexpr float kCornerPixels = 30;
constexpr size_t kFingersThatToggle = 5;
constexpr float kFoundObjectZoom = 0.1f;
constexpr float kFindSeconds = 0.25f;

// The whole text has to be a number that fits the type. "12a" fails because parsing stops before
// the end, while an empty text or a value out of range fails through the error code. A minus sign
// is accepted, a leading plus is not.
template <class Integer>
std::optional<Integer> ParseWholeNumber(std::string_view typed) {
    const std::string_view text = engine::Trim(typed);
    Integer number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// The mouse counts as a finger while its left button is down, even for a click that is over within one frame.
std::vector<const engine::Pointer*> Fingers() {
    std::vector<const engine::Pointer*> fingers = engine::Input::Touches();
    const engine::Pointer& mouse = engine::Input::GetPointer(engine::kLeftMouseButton);
    if (mouse.IsDown || engine::Input::WasPointerPressed(engine::kLeftMouseButton)) {
        fingers.push_back(&mouse);
    }
    return fingers;
}

// Here y grows upwards from the lower edge. On a screen 1000 pixels wide, x = 971 with y = 29 is
// inside, while x = 970 is outside.
bool IsInCorner(engine::Vec2 point) {
    return engine::Screen::Size().x - point.x < kCornerPixels && point.y < kCornerPixels;
}

// Outside a battle there may be no GameCamera, so the scene's node named "camera" is tried next.
// With no camera at all the result is the origin.
engine::Vec2 WorldPointOfMouse() {
    const auto node = GameCamera::Instance ? &GameCamera::Instance->GetCamera().GetNode()
                                           : engine::Scene::Current().Root().Find("camera").Get();
    const engine::Camera* camera = node ? node->Peek<engine::Camera>() : nullptr;
    return camera ? camera->ScreenToWorld(engine::Input::MousePosition()) : engine::Vec2(0);
}

void ToggleLevelHud() {
    const ClientLevel* view = ClientLevel::Of(Game::CurrentLevel());
    if (const auto hud = view ? view->GetLevelUI() : nullptr) {
        hud->SetActive(!hud->IsActive());
    }
}

void ShowSampleDialog() {
    GameUI::Instance->ShowSimpleDialog("HELLO",
                                       "Lorem ipsum blah de blogh fwe Lorem ipsum blah de blogh fwe "
                                       "Lorem ipsum blah de blogh fwe Lorem ipsum blah de blogh fwe");
}

void RefreshEveryScreen() {
    if (HasLocalPlayer()) {
        LogicCallbacks::Instance->OnLocalPlayerRefreshed(true, static_cast<int32_t>(PlayerSaveFields::All));
    }
}

// Several keys pressed in the same frame each send their command, in the order of the map's keys.
void SendCommandsOfPressedKeys(const std::map<engine::Key, DebugMenu::DebugCommandType>& shortcuts) {
    for (const auto& [key, command] : shortcuts) {
        if (engine::Input::WasKeyPressed(key)) {
            DebugMenu::SendCommand(command);
        }
    }
}

engine::Rect SimulatedSafeArea(DebugMenu::DebugSafeZone zone) {
    using enum DebugMenu::DebugSafeZone;
    if (zone == SystemDefault) {
        return {};
    }
    const glm::ivec2 screen(engine::Screen::Width(), engine::Screen::Height());
    // A direction that is not narrowed gets a factor of 0, so it starts at 0 and keeps its full
    // length. For LeftAndRight on a width of 1000, x starts at 100 and the area is 800 wide.
    const glm::ivec2 isNarrowed(zone != TopAndBottom, zone != LeftAndRight);
    const engine::Vec2 corner = isNarrowed * screen / 10;
    const engine::Vec2 size = screen - isNarrowed * glm::ivec2(2, 4) * screen / 10;
    return engine::Rect::FromCorners(corner, corner + size);
}

} // namespace

// Main is part of the condition because the menu reads its colours and DPI from there.
bool DebugMenu::EnableDebugMenu() {
    return LogicCommandDebugCommand::ENABLE_DEBUG_COMMANDS && Main::Instance;
}

// Lines are dropped while the menu is not enabled. When the queue is over its limit, the oldest
// line makes room for the new one.
void DebugMenu::AddLogLine(std::string line) {
    if (!EnableDebugMenu()) {
        return;
    }
    if (logLines.size() > MaxLogLinesToMaintain) {
        logLines.pop_front();
    }
    logLines.push_back(std::move(line));
}

void DebugMenu::OnCreated() {
    Instance = this;
    AddLogLine("Log initialized");
    // Main must exist before the menu is created, since its instance is used here without a check.
    AddLogLine(fmt::format("Device Info: {} ({}x{}) {:g} DPI", engine::System::DeviceModel(), engine::Screen::Width(),
                           engine::Screen::Height(), Main::Instance->DPI()));
    FillShortcuts();
    DebugAreaRoot->SetActive(false);
    DebugCommandsButton->SetActive(LogicCommandDebugCommand::ENABLE_DEBUG_COMMANDS);
    UseKeyboardShortcutsButton->SetText("KEYS:\nON");
}

// F10 stands in both maps. Without Alt, a press sends the command and also toggles the battle's
// interface; with Alt held, the command map is swapped out but the toggle still runs.
void DebugMenu::FillShortcuts() {
    using enum DebugCommandType;
    using engine::Key;
    KeyboardShortcuts = {
        {Key::F1, TIME_Fast_Forward_5_Sec},       {Key::F2, TIME_Fast_Forward_20_Sec},
        {Key::F3, TIME_Fast_Forward_1_Min},       {Key::F4, TIME_FAST_Forward_30_Min},
        {Key::F5, TIME_FAST_Forward_1_Hr},        {Key::F6, PROGRESSION_XP_LEVEL_UP},
        {Key::F7, PROGRESSION_XP_LEVEL_DOWN},     {Key::F8, LEVEL_Win_SP_Match},
        {Key::F10, CURRENCY_Refresh_Daily_Deals},
    };
    OtherKeyboardShortcuts = {{Key::F10, ToggleLevelHud}, {Key::F11, ShowSampleDialog}, {Key::F12, RefreshEveryScreen}};
}

// The information panel is updated after the corner touch, so it follows a change of visibility
// within the same frame.
void DebugMenu::Update() {
    UpdateFrameRate();
    UpdateCornerTouch();
    UpdateMeasuring();
    VersionIndicator->SetText(fmt::format("{}.{}.{} [{}]", LogicVersion::MAJOR, LogicVersion::MINOR,
                                          LogicVersion::ClientRevision,
                                          ServerConnectionManager::DEBUG_GetServerConnectedTo()));
    if (Game::Instance) {
        UpdateShortcuts();
    }
    UpdateInfoPanel();
}

// Averages over at least one second to keep the number readable: 31 frames in 1.02 seconds show as
// about 30.4, in yellow. Unscaled time keeps the result true when the game's own time is slowed or
// stopped.
void DebugMenu::UpdateFrameRate() {
    ++m_fpsCounter;
    m_fpsTimeCounter += engine::Time::UnscaledDelta();
    if (m_fpsTimeCounter < 1) {
        return;
    }
    const float rate = static_cast<float>(m_fpsCounter) / m_fpsTimeCounter;
    const Main& main = *Main::Instance;
    FPSDisplay->SetText(ShellUtils::FormatDecimal(rate));
    FPSDisplay->Color = rate > kSmoothFrameRate     ? main.GreenPreset
                        : rate > kPlayableFrameRate ? main.YellowPreset
                                                    : main.RedPreset;
    m_fpsCounter = 0;
    m_fpsTimeCounter = 0;
}

// Toggles once for each touch. The flag stays set until every finger is lifted; without it, a held
// finger would flip the overlay each frame. Five fingers count anywhere, but a finger in the
// corner has to be the only one. Its current position is what matters, so sliding into the corner
// works too.
void DebugMenu::UpdateCornerTouch() {
    // The corner is measured in pixels, whatever the scale of the interface.
    CornerArea->SetSize(engine::Vec2(kCornerPixels) / CornerArea->Parent()->WorldScale());
    const std::vector<const engine::Pointer*> fingers = Fingers();
    if (m_debugTouchRegistered) {
        m_debugTouchRegistered = !fingers.empty();
    } else if (fingers.size() >= kFingersThatToggle || (fingers.size() == 1 && IsInCorner(fingers[0]->Position))) {
        DebugAreaRoot->SetActive(!DebugAreaRoot->IsActive());
        m_debugTouchRegistered = true;
    }
}

// The start is stored as a point in the world, so it stays put when the camera moves during the
// drag. It is set before the current point is read, which makes a drag begin with length zero.
// After release the start remains, and the empty activeMouseDragPos tells that no drag is going
// on.
void DebugMenu::UpdateMeasuring() {
    if (engine::Input::WasPointerPressed(engine::kRightMouseButton)) {
        mouseDownPos = WorldPointOfMouse();
    }
    const bool isHeld = engine::Input::GetPointer(engine::kRightMouseButton).IsDown;
    activeMouseDragPos = isHeld ? std::optional(WorldPointOfMouse()) : std::nullopt;
}

void DebugMenu::UpdateShortcuts() {
    // Modal content blocks just this one map; the shortcuts below work over a dialog as well.
    if (!GameUI::Instance->GetDialogLayer().IsShowingModalContent()) {
        SendCommandsOfPressedKeys(NoDialogKeyboardShortcuts);
    }
    SendCommandsOfPressedKeys(engine::Input::IsKeyHeld(engine::Key::Alt) ? AltKeyboardShortcuts : KeyboardShortcuts);
    for (const auto& [key, action] : OtherKeyboardShortcuts) {
        if (engine::Input::WasKeyPressed(key)) {
            action();
        }
    }
    for (const auto& [key, action] : ReleaseKeyboardShortcuts) {
        if (engine::Input::WasKeyReleased(key)) {
            action();
        }
    }
}

void DebugMenu::UpdateInfoPanel() {
    const bool isShown = EnableDebugMenu() && DebugAreaRoot->IsActive();
    DebugInfoArea->SetActive(isShown);
    DebugInfoPanel->SetActive(isShown);
    // The text is built only while the panel can be seen, which spares the work in the other
    // frames.
    if (isShown) {
        DebugInfoArea->SetText(GetDebugInfoText());
    }
}

void DebugMenu::OnToggleLogButtonPressed() {
    LogsArea->SetActive(!LogsArea->IsActive());
    if (!LogsArea->IsActive()) {
        return;
    }
    // The log and the command panel take turns: opening the log closes the panel here, and
    // toggleDebugOptions hides the log when the panel opens. Reset acts only on an open panel, so
    // it cannot hide the log that was just shown.
    Reset();
    // The list is rebuilt from the queue at each opening. Lines that arrive while the log is open
    // appear the next time it is opened.
    LogsArea->DeleteAllItems();
    for (const std::string& line : logLines) {
        const auto item = engine::Instantiate<engine::Text>(LogLinePrefab);
        item->SetText(line);
        LogsArea->AddItem(item->GetNode());
    }
    LogsArea->ScrollToBottom(0);
}

void DebugMenu::OnPerformanceButtonClicked() {
    static constexpr std::array kNames{"Low", "Medium", "High", "Very High"};
    // The index starts at 3, "Very High", so the first press wraps around to "Low".
    m_graphicsDetail = (m_graphicsDetail + 1) % kNames.size();
    GameUI::Instance->AddHUDMessage(fmt::format("Graphics Detail: {}", kNames[m_graphicsDetail]));
}

void DebugMenu::OnUseKeyboardShortcutsClicked() {
    m_useDebugKeyShortcuts = !m_useDebugKeyShortcuts;
    UseKeyboardShortcutsButton->SetText(m_useDebugKeyShortcuts ? "KEYS:\nON" : "KEYS:\nOFF");
}

void DebugMenu::CycleSafeZone() {
    // The names must keep the order of DebugSafeZone, because the same index picks both the name
    // and the zone. The fourth press returns to SystemDefault.
    static constexpr std::array kNames{"SystemDefault", "TopAndBottom", "LeftAndRight", "AllSides"};
    m_safeZoneIdx = (m_safeZoneIdx + 1) % static_cast<int>(DebugSafeZone::MAX);
    GameUI::Instance->SetDebugOverrideSafeArea(SimulatedSafeArea(static_cast<DebugSafeZone>(m_safeZoneIdx)));
    GameUI::Instance->AddHUDMessage(fmt::format("Debug Safezone: {}", kNames[static_cast<size_t>(m_safeZoneIdx)]));
}

void DebugMenu::CycleUIScale() {
    // The first press moves from index 0 to 1 and sets 3.0. After 3.5 come the small scales 1.5
    // and 2.0, then 2.5 again.
    m_uiScaleIdx = (m_uiScaleIdx + 1) % UIScales.size();
    GameUI::Instance->SetUIScale(UIScales[m_uiScaleIdx]);
    GameUI::Instance->AddHUDMessage(fmt::format("UI scale: {:g}", UIScales[m_uiScaleIdx]));
}

void DebugMenu::OnFindObjectPressed() {
    const LogicLevel* level = Game::CurrentLevel();
    if (!level) {
        return;
    }
    // Text that is not a number searches for ID 0.
    const int32_t objectId = ParseWholeNumber<int32_t>(ObjectIDField->GetText()).value_or(0);
    level->IterateThroughAllGameObjects([objectId](const LogicGameObject& object) {
        // Objects without a ClientObject as listener have no position to show, so they are passed
        // over even when their ID matches.
        const auto* view = dynamic_cast<const ClientObject*>(object.Listener);
        if (view && object.ObjectID == objectId) {
            // Zoom and movement get the same duration, so that they end together.
            GameCamera::Instance->ZoomInterpolateTo(kFoundObjectZoom, kFindSeconds, true);
            GameCamera::Instance->InterpolateTo(view->GetSelectionPosition(), kFindSeconds);
        }
    });
}

// Reads the same field as the object search, but as 64 bits, and reports unreadable text instead
// of replacing it by 0. The home screen starts to fade as soon as the request is sent, without
// waiting for the answer.
void DebugMenu::OnReplayPressed() {
    const std::optional<int64_t> levelId = ParseWholeNumber<int64_t>(ObjectIDField->GetText());
    if (!levelId) {
        GameUI::Instance->AddHUDMessage("Unable to parse replay ID", true);
        return;
    }
    LogicMessageAskForReplayData request;
    request.LevelId = *levelId;
    SendToServer(request);
    if (HomeUI::Instance) {
        HomeUI::Instance->FadeInstance->StartFadeOut();
    }
}
