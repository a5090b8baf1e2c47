#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Logic/OrderedMap.h"
#include "Logic/math/LogicVector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class Animator;
class Image;
class ScrollView;
class Text;
struct Pointer;
} // namespace engine

class ClientBattleship;
class ClientLevel;
class ClientNavPoint;
class ClientSector;
class Fader;
class HydrogenBar;
class LevelBehaviorCampaignScript;
class LevelUIParticipants;
class LogicBattleship;
class LogicLevel;
class LogicMatchResult;
class LogicSector;
class ModuleButtonInGame;
class ModulePlacementGhost;
class MoveButton;
class MovePlacementGhost;
class PingTeammate;
class ReplayControls;
class SiegeUI;
class SimpleDialog;
class TutorialFingerIndicator;
struct TeamScores;

/// The controller of the in-match HUD. It shows the clock, the scores, the own ship's bar and a campaign's prompts,
/// turns taps and drags into commands, and opens the end screen.
///
/// A command takes effect only when the server has scheduled it. Until then its hydrogen counts as pending, so that the
/// bar and the buttons do not offer it twice.
class LevelUI : public engine::Component {
public:
    static constexpr int32_t INVALID_POINTER_ID = std::numeric_limits<int32_t>::max();
    /// No module. As the slot of a drag, it stands for the move button.
    static constexpr int32_t kNoSlot = -1;
    static constexpr int32_t kNoNavPoint = -1;
    static constexpr int32_t kNoStage = -1;

    static inline engine::Handle<LevelUI> Instance;

    engine::Handle<engine::Node> FullscreenRoot;
    /// Everything that gives way to the end screen.
    engine::Handle<engine::Node> InMatchRoot;
    engine::Handle<Fader> LevelFader;
    engine::Handle<engine::Node> QuitLevelButton;
    engine::Handle<engine::Node> ExitGameEarlyUI;
    engine::Handle<LevelUIParticipants> ParticipantsHUD;
    engine::Handle<::PingTeammate> PingTeammate;
    engine::Handle<ReplayControls> ReplayUI;
    bool m_isSpectator = false;

    engine::Handle<engine::Node> TopArea;
    engine::Handle<engine::Node> TimeLeftArea;
    engine::Handle<engine::Text> TimeLeftText;
    engine::Handle<engine::Node> NextCollapseArea;
    engine::Handle<engine::Text> NextCollapseTimeText;
    engine::Handle<engine::Node> CaptureArea;
    engine::Handle<engine::Text> MyTeamCaptureScore;
    engine::Handle<engine::Text> EnemyTeamCaptureScore;
    engine::Handle<engine::Image> MyTeamCaptureFill;
    engine::Handle<engine::Image> EnemyTeamCaptureFill;
    engine::Handle<SiegeUI> SiegeArea;
    engine::Handle<engine::Text> LevelMessage;
    engine::Handle<engine::Node> Announcement;
    engine::Handle<engine::Text> AnnouncementTitle;
    engine::Handle<engine::Text> AnnouncementSubtitle;

    engine::Handle<engine::Node> CustomGoalDisplay;
    engine::Handle<engine::Text> CustomGoalText;
    engine::Handle<engine::Node> CustomGoalDone;
    engine::Handle<Fader> TutorialPrompt;
    engine::Handle<engine::Text> TutorialPromptText;
    /// Where the prompt goes while the screen is wider than high: beside the map rather than over its middle.
    engine::Handle<engine::Node> TutorialPromptLandscapeArea;
    engine::Handle<TutorialFingerIndicator> FingerIndicator;

