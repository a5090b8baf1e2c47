/*
 * Binds the in-match HUD to a level, starts it, updates it each frame until the level is unloaded,
 * and builds and places the own ship's bar. SetLevel has to come first, since the other methods
 * read m_level and m_logicLevel without a check. The buttons are built once, when a first ship
 * arrives, which may be before or after the start. Update runs the campaign script and the input
 * before the displays, so these show the state of the same frame. The view queries at the end
 * reckon with the bar's shown place, not with where it is while sliding.
 */
#include "client/battle/hud/LevelUI.h"

#include <algorithm>

#include "Logic/data/meta/LogicCampaignData.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/campaign/LevelBehaviorCampaignScript.h"
#include "Logic/level/modes/LevelBehaviorSinglePlayerCampaignMap.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "client/battle/camera/GameCamera.h"
#include "client/battle/hud/HydrogenBar.h"
#include "client/battle/hud/PingTeammate.h"
#include "client/battle/hud/ReplayControls.h"
#include "client/battle/hud/SiegeUI.h"
#include "client/battle/hud/TutorialFingerIndicator.h"
#include "client/battle/hud/actions/ModuleButtonInGame.h"
#include "client/battle/hud/actions/ModulePlacementGhost.h"
#include "client/battle/hud/actions/MoveButton.h"
#include "client/battle/hud/actions/MovePlacementGhost.h"
#include "client/battle/hud/participants/LevelUIParticipants.h"
#include "client/battle/input/MapPointer.h"
#include "client/battle/ships/ClientBattleship.h"
#include "client/battle/ships/HealthBar.h"
#include "client/battle/view/ClientLevel.h"
#include "client/home/ClientTutorialManager.h"
#include "client/shell/Game.h"
#include "client/shell/audio/MusicPlayer.h"
#include "client/ui/Fader.h"
#include "client/ui/GameUI.h"
#include "client/ui/scroll/GameScrollArea.h"
#include "client_lib/ClientApplication.h"
#include "engine/Prelude.h"
#include "engine/render/world/Label.h"
#include "engine/scene/Screen.h"

ENGINE_COMPONENT(LevelUI, FullscreenRoot, InMatchRoot, LevelFader, QuitLevelButton, ExitGameEarlyUI, ParticipantsHUD,
                 PingTeammate, ReplayUI, m_isSpectator, TopArea, TimeLeftArea, TimeLeftText, NextCollapseArea,
                 NextCollapseTimeText, CaptureArea, MyTeamCaptureScore, EnemyTeamCaptureScore, MyTeamCaptureFill,
                 EnemyTeamCaptureFill, SiegeArea, LevelMessage, Announcement, AnnouncementTitle, AnnouncementSubtitle,
                 CustomGoalDisplay, CustomGoalText, CustomGoalDone, TutorialPrompt, TutorialPromptText,
                 TutorialPromptLandscapeArea, FingerIndicator, OwnShipArea, OwnShipAreaInvisibleY, OwnShipAreaVisibleY,
                 BaseWidth, AdditionalWidthPerModule, Hydrogen, ModuleHorizScrollArea, ModuleButtonContainer,
                 ModuleButtonPrefab, CommanderAbilityButtonPrefab, MoveButton, MoveButtonCostArea, MoveButtonCost,
                 ActionButtonsHighlight, ModuleDragShrinkArea, ModulePlacementGhosts, MoveGhost,
                 FocusCameraOnLocalPlayerShip, OnQuitGameClicked, OnExitEarlyButtonClicked, OnGoHomeClicked);

namespace {

// A floor for the bar's width, in the HUD's own units rather than pixels. At the default widths,
// two buttons would ask for 200 + 2 * 200 = 600 and get 800.
constexpr float kNarrowestBar = 800;
constexpr float kBarSnapDistance = 1;
/// How much room the own ship keeps to the bar and to the edges of the screen, as a share of the screen's height.
constexpr float kOwnShipMargin = 0.02f;
/// Around the ship's middle, in world units, when its hull figures say no more.
constexpr float kOwnShipLeastReach = 1;

} // namespace

