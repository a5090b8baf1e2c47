/*
 * Runs the combat page: the ship in the 3D hangar with its slots, the battle and game mode
 * buttons, and either the campaign's progress or the daily research points. Most of it is redrawn
 * from the local player in OnLocalPlayerRefreshed, which does nothing until the first frame has
 * passed. Choices go to the server as requests, and the page shows the outcome on the next refresh
 * or refusal. The hangar is made by the first refresh, so code that can run earlier tests for it.
 */
#include "client/home/combat/PageCombat.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "Logic/math/LogicTime.h"
#include "Logic/messages/MatchMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/ClientTutorialManager.h"
#include "client/home/HomeUI.h"
#include "client/home/combat/EquippedModulesArea.h"
#include "client/home/combat/EquippedTurretsArea.h"
#include "client/home/combat/ShipCommanderPortrait.h"
#include "client/home/corporation/chat/ChatCache.h"
#include "client/home/hangar/HomeUI3DWorld.h"
#include "client/home/header/HomeUIHeader.h"
#include "client/home/influence/ZoneProgressionScreen.h"
#include "client/home/ships/ShipRankIndicator.h"
#include "client/shell/Main.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/Fader.h"
#include "client/ui/GameUI.h"
#include "client/ui/models/RenderObjectOverUI.h"
#include "client/ui/popups/GenericInfoPopup.h"
#include "client/ui/widgets/Fillbar.h"
#include "client/ui/widgets/GameButton.h"
#include "client_lib/ClientUtils.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(PageCombat, HomeWorldPrefab, BattleshipName, BattleshipNameAnimation, CurrentShipInfo,
                 ShipCommanderPortrait, EquipModulesArea, EquipTurretsContainer, ShipButtons, ShipButtonPosLandscape,
                 ShipButtonPosPortrait, CombatButtons, StartBattleButton, FleetButton, GameModeButton,
                 GameModeButtonRankedIndicator, GameModeButtonNotRankedIndicator, DailyRPArea, DailyRPButton,
                 DailyRPTooltipRoot, DailyCreditIncomeFillImage, RPLeftDaily, FlaskPrefab, FlaskPH, TutorialArea,
                 TutorialLevelName, TutorialProgressLabel, TutorialFillbar, SelectInstallModuleSlotPanel,
                 SelectInstallModuleImage, SelectInstallModuleSlotText, SelectBindTurretSlotPanel,
                 SelectBindTurretImage, SelectApplyBoostPanel, SelectApplyBoostImage, OnBattlePressed,
                 OnPickGameModeClicked, OnSelectBattleshipsClicked, OnShipInfoButtonClicked, ShowTurretsDialog,
                 OnDailyRPBarClicked, OnCloseInstallModuleOnSlotPanelButtonClicked,
                 OnCloseBindTurretOnSlotButtonClicked, OnCloseApplyBoostClicked);

namespace {

constexpr float kFlaskScale = 70;
constexpr float kShipNameDelaySeconds = 1;

// The part's place between 0 and the whole: 30 of 120 gives 0.25.
float ShareOf(int32_t part, int32_t whole) {
    return engine::InverseLerp(0, static_cast<float>(whole), static_cast<float>(part));
}

} // namespace

void PageCombat::OnCreated() {
    After(engine::NextFrame(), [this] {
        // Must be set before the call below, which would otherwise return at once. Passing All
        // makes this first run build the modules, turrets and game mode too.
        m_initialized = true;
        OnLocalPlayerRefreshed(PlayerSaveFields::All);
    });
    After(engine::Seconds(kShipNameDelaySeconds), [this] { ShowBattleshipName(); });
    PlaceShipButtons();
    CombatButtons->SetActive(!ChatCache::LocalPlayerIsWaitingForTeammate);
}

void PageCombat::OnStarted() {
    // Draws the 3D flask over the interface, at its placeholder.
    GetNode().Add<RenderObjectOverUI>().Initialize(FlaskPrefab, *FlaskPH, kFlaskScale);
}