    engine::Handle<engine::Node> OwnShipArea;
    float OwnShipAreaVisibleY = 0;
    float OwnShipAreaInvisibleY = -500;
    /// The smoothing time, in seconds.
    float OwnShipAreaMoveSpeed = 0.15f;
    float BaseWidth = 200;
    float AdditionalWidthPerModule = 200;
    engine::Handle<HydrogenBar> Hydrogen;
    engine::Handle<engine::ScrollView> ModuleHorizScrollArea;
    bool EnableModuleHorizScrolling = true;
    /// The move button, then the commander's button, then one for each module.
    engine::Handle<engine::Node> ModuleButtonContainer;
    engine::Template ModuleButtonPrefab;
    engine::Template CommanderAbilityButtonPrefab;
    engine::Handle<::MoveButton> MoveButton;
    engine::Handle<engine::Node> MoveButtonCostArea;
    engine::Handle<engine::Text> MoveButtonCost;
    engine::Handle<engine::Animator> ActionButtonsHighlight;
    engine::Handle<engine::Node> ModuleDragShrinkArea;
    /// By slot; the ninth serves the commander's ability.
    std::vector<engine::Handle<ModulePlacementGhost>> ModulePlacementGhosts;
    engine::Handle<MovePlacementGhost> MoveGhost;

    /// The pointer that drags a destination, and those that drag modules.
    int32_t MoveDragPointerId = INVALID_POINTER_ID;
    OrderedMap<int32_t, int32_t> PointerIDToModuleSlot;

    // The level and the own ship's bar, in LevelUI.cpp.

    /// Comes right after the HUD is made. The HUD then keeps the level alive for as long as it exists itself.
    void SetLevel(ClientLevel& level);
    ClientLevel& GetLevel() const { return *m_level; }
    LogicLevel& GetLogicLevel() const { return *m_logicLevel; }
    /// Both are null while the local player has no ship in the level.
    ClientBattleship* OwnShipView() const;
    const LogicBattleship* OwnShip() const;

    /// Builds the bar, the first time that there is a ship.
    void InitializeWithPlayerShip(const LogicLevel& level, ClientBattleship* ship);
    void OnBattleshipHealthChanged(const LogicBattleship& ship);
    void OnBattleshipLost();
    void OnSafeZoneAdjusted();
    void OnScreenOrientationChanged();
    void FocusCameraOnLocalPlayerShip();
    /// The point nearest `lookAt` from which a camera of that orthographic size shows the own ship and its hull figures
    /// on the screen and clear of the bar, as the bar stands when shown. Without an own ship to show, `lookAt` itself.
    engine::Vec2 KeepOwnShipInView(engine::Vec2 lookAt, float orthoSize) const;
    /// How high the top of the own ship's bar stands on the screen when the bar is shown, in pixels from the bottom.
    float BarTopWhenShown() const;
    /// What the HUD keeps for itself over the map for as long as the match runs, in pixels: the top strip's panels and
    /// buttons, the place where passing messages come to rest, and the bar as it stands when shown, or in a replay the
    /// replay's controls. What shows only now and then, a prompt or an unfolded list, does not count.
    std::vector<engine::Rect> MapCovers() const;
    ModuleButtonInGame* GetButtonAtSlot(int32_t slot) const;
    ModuleButtonInGame* GetButtonForModule(int32_t dataIndex) const;

    // The state of the match and its end, in LevelUIMatch.cpp.

    void UpdateOncePerSecond();
    void SetTimeLeft(int32_t seconds);
    void ShowAnnouncement();
    void HideAnnouncement();
    void OnQuitGameClicked();
    void OnExitEarlyButtonClicked();
    void OnGoHomeClicked();

    // A campaign script's guidance, in LevelUICampaign.cpp.

    /// An empty key takes the prompt away.
    void SetTutorialPromptText(std::string_view tid);
    void ShowHighlightOverModuleButton(int32_t moduleDataIndex);
    void DisableModuleButtonsExcept(int32_t moduleDataIndex);
    void ShowInGameGlow(engine::Vec3 worldPosition, float lifetime);
    void UpdateHighlightsImmediately() { m_updateHighlightsImmediately = true; }
    /// The glow that marks a suggested place on the map; none until it first shows.
    const engine::Node* InGameGlow() const { return m_inGameGlow.Get(); }

    // Taps, drags and keys, in LevelUIInput.cpp.