void LevelUI::SetLevel(ClientLevel& level) {
    m_level = level.Share();
    m_logicLevel = level.GetLogicLevel();
    // Entered again after its opening, a level has missed the moves of the camera that led up to its next lesson.
    const LevelBehaviorCampaignScript* script = m_logicLevel->CustomBehavior.get();
    // Stays false without a campaign script. The flag makes the first lesson that waits turn the
    // camera to its mark, and the campaign code clears it once that has happened.
    m_isEnteredAgain = script && m_logicLevel->CurrentTick >= script->GetCameraIntroEndTick();
}

ClientBattleship* LevelUI::OwnShipView() const {
    return m_level->LocalPlayerShip;
}

const LogicBattleship* LevelUI::OwnShip() const {
    const ClientBattleship* view = OwnShipView();
    return view ? &view->GetShip() : nullptr;
}

// A ship may already be in the level here or may come later. Both this method and
// InitializeWithPlayerShip therefore hand it to the move button, each only if m_hasMoveButton is
// set by then.
void LevelUI::OnStarted() {
    Instance = this;
    ClientApplication::Instance->LevelLoadImminent = false;
    m_isReplay = ClientApplication::Instance->CurrentReplay != nullptr;

    m_hasMoveButton = MoveButton->InitializeMoveButton(*this);
    if (m_hasMoveButton && OwnShipView()) {
        MoveButton->SetPlayerShip(*OwnShipView());
    }
    for (const auto& ghost : ModulePlacementGhosts) {
        ghost->SetActive(false);
    }
    MoveGhost->SetActive(false);
    MoveButtonCostArea->SetActive(false);
    // The bar starts out of sight, so that UpdateOwnShipArea can slide it in once IsBarAway turns
    // false.
    OwnShipArea->SetY(OwnShipAreaInvisibleY);

    UpdateOncePerSecond();
    LevelMessage->SetActive(false);
    SiegeArea->SetActive(m_logicLevel->SiegeBehavior != nullptr);
    ReplayUI->SetActive(m_isReplay);
    if (!m_isReplay) {
        Game::Instance->m_musicPlayer->PlayCombatMusic();
    }
    OnSafeZoneAdjusted();
    PlaceTutorialPrompt();
}

void LevelUI::Update() {
    // The view is unloaded at once, but the HUD goes only at the end of that frame.
    if (!m_level->IsLoaded()) {
        return;
    }
    // UpdateCampaign sets the time scale and switches buttons on and off, so a replay must not run
    // it even when its level carries a script.
    if (!m_isReplay && m_logicLevel->CustomBehavior) {
        UpdateCampaign(*m_logicLevel->CustomBehavior);
    }
    // Runs on every frame without an own ship, not just when it is lost, so an order begun in
    // between does not linger.
    if (!OwnShipView()) {
        ForgetPendingOrders();
    }
    PollShortcuts();
    UpdateInGameGlow();
    m_level->UpdateFx();
    UpdateMoveDisplay();
    UpdateLevelMessage();
    UpdateHydrogenBar();
    UpdateMatchEnd();
    // The counter starts at 0, so the first update refreshes too. It is set to 1 rather than
    // raised by 1: after a long frame there is one refresh, not several to catch up.
    m_timeRefreshCounter -= engine::Time::Delta();
    if (m_timeRefreshCounter <= 0) {
        UpdateOncePerSecond();
        m_timeRefreshCounter = 1;
    }
    UpdateModuleRangeVisibility();
    UpdateOwnShipArea();
}

// UpdateCampaign sets the scale to 0 or 1 on each update. Once the HUD is gone nothing here would
// lift a pause, and time would stand still in whatever comes next.
void LevelUI::OnDestroyed() {
    // A lesson may be holding the level.
    engine::Time::SetScale(1);
}

void LevelUI::InitializeWithPlayerShip(const LogicLevel& level, ClientBattleship* ship) {
    if (m_initialized) {
        return;
    }
    // Leaves m_initialized false, so a later call with a ship still builds the bar.
    // ShowGoalOrParticipants then decides anew whether the participants show.
    if (!ship) {
        ParticipantsHUD->SetActive(false);
        return;
    }
    m_initialized = true;
    if (m_hasMoveButton) {
        MoveButton->SetPlayerShip(*ship);
    }
    // The order matters: this counts the buttons, and OnScreenOrientationChanged below works out
    // the bar's width from that count.
    CreateActionButtons(level, ship->GetShip());
    ShowGoalOrParticipants(level);
    OnScreenOrientationChanged();
}

