#pragma once

#include <cstdint>
#include <string>

#include "Logic/player/inventory/LogicShipManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class Animator;
class Image;
class Text;
} // namespace engine

class EquippedModulesArea;
class EquippedTurretsArea;
class Fader;
class Fillbar;
class GameButton;
class GenericInfoPopup;
class HomeUI3DWorld;
class LogicBattleshipData;
class ShipCommanderPortrait;
class ShipRankIndicator;

/// The middle page of the home screen: the selected battleship with its equipment, and the way into battle. Other
/// screens borrow it to have the player choose a slot of the ship.
class PageCombat : public engine::Component {
public:
    /// What a selection mode's index is while the mode is off.
    static constexpr int kOff = -1;

    // The ship
    engine::Template HomeWorldPrefab;
    engine::Handle<engine::Text> BattleshipName;
    engine::Handle<engine::Animator> BattleshipNameAnimation;
    engine::Handle<ShipRankIndicator> CurrentShipInfo;
    engine::Handle<::ShipCommanderPortrait> ShipCommanderPortrait;
    engine::Handle<EquippedModulesArea> EquipModulesArea;
    engine::Handle<EquippedTurretsArea> EquipTurretsContainer;
    engine::Handle<engine::Node> ShipButtons;
    float ShipButtonPosLandscape = -100;
    float ShipButtonPosPortrait = -210;

    // The way into battle
    engine::Handle<engine::Node> CombatButtons;
    engine::Handle<GameButton> StartBattleButton;
    engine::Handle<engine::Node> FleetButton;
    engine::Handle<GameButton> GameModeButton;
    engine::Handle<engine::Node> GameModeButtonRankedIndicator;
    engine::Handle<engine::Node> GameModeButtonNotRankedIndicator;

    // The research points that battles can still earn
    engine::Handle<engine::Node> DailyRPArea;
    engine::Handle<engine::Node> DailyRPButton;
    engine::Handle<engine::Node> DailyRPTooltipRoot;
    engine::Handle<engine::Image> DailyCreditIncomeFillImage;
    engine::Handle<engine::Text> RPLeftDaily;
    engine::Template FlaskPrefab;
    engine::Handle<engine::Node> FlaskPH;

    // The campaign's progress, shown in their place until it is won
    engine::Handle<engine::Node> TutorialArea;
    engine::Handle<engine::Text> TutorialLevelName;
    engine::Handle<engine::Text> TutorialProgressLabel;
    engine::Handle<Fillbar> TutorialFillbar;

    // The selection modes. Their panels are inactive whenever they are faded out.
    engine::Handle<Fader> SelectInstallModuleSlotPanel;
    engine::Handle<engine::Image> SelectInstallModuleImage;
    engine::Handle<engine::Text> SelectInstallModuleSlotText;
    engine::Handle<Fader> SelectBindTurretSlotPanel;
    engine::Handle<engine::Image> SelectBindTurretImage;
    engine::Handle<Fader> SelectApplyBoostPanel;
    engine::Handle<engine::Image> SelectApplyBoostImage;

    /// Ignored during the page's first frame, after which it refreshes everything by itself.
    void OnLocalPlayerRefreshed(PlayerSaveFields dirtyFields);
    /// These show the game mode or the ship that the player still has.
    void OnGameModeRefused();
    void OnBattleshipRefused();
    /// Falls back to the first ship if the player does not own this one.
    void SetSelectedBattleship(const LogicBattleshipData& bsData, bool updateModules, bool updateTurrets);
    /// Hides the old ship until the update with the new one arrives, or a refusal.
    void OnNewBattleshipSelected(int shipDataIdx);
    void SetSelectedGameMode(int mode);
    void OnLevelTransitionStarted();
    void OnScreenOrientationChanged();

    void OnBattlePressed();
    void OnPickGameModeClicked();
    void OnSelectBattleshipsClicked();
    void OnShipInfoButtonClicked();
    void ShowTurretsDialog();
    void OnDailyRPBarClicked();

    /// Empty until the first refresh.
    engine::Handle<HomeUI3DWorld> Hangar() const { return m_3dWorld; }
    const LogicOwnedShipInfo& GetCurrentOwnedShipInfo() const { return m_selectedShip; }
    int GetSelectedShipDataIdx() const { return m_selectedShip.ShipDataIdx; }
    static int GetPlayerZone1Base();
    static int MaxPlayerShips();
    engine::Node& GetArtifactAwardLaunchPosition() const { return GetNode(); }

    // The selection modes, in PageCombatSelection.cpp

    void EnterInstallModuleOnSlotMode(int moduleDataIdx);
    void EnterBindTurretOnSlotMode(int turretIndexOnPlayerInventory);
    void EnterApplyBoostMode(int boostIdxOnInventory);
    void ExitInstallModuleOnSlotMode();
    void ExitBindTurretMode();
    void ExitApplyBoostMode();
    void OnCloseInstallModuleOnSlotPanelButtonClicked() { ExitInstallModuleOnSlotMode(); }
    void OnCloseBindTurretOnSlotButtonClicked() { ExitBindTurretMode(); }
    void OnCloseApplyBoostClicked() { ExitApplyBoostMode(); }

    int ModuleInstallOnSlotDataIdx() const { return m_moduleInstallOnSlotDataIdx; }
    int BindingTurretIdx() const { return m_bindingTurretIdx; }
    int ApplyBoostIdx() const { return m_applyBoostIdx; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void Update() override;
    void OnDestroyed() override;

private:
    void RefreshHangar(PlayerSaveFields dirtyFields);
    void RefreshDailyRP();
    void RefreshGameMode();
    void RefreshCampaignProgress();
    void ShowBattleshipName();
    void PlaceShipButtons();

    void OpenSelectionPanel(Fader& panel, engine::Image& image, const std::string& picture);
    void ExitSelectionModesIfPagedAway();

    engine::Handle<HomeUI3DWorld> m_3dWorld;
    bool m_initialized = false;
    LogicOwnedShipInfo m_selectedShip;
    int32_t m_moreRPTimestamp = 0;
    int m_forceModuleTurretReloadForShip = -1;
    engine::Handle<GenericInfoPopup> m_dailyRPPopup;

    int m_moduleInstallOnSlotDataIdx = kOff;
    int m_bindingTurretIdx = kOff;
    int m_applyBoostIdx = kOff;
    /// The page has been centred since the present mode began.
    bool m_panelPosReached = false;
};