    void OnFingerPressedOverGameWorld(const engine::Pointer& event);
    void OnBackgroundClicked(const engine::Pointer& event);
    /// Whether the step belongs to a placement, and so must not move the camera.
    bool OnDragMovedOverGameWorld(const engine::Pointer& event);
    void OnDragEndedOverGameWorld(const engine::Pointer& event) { ProcessDragEnded(event); }
    void ProcessDrag(const engine::Pointer& event, int32_t slot);
    void ProcessDragEnded(const engine::Pointer& event);
    void CancelAllPendingDrags();
    /// Whether there was something to cancel.
    bool OnBackKeyPressed();
    void OnRightClick(const engine::Pointer&) { CancelAllPendingDrags(); }
    void OnMoveKeyboardShortcutPressed();
    void OnSelectBattleshipAbilityShortcutPressed();
    void OnSelectModuleShortcutPressed(int32_t slot);

    ClientNavPoint* GetNavpointAtPosition(engine::Vec2 screen) const;
    /// Of the nav points under the pointer, the nearest.
    ClientNavPoint* GetNavPointAtTouchPosition(engine::Vec2 screen) const;
    ClientBattleship* GetBattleshipAtPosition(engine::Vec2 screen) const;

    // Moving, in LevelUIMovement.cpp.

    bool IsMovementModeActive() const { return m_movementModeActive; }
    void SetMovementModeActive(bool active);
    ClientNavPoint* SelectedNavpoint() const { return m_selectedNavpoint; }
    void SetSelectedNavpoint(ClientNavPoint* navPoint);
    ClientBattleship* SelectedBattleship() const { return m_selectedBattleship; }
    void SetSelectedBattleship(ClientBattleship* view);
    /// Whether the tap went to a selected nav point.
    bool OnMoveButtonClicked();
    bool ExecuteMoveToNavpoint(ClientNavPoint& navPoint);
    void UpdateMoveDisplay();

    // Placing modules, in LevelUIModules.cpp.

    int32_t SelectedModuleSlot() const { return m_selectedModuleSlot; }
    void SetSelectedModule(int32_t slot);
    ModulePlacementGhost& GetGhostForSlot(int32_t slot) const;
    void CreatePendingGhostForSlot(int32_t slot, int32_t moduleDataIndex);
    void OnModulePlacementCompleted(int32_t moduleDataIndex, int32_t slotIndex);
    void UpdateModuleRangeVisibility();
    void FlashValidModulePlacementSectors();

    int32_t PendingHydroAmt() const { return m_pendingHydroAmt; }
    void AddPendingHydro(int32_t amount) { m_pendingHydroAmt += amount; }
    void RemovePendingHydro(int32_t amount);
    /// The ship's store, less what is pending if it holds that much.
    float GetAvailableHydro(const LogicBattleship& ship) const;
    int32_t GetPendingHydroUseFromSelectedModules() const;

protected:
    void OnStarted() override;
    void Update() override;
    void OnDestroyed() override;

private:
    void CreateActionButtons(const LogicLevel& level, const LogicBattleship& ship);
    void ShowGoalOrParticipants(const LogicLevel& level);
    void UpdateHydrogenBar();
    void UpdateOwnShipArea();
    /// Whether the own ship's bar goes, or has gone, out of sight.
    bool IsBarAway() const;
    /// Whether a module button on the bar takes a drag or a tap now.
    bool CanUseAModule() const;
    std::vector<engine::Handle<ModuleButtonInGame>> ModuleButtons() const;

    void ShowCollapseStatus();
    void ShowTimedModeStatus();
    void ShowScores(const TeamScores& percent);
    void FindRespawnTick();
    void FindOwnResult();
    void UpdateLevelMessage();
    void UpdateMatchEnd();
    void ShowEndScreen();