void LevelUI::CreateActionButtons(const LogicLevel& level, const LogicBattleship& ship) {
    // The commander's button is made before those of the modules, which puts it ahead of them in
    // the container.
    m_abilityModuleButton =
        engine::Instantiate<ModuleButtonInGame>(CommanderAbilityButtonPrefab, ModuleButtonContainer);
    if (ship.AbilityModule) {
        m_abilityModuleButton->SetCommanderAbility(ship, *ship.AbilityModule);
    } else {
        m_abilityModuleButton->SetCommanderPassiveAbility(ship);
        const bool isCampaign = level.SinglePlayerCampaignMapIndex() != LogicLevel::kNoCampaign;
        // A passive ability's button is hidden only in a campaign map where combat is not yet
        // unlocked. Outside the campaign it shows regardless.
        m_abilityModuleButton->SetActive(!isCampaign || ClientTutorialManager::IsCombatUnlocked());
    }

    int32_t slot = 0;
    for (const auto& module : ship.EquippedModules) {
        engine::Instantiate<ModuleButtonInGame>(ModuleButtonPrefab, ModuleButtonContainer)
            ->SetModule(ship, *module, slot++);
    }
    // One more for the commander's button, which counts even while hidden. Four modules leave slot
    // at 4 and give 5.
    m_fixedNumberOfModulesOnPlayerShip = slot + 1;
}

// There are three cases. Without campaign data the participants show; with a goal text the goal
// shows; a campaign map without one shows neither, but offers the quit button unless it is a
// replay.
void LevelUI::ShowGoalOrParticipants(const LogicLevel& level) {
    const LogicCampaignData* campaign = level.SPBehavior ? level.SPBehavior->Data : nullptr;
    const bool hasGoal = campaign && !campaign->GoalTID.empty();
    // Quitting is a command, which a replay does not take; the replay controls have their own way home. The view
    // knows it shows a replay before the client application does, and before this HUD has started.
    QuitLevelButton->SetActive(campaign && !hasGoal && !m_level->IsForReplay);
    CustomGoalDisplay->SetActive(hasGoal);
    ParticipantsHUD->SetActive(!campaign);
    if (hasGoal) {
        CustomGoalText->SetKey(campaign->GoalTID);
    }
    if (!campaign) {
        ParticipantsHUD->InitializePortraits(*this);
    }
}

std::vector<engine::Handle<ModuleButtonInGame>> LevelUI::ModuleButtons() const {
    // Hidden buttons are included, so a lookup by slot or module finds them too. Whoever needs a
    // visible one has to check, as CanUseAModule does.
    return ModuleButtonContainer->GetAllInChildren<ModuleButtonInGame>(engine::Search::IncludeInactive);
}

ModuleButtonInGame* LevelUI::GetButtonAtSlot(int32_t slot) const {
    for (const auto& button : ModuleButtons()) {
        if (button->SlotIndex() == slot) {
            return button;
        }
    }
    return nullptr;
}

ModuleButtonInGame* LevelUI::GetButtonForModule(int32_t dataIndex) const {
    for (const auto& button : ModuleButtons()) {
        if (button->HasModule(dataIndex)) {
            return button;
        }
    }
    return nullptr;
}

// Needs the button count, so it is called again once the buttons exist. With the default widths
// and 5 buttons, 1200 units are needed. On a screen 1000 wide the bar scrolls: the area is 1000,
// its content 1200, and the scroll position (1000 - 1200) / 2 = -100. On a landscape screen 1600
// wide the area shrinks to 1200 and the position is 0.
void LevelUI::OnScreenOrientationChanged() {
    const float buttons = AdditionalWidthPerModule * static_cast<float>(m_fixedNumberOfModulesOnPlayerShip);
    const float needed = std::max(kNarrowestBar, BaseWidth + buttons);
    // The screen's size is in pixels; dividing by the factor brings it into the units of the
    // widths above.
    const float screen = engine::Screen::Size().x / GameUI::GetUIXCoordinateConvertFactor();
    EnableModuleHorizScrolling = needed > screen;

    const auto area = ModuleHorizScrollArea->Get<GameScrollArea>();
    ModuleHorizScrollArea->SetEnabled(EnableModuleHorizScrolling);
    area->SetEnabled(EnableModuleHorizScrolling);
    const float width = !EnableModuleHorizScrolling && engine::Screen::IsLandscape() ? needed : screen;
    OwnShipArea->SetWidth(width);
    ModuleButtonContainer->SetWidth(std::max(needed, width));
    area->ScrollTo_X(std::min(width - needed, 0.0f) / 2);
    PlaceTutorialPrompt();
}