void PageCombat::Update() {
    CombatButtons->SetActive(!ChatCache::LocalPlayerIsWaitingForTeammate);
    ExitSelectionModesIfPagedAway();
}

void PageCombat::OnDestroyed() {
    // The hangar is created without a parent, so it does not go away with this page and has to be
    // destroyed by hand. It is still empty if the page closes before its first refresh.
    if (m_3dWorld) {
        m_3dWorld->DestroyNode();
    }
}

void PageCombat::OnLocalPlayerRefreshed(PlayerSaveFields dirtyFields) {
    if (!m_initialized) {
        // Refreshes that come this early can be dropped, because the first run on the next frame
        // covers all fields.
        return;
    }
    const LogicHumanPlayer& player = LocalPlayer();
    RefreshHangar(dirtyFields);
    StartBattleButton->SetActive(true);
    RefreshDailyRP();
    CurrentShipInfo->SetActive(player.NameSet);
    ClientTutorialManager::ShowPlayerNameDialogIfNeeded(player);
    // A matchmaking status may have arrived before the page could show it. Taking it clears it, so
    // a later refresh does not bring the same message back.
    if (const auto status = std::exchange(HomeUI::PendingMMMessage, nullptr)) {
        HomeUI::Instance->Header->OnMatchmakingUpdated(*status);
    }
    // With a single ship there is nothing to choose between.
    FleetButton->SetActive(player.ShipManager->NumOwnedShips() > 1);
    // RefreshGameMode also stops the button's loading animation, so a refresh about something else
    // must not end the wait for a new mode.
    if (HasAny(dirtyFields, PlayerSaveFields::Misc_Frequent)) {
        RefreshGameMode();
    }
    RefreshCampaignProgress();
}

// The player's mode has not changed, so drawing it again restores the label and stops the loading
// animation.
void PageCombat::OnGameModeRefused() {
    if (m_initialized) {
        RefreshGameMode();
    }
}

void PageCombat::OnBattleshipRefused() {
    if (m_initialized) {
        // Brings back the ship that is still selected, with its name, after
        // OnNewBattleshipSelected has hidden them. None leaves the module and turret buttons as
        // they are, since they still belong to this ship.
        RefreshHangar(PlayerSaveFields::None);
    }
}

void PageCombat::RefreshHangar(PlayerSaveFields dirtyFields) {
    if (!m_3dWorld) {
        m_3dWorld = engine::Instantiate<HomeUI3DWorld>(HomeWorldPrefab);
    }
    m_3dWorld->SetZone(GetPlayerZone1Base());
    const LogicShipManager& ships = *LocalPlayer().ShipManager;
    const LogicBattleshipData* selected = Tables().m_lstBattleshipData.Find(ships.CurrentlySelectedShipDataIdx);
    if (!selected) {
        // The server names the selected ship; one that the tables lack gives way to the first ship owned.
        engine::LogError("The selected ship {} is not among the {} ships. The hangar shows the first ship owned.",
                         ships.CurrentlySelectedShipDataIdx, Tables().m_lstBattleshipData.Count());
        selected = &Tables().GetShipByIndex(ships.GetFirstOwnedShip().ShipDataIdx);
    }
    SetSelectedBattleship(*selected, HasAny(dirtyFields, PlayerSaveFields::ShipManager_InstalledModules),
                          HasAny(dirtyFields, PlayerSaveFields::ShipManager_InstalledTurrets));
}

void PageCombat::RefreshDailyRP() {
    const int32_t available = LocalPlayer().AvailableRPForCombat;
    const int32_t most = Tables().Globals.CombatBarMaxRP;
    // Turns the hourly counter into a fixed moment, so the popup can work out the time left
    // whenever it is opened.
    m_moreRPTimestamp = LogicTime::GetFutureTimestamp(LocalPlayer().HourlyCounter());
    DailyCreditIncomeFillImage->FillAmount = ShareOf(available, most);
    RPLeftDaily->SetText(fmt::format("{} / {}", available, most));
}