    void PlaceTutorialPrompt();
    void UpdateCampaign(const LevelBehaviorCampaignScript& script);
    void ShowHints(const LevelBehaviorCampaignScript& script);
    void MarkNewlySuggestedNavPoint(const LevelBehaviorCampaignScript& script);
    void MarkNewlySuggestedSpot(const LevelBehaviorCampaignScript& script);
    void BringMarkIntoView(engine::Vec2 mark);
    /// The corners of the hull figures of every enemy battleship, and the tops of their hulls, in world units.
    std::vector<engine::Vec2> EnemyHullFigures() const;
    void UpdateInGameGlow();
    void OnNothingTapped();
    bool ShowSuggestedDrag(const LevelBehaviorCampaignScript& script);

    void PollShortcuts();
    void SelectAtPosition(engine::Vec2 screen);
    /// Above 0 over the own ship's bar, where a drag is taken back.
    float GetNormYPosRelativeToDragScaleArea(engine::Vec2 screen) const;

    void ProcessMovementDrag(engine::Vec2 screen);
    void ShowMoveGhost(const ClientNavPoint* destination);
    void ProcessMovementDragEndAtPosition(engine::Vec2 screen, bool fromSingleTap);
    void CancelMovementDrag();

    void StoreSelectedModule(int32_t slot);
    void ProcessModuleDrag(engine::Vec2 screen, int32_t slot);
    void CreateOrUpdateGhostAtPosition(engine::Vec2 screen, int32_t slot);
    void ProcessModuleDragEndAtPosition(int32_t slot, engine::Vec2 screen);
    void DestroyAllPendingGhosts();
    void ForgetPendingOrders();
    /// The selected slot, then the dragged ones.
    std::vector<int32_t> ChosenSlots() const;
    void RefreshModuleRangeVisibility();

    std::shared_ptr<ClientLevel> m_level;
    /// Still there after the view has been unloaded.
    LogicLevel* m_logicLevel = nullptr;
    bool m_initialized = false;
    bool m_isReplay = false;
    bool m_hasMoveButton = false;
    int32_t m_fixedNumberOfModulesOnPlayerShip = 0;
    float m_ownShipAreaSpeed = 0;
    engine::Handle<ModuleButtonInGame> m_abilityModuleButton;

    float m_timeRefreshCounter = 0;
    int32_t m_respawnTick = 0;
    /// A copy, since every player update replaces the list that it comes from.
    std::shared_ptr<const LogicMatchResult> m_myResult;
    bool m_forceShowMatchResults = false;
    float m_showRewardsTimerAfterMatchEnded = 3;
    engine::Handle<engine::Node> m_matchEndedUI;
    /// "Give up this mission?", while it is open.
    engine::Handle<SimpleDialog> m_quitQuestion;

    /// The prompt's place under the goal, for the way back from landscape.
    engine::Handle<engine::Node> m_tutorialPromptPortraitArea;
    int m_tutorialPromptPortraitIndex = 0;
    int32_t m_lastCustomStageUpdated = std::numeric_limits<int32_t>::max();
    double m_lastHighlightTs = 0;
    bool m_updateHighlightsImmediately = false;
    /// The nav point that a move lesson suggested when last looked at; `kNoNavPoint` when none.
    int32_t m_markedNavPointId = kNoNavPoint;
    /// The stage whose suggested module spot was last marked; `kNoStage` when none.
    int32_t m_markedSpotStage = kNoStage;
    /// The level was entered after its opening, and no lesson has turned the camera since.
    bool m_isEnteredAgain = false;
    engine::Handle<engine::Node> m_inGameGlow;
    float m_ingameGlowLifetime = 0;

    bool m_movementModeActive = false;
    engine::Handle<ClientNavPoint> m_selectedNavpoint;
    engine::Handle<ClientBattleship> m_selectedBattleship;
    float m_updateMoveModeDisplayTimer = 0;

    int32_t m_selectedModuleSlot = kNoSlot;
    int32_t m_pendingHydroAmt = 0;
    /// The marker of each module command that is on its way, by the module's row.
    std::map<int32_t, engine::Handle<engine::Node>> ModuleDataToPendingGhost;
    std::vector<int32_t> SlotsToShowRangeFor;
    std::vector<engine::Handle<ClientSector>> m_sectorsWhereCurrentModuleCanBeUsed;
    const LogicSector* m_lastShipSector = nullptr;
};