void LevelUI::OnSafeZoneAdjusted() {
    const GameUI& ui = *GameUI::Instance;
    // Only the left and right offsets follow the safe area. The vertical ones are passed back as
    // they are.
    TopArea->SetOffsets({ui.SafeAreaOffsetLeft, TopArea->OffsetMin().y},
                        {-ui.SafeAreaOffsetRight, TopArea->OffsetMax().y});
}

float LevelUI::GetAvailableHydro(const LogicBattleship& ship) const {
    return HydrogenBar::Available(ship.GetStoredHydroFP(), m_pendingHydroAmt);
}

void LevelUI::UpdateHydrogenBar() {
    const LogicBattleship* ship = OwnShip();
    if (ship && !m_isReplay) {
        Hydrogen->Show(GetAvailableHydro(*ship), m_logicLevel->MaxHydroFp(), GetPendingHydroUseFromSelectedModules());
    } else if (m_movementModeActive) {
        // Without a ship, or in a replay, no move can be ordered, so a movement mode left on is
        // ended here.
        SetMovementModeActive(false);
    }
}

bool LevelUI::IsBarAway() const {
    return m_logicLevel->MatchEnded() || m_isReplay || !OwnShipView() || GameCamera::Instance->IsIntroRunning();
}

bool LevelUI::CanUseAModule() const {
    if (IsBarAway()) {
        return false;
    }
    for (const auto& button : ModuleButtons()) {
        if (button->GetNode().IsActiveInHierarchy() && button->CanBeDragged()) {
            return true;
        }
    }
    return false;
}

void LevelUI::UpdateOwnShipArea() {
    const float target = IsBarAway() ? OwnShipAreaInvisibleY : OwnShipAreaVisibleY;
    if (OwnShipArea->Y() == target) {
        // Clears the speed left over from the last slide, so the next one starts from rest.
        m_ownShipAreaSpeed = 0;
        return;
    }
    OwnShipArea->SetY(
        engine::Glide(OwnShipArea->Y(), target, m_ownShipAreaSpeed, OwnShipAreaMoveSpeed, kBarSnapDistance));
}

void LevelUI::OnBattleshipHealthChanged(const LogicBattleship& ship) {
    if (ParticipantsHUD->IsActive()) {
        ParticipantsHUD->RefreshPlayerHealth(ship);
    }
}

void LevelUI::OnBattleshipLost() {
    if (ParticipantsHUD->IsActive()) {
        ParticipantsHUD->RefreshInfo();
    }
    // The lost ship may be anyone's. The pending markers go only if the local player no longer has
    // a ship.
    if (!OwnShipView()) {
        DestroyAllPendingGhosts();
    }
}