void PageCombat::RefreshGameMode() {
    const LogicHumanPlayer& player = LocalPlayer();
    const bool isRanked = player.SelectedGameMode == LogicHumanPlayer::kRankedGameMode;
    const LogicLevelData* mode =
        Tables().m_lstLevels.Find(isRanked ? HomeUI::RankedLevelDataIdx : player.SelectedGameMode);
    if (!mode) {
        // The server names the mode, and may name one that the tables lack.
        engine::LogError("The selected mode {} is not among the {} levels. The mode button names that of a new player.",
                         player.SelectedGameMode, Tables().m_lstLevels.Count());
        mode = &Tables().m_lstLevels[LogicHumanPlayer::kFirstGameMode];
    }
    GameModeButton->SetLabel(Loc(mode->TextHeader));
    GameModeButton->SetLoadingAnimationVisible(false);
    // Neither indicator shows until ranked matches are unlocked; from then on exactly one does.
    GameModeButtonRankedIndicator->SetActive(player.HasUnlockedRankedMatches() && isRanked);
    GameModeButtonNotRankedIndicator->SetActive(player.HasUnlockedRankedMatches() && !isRanked);
}

void PageCombat::RefreshCampaignProgress() {
    const bool isUnlocked = ClientTutorialManager::IsCombatUnlocked();
    TutorialArea->SetActive(!isUnlocked);
    DailyRPArea->SetActive(isUnlocked);
    DailyRPButton->SetActive(isUnlocked);
    GameModeButton->SetActive(isUnlocked);
    if (!isUnlocked) {
        const int32_t won = LocalPlayer().Campaign->UnlockedLevel();
        const int32_t needed = Tables().Globals.CombatUnlockLevel;
        // The number of levels won is also the row of the next one: with 2 won, the title is that
        // of row 2, the third level, and the label starts with 2.
        TutorialLevelName->SetText(Loc(Tables().m_lstCampaigns[won].TitleTID));
        TutorialFillbar->SetFillAmount(ShareOf(won, needed));
        TutorialProgressLabel->SetText(fmt::format("{} / {}", won, needed));
    }
}

void PageCombat::SetSelectedBattleship(const LogicBattleshipData& bsData, bool updateModules, bool updateTurrets) {
    // Switching ships need not mark modules or turrets as changed, yet the slot buttons still show
    // the old ship's. If ship 4 was picked, the first refresh that shows ship 4 rebuilds both; the
    // reset to -1, which matches no row, keeps later ones from doing it again.
    if (m_forceModuleTurretReloadForShip == bsData.DataIndex()) {
        m_forceModuleTurretReloadForShip = -1;
        updateModules = updateTurrets = true;
    }
    const LogicShipManager& ships = *LocalPlayer().ShipManager;
    const LogicOwnedShipInfo* owned = ships.GetOwnedShip(bsData.DataIndex());
    // Keeps a copy of the ship. One that the player does not own gives way to the first owned.
    m_selectedShip = owned ? *owned : ships.GetFirstOwnedShip();

    // Looked up from the ship actually kept, as that may differ from bsData after the fallback
    // above.
    const LogicBattleshipData& row = Tables().GetShipByIndex(m_selectedShip.ShipDataIdx);
    BattleshipName->SetText(Loc(row.TID));
    ShipCommanderPortrait->SetPortrait(row);
    ShowBattleshipName();
    CurrentShipInfo->SetShip(m_selectedShip);
    if (updateTurrets) {
        // Rebuilt only on need, since Recreate destroys every button and makes new ones.
        EquipTurretsContainer->Recreate(m_selectedShip.ShipDataIdx);
    }
    if (updateModules) {
        EquipModulesArea->Recreate(m_selectedShip.InstalledModules, m_selectedShip.ShipDataIdx);
    }
    m_3dWorld->SetBattleship(m_selectedShip, updateTurrets);
}

void PageCombat::ShowBattleshipName() {
    // Refreshes come often, so a name already on show is left alone. To play the animation again,
    // the node must be switched off first, as OnNewBattleshipSelected does.
    if (!BattleshipNameAnimation->IsActive()) {
        BattleshipNameAnimation->SetActive(true);
        BattleshipNameAnimation->Restart();
    }
}

// Prepares for a ship that the server has yet to confirm: the old model and name are hidden, and
// the refresh that shows the new ship reloads its slots. A refusal ends in OnBattleshipRefused.
void PageCombat::OnNewBattleshipSelected(int shipDataIdx) {
    m_forceModuleTurretReloadForShip = shipDataIdx;
    m_3dWorld->HideShipModelUntilNextRefresh();
    BattleshipNameAnimation->SetActive(false);
}

void PageCombat::SetSelectedGameMode(int mode) {
    LogicMessageSetSelectedGameMode request;
    request.GameMode = mode;
    // The label keeps the old mode for now; RefreshGameMode sets the new one and stops the
    // animation once the player's data has changed.
    SendToServer(request);
    GameModeButton->SetLoadingAnimationVisible(true);
}

void PageCombat::OnLevelTransitionStarted() {
    DialogContent::CancelIfOpen(ZoneProgressionScreen::Instance);
    if (m_3dWorld) {
        m_3dWorld->PlayJumpAnimationOnShip();
    }
}

void PageCombat::OnScreenOrientationChanged() {
    if (m_3dWorld) {
        m_3dWorld->RecreateZoneVisuals();
    }
    PlaceShipButtons();
}

void PageCombat::PlaceShipButtons() {
    // The buttons have one height for each orientation, so this runs at creation and again after
    // every turn of the screen.
    ShipButtons->SetY(Main::IsInLandscapeView() ? ShipButtonPosLandscape : ShipButtonPosPortrait);
}

void PageCombat::OnBattlePressed() {
    if (ClientTutorialManager::IsCombatUnlocked()) {
        return SendToServer(LogicMessageStartMPCombat());
    }
    // A full bar takes no more points, so a win would bring none.
    if (!ClientTutorialManager::HasRoomForResearchPoints()) {
        return;
    }
    LogicMessageStartCampaignMap request;
    // This is the first level not yet won, so no question about replaying is needed, unlike in the
    // list of campaign levels.
    request.CampaignNodeID = LocalPlayer().Campaign->UnlockedLevel();
    SendToServer(request);
}

void PageCombat::OnPickGameModeClicked() {
    GameUI::Instance->ShowPickGameModeDialog();
}

void PageCombat::OnSelectBattleshipsClicked() {
    GameUI::Instance->ShowPickBattleshipDialog(false);
}

void PageCombat::OnShipInfoButtonClicked() {
    GameUI::Instance->ShowBattleshipInfo(GetSelectedShipDataIdx());
}

void PageCombat::ShowTurretsDialog() {
    GameUI::Instance->CreateDialog(Loc("TID_TURRETS_DIALOG"),
                                   *engine::Instantiate<DialogContent>(HomeUI::Instance->TurretInventoryDialogPrefab));
}

void PageCombat::OnDailyRPBarClicked() {
    // A second tap closes the popup instead of opening another.
    if (m_dailyRPPopup) {
        return m_dailyRPPopup->ClosePopup();
    }
    const int32_t seconds = LogicTime::GetSecondsUntilFutureTimestamp(m_moreRPTimestamp);
    // The time is written into the text once, so an open popup does not count down.
    const std::string text = Loc("TID_DAILY_RP_POPUP", Tables().Globals.RPToAddPerHour,
                                 ClientUtils::getFormattedTime(seconds, true, false, false));
    m_dailyRPPopup = GameUI::Instance->AddGenericInfoPopup(text, DailyRPTooltipRoot);
}

int PageCombat::GetPlayerZone1Base() {
    // Zones are stored from 0 and the hangar takes them from 1: a stored 2 becomes zone 3.
    return LocalPlayer().CurrentZoneZeroBased + 1;
}

int PageCombat::MaxPlayerShips() {
    // Counts the rows of the ship table meant for players, whether or not the player owns them.
    return static_cast<int>(std::ranges::count_if(Tables().m_lstBattleshipData, &LogicBattleshipData::IsPlayerShip));
}