// Works in pixels: it finds where a box around the ship would stand on the screen, how far that
// sticks out of the free part, and turns this back into world units. At 1080 pixels high and an
// orthographic size of 10, a unit is 54 pixels, so a box 108 pixels too far right moves the camera
// 2 units right.
engine::Vec2 LevelUI::KeepOwnShipInView(engine::Vec2 lookAt, float orthoSize) const {
    const ClientBattleship* view = OwnShipView();
    // A size of 0 or less would break the division below.
    if (!view || m_isReplay || m_logicLevel->MatchEnded() || orthoSize <= 0) {
        return lookAt;
    }
    const engine::Vec2 screen = engine::Screen::Size();
    const float pixelsPerUnit = screen.y / (2 * orthoSize);
    const engine::Vec2 ship(view->GetNode().WorldPosition());
    // The hull figures hang under the ship; as much again above its middle is room enough for the hull.
    float reach = kOwnShipLeastReach;
    if (view->m_Healthbar && view->m_Healthbar->HealthText) {
        const engine::Label& figures = *view->m_Healthbar->HealthText;
        const engine::Node& node = figures.GetNode();
        // The distance from the ship's middle down to the lower edge of the figures: half their
        // height is taken off the label's middle. Figures above the ship would give less than the
        // least reach, which then holds.
        reach = std::max(reach, ship.y - (node.WorldPosition().y - 0.5f * figures.FontSize * node.WorldScale().y));
    }
    const float margin = kOwnShipMargin * screen.y;
    const float barTop = BarTopWhenShown();
    const engine::Rect safe = engine::Screen::SafeArea();
    const engine::Vec2 lowest(safe.Min().x + margin, std::max(safe.Min().y, barTop) + margin);
    const engine::Vec2 highest = safe.Max() - engine::Vec2(margin);

    // Where the ship's box stands on the screen when the camera looks at `lookAt`.
    const auto onScreen = [&](engine::Vec2 point) { return 0.5f * screen + (point - lookAt) * pixelsPerUnit; };
    const engine::Vec2 low = onScreen(ship - engine::Vec2(reach));
    const engine::Vec2 high = onScreen(ship + engine::Vec2(reach));
    engine::Vec2 shift{0};
    for (int axis = 0; axis < 2; ++axis) {
        // Of the two edges, the lower one wins where the room is too small: the bar is what hides the ship.
        if (high[axis] > highest[axis]) {
            shift[axis] = high[axis] - highest[axis];
        }
        // Tests the lower edge as the first shift would leave it, and then replaces that shift
        // instead of adding to it. With low at 10 and lowest at 40 the shift is -30: the camera
        // looks lower and the ship stands 30 pixels higher.
        if (low[axis] - shift[axis] < lowest[axis]) {
            shift[axis] = low[axis] - lowest[axis];
        }
    }
    return lookAt + shift / pixelsPerUnit;
}

// The bar may still be on its way up, or hidden.
float LevelUI::BarTopWhenShown() const {
    // Adds the way still to go, scaled to pixels, to where the top is now. With Y at -500, a shown
    // Y of 0 and a scale of 2, the top will be 1000 pixels higher than at present.
    return OwnShipArea->WorldRect().Max().y + (OwnShipAreaVisibleY - OwnShipArea->Y()) * OwnShipArea->WorldScale().y;
}

std::vector<engine::Rect> LevelUI::MapCovers() const {
    std::vector<engine::Rect> covers;
    const auto addImages = [&covers](const engine::Node& root, const std::vector<const engine::Node*>& leftOut,
                                     float raise) {
        for (const auto& image : root.GetAllInChildren<engine::Image>()) {
            const engine::Node& node = image->GetNode();
            // A panel that is not there is passed as null and leaves nothing out.
            if (std::ranges::none_of(leftOut, [&](const engine::Node* part) { return part && node.IsWithin(*part); })) {
                engine::Rect rect = node.WorldRect();
                rect.y += raise;
                covers.push_back(rect);
            }
        }
    };
    addImages(*TopArea,
              {TutorialPrompt ? &TutorialPrompt->GetNode() : nullptr,
               ParticipantsHUD->ParticipantInfoDetailsWindow ? &ParticipantsHUD->ParticipantInfoDetailsWindow->GetNode()
                                                             : nullptr,
               PingTeammate->PingOptionsPanel.Get(), PingTeammate->WaitingForConfirmationPanel.Get()},
              0);
    if (m_isReplay) {
        addImages(ReplayUI->GetNode(), {}, 0);
    } else {
        // Raises each rectangle by what the bar still has to climb, so the covers are the same
        // during the slide as after it.
        addImages(*OwnShipArea, {}, BarTopWhenShown() - OwnShipArea->WorldRect().Max().y);
    }
    // Newer messages push older ones up over the top strip, so the newest one's place is the lowest.
    const engine::Node& messages = *GameUI::Instance->TopmostUIRoot;
    const engine::Rect layer = messages.WorldRect();
    // The messages' target is negative, measured downwards from the top edge: -120 at a scale of 2
    // covers the top 240 pixels across the layer's whole width.
    const float depth = -GameUI::GetMessageTargetYPos() * messages.WorldScale().y;
    covers.push_back(engine::Rect::FromCorners({layer.Min().x, layer.Max().y - depth}, layer.Max()));
    return covers;
}

void LevelUI::FocusCameraOnLocalPlayerShip() {
    if (const ClientBattleship* view = OwnShipView()) {
        MapPointer::FocusOn(view->GetNode().WorldPosition());
    }
}
