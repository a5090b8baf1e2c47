#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/ui/UILayer.h"

class ActionsPopup;
class ConfirmDialogWithToggle;
class CreateOrEditAlliancePage;
class DialogContent;
class GenericInfoPopup;
class LogicAllianceHeader;
struct LogicBadge;
class LogicHumanPlayer;
class LogicMessageArtifactRewards;
class LogicPlayerInfo;
class LogicTurretValues;
class NotificationItem;
class PopupBase;
class ScrollRangeIndicator;
class SimpleDialog;

/// The manager of the interface: it owns the layers, keeps them fitted to the screen, and opens dialogs, popups and
/// messages on them. An operation that opens a particular screen is defined in that screen's folder.
class GameUI {
public:
    using Action = std::function<void()>;
    using ConfirmBCCallback = std::function<void()>;
    using RegionCallback = std::function<void(int)>;

    static constexpr int kBaseReferenceWidth = 1080;
    static constexpr int kBaseReferenceHeight = 1920;
    static constexpr size_t MaxHUDNotifications = 5;
    static constexpr float MessageTargetYPos = -396;
    static constexpr float DefaultUIScaleFactor = 1.25f;
    /// In reference units, the height of the smallest text of any screen.
    static constexpr float kLeastTextHeight = 26;
    /// The fewest pixels in which that text still reads.
    static constexpr float kLeastReadableTextPixels = 9;

    /// Set by its owner; cleared by the destructor.
    static inline GameUI* Instance = nullptr;
    /// The screen's size in the units that the interface is laid out in.
    static inline int UIReferenceWidth = kBaseReferenceWidth;
    static inline int UIReferenceHeight = kBaseReferenceHeight;

    float UIScaleFactor = DefaultUIScaleFactor;
    engine::Handle<engine::Node> SplashScreenObject;
    engine::Handle<engine::Node> TopmostUIRoot;
    /// The rectangle that the layers copy; empty while the safe area is as high as the screen.
    engine::Handle<engine::Node> SafeZoneRoot;
    float SafeAreaOffsetLeft = 0;
    float SafeAreaOffsetRight = 0;
    /// The open popups, oldest first.
    std::vector<engine::Handle<PopupBase>> Popups;
    /// A popup that CloseAllPopups spares.
    engine::Handle<PopupBase> IgnoreClosePopupOn;

    GameUI() = default;
    ~GameUI();
    GameUI(const GameUI&) = delete;
    GameUI& operator=(const GameUI&) = delete;

    // Life and layers

    void InitializeUI(engine::Node& uiRoot);
    void ShutdownUI();
    void Update();
    void InitializeWithPlayer(const LogicHumanPlayer& player);
    void OnLocalPlayerRefreshed();

    UILayer& GetUILayer(UILayerType type) const { return *m_UILayers[static_cast<size_t>(type)]; }
    UILayer& GetDialogLayer() const { return GetUILayer(UILayerType::UILayer_BlockingModalDialog); }
    /// Raises the layers above the dialogs by as much as the stack of dialogs has outgrown its own.
    void KeepLayersAboveDialogs(int extraSortOrder);
    /// Lifts a subtree to a sort order of its own.
    static void SetUIRenderLayer(engine::Node& root, int layer);
    static void SetGrayscaleUI(engine::Node& root, bool isGrayscale);
    static bool IsAnyLoadingScreenVisible();

    // The screen

    static void CalculateUIReferenceSizes();
    /// Pixels to a unit of the interface.
    static float GetUIXCoordinateConvertFactor();
    static float GetUIYCoordinateConvertFactor();
    /// The smallest screen on which every text is readable, in pixels.
    static glm::ivec2 LeastScreenSize();
    static bool IsRefWidthLessThanBaseWidth() { return UIReferenceWidth < kBaseReferenceWidth; }
    static bool IsRefHeightLessThanBaseHeight() { return UIReferenceHeight < kBaseReferenceHeight; }
    void CheckForScreenResize();
    void OnScreenResized();
    void SetUIScale(float factor);
    /// In pixels from the lower left corner.
    engine::Rect GetSafeArea() const;
    /// Pretends that this is the safe area; the zero rectangle ends that.
    void SetDebugOverrideSafeArea(const engine::Rect& area) { m_debugOverrideSafeArea = area; }
    void CreateSafezone();
    void RefreshSafeZoneRoot();
    void OnSafeZoneChanged();

    // Messages

    void AddHUDMessage(const std::string& msg, bool isError = false, bool isNotification = false);
    bool RemoveItem(NotificationItem& item);
    void RemoveAllHUDMessages();
    static float GetMessageTargetYPos() { return MessageTargetYPos; }

    // Dialogs. Titles and texts are already localised.

    engine::Handle<DialogFrame> CreateDialog(const std::string& title, DialogContent& content,
                                             bool surviveLevelTransition = false);
    void CloseAllDialogs();
    engine::Handle<SimpleDialog> ShowConfirmDialog(const std::string& text, Action callback,
                                                   bool surviveLevelTransition = false, Action onDialogCancelled = {},
                                                   Action onDialogDestroyed = {}, bool preventCancel = false);
    /// The callback runs however the dialog is closed.
    engine::Handle<SimpleDialog> ShowSimpleDialog(const std::string& title, const std::string& text,
                                                  const std::string& confirmButtonText = {}, Action callback = {},
                                                  bool surviveLevelTransition = false);
    engine::Handle<ConfirmDialogWithToggle> ShowConfirmDialogWithToggle(const std::string& text,
                                                                        const std::string& toggleText, Action callback,
                                                                        Action cb_NoPressed = {},
                                                                        Action cb_destroyed = {});
    /// Runs the callback once the player has, or has agreed to buy, that many credits.
    void ConfirmCreditsSpend(int bcAmount, ConfirmBCCallback cb,
                             const std::string& extraConfirmTextIfWeAlreadyHaveTheCredits = {});
    /// Whether the player has that many crystals; says so in a dialog when not.
    bool CheckForPremiumCurrencySpend(int pcAmount);

    // Screens

    void LoadHomeUI();
    void UnloadHomeUI();
    void OnArtifactRewardsReceived(const LogicMessageArtifactRewards& message);
    void ShowModuleInfo(int moduleIdx, PopupBase* popupToKeepOpenOnWindowClose = nullptr);
    void ShowEditCorpBadgeDialog(CreateOrEditAlliancePage& sourcePage, const LogicBadge& initBadge);
    void ShowPickGameModeDialog();
    void ShowLeaderboardsDialog(int mode);
    void ShowResolutionsDialog();
    void ShowPickBattleshipDialog(bool showOnlyUnlockedShips, std::function<void(int)> customHandler = {});
    void ShowTurretInfo(int turretIdxInInventory, int shipDataIdx, int shipSlotIdx);
    void ShowBattleshipInfo(int shipDataIdx);
    void ShowAllianceInfoDialog(int64_t allianceID);
    void ShowObjectivesDialog();
    void ShowSelectRegionLanguageDialog(RegionCallback cb, bool showAnyOption);
    void ShowPlayerInfoDialog(int64_t playerId);
    void ShowSettingsDialog();
    /// To restore an account, it opens where the code is entered and stays while a level loads behind it.
    void ShowLinkAnotherDeviceDialog(bool isRestoringAccount = false);

    // Popups

    void AddPopup(PopupBase& popup, engine::Node* toTrack, PopupBase* parentPopupToKeepOpen = nullptr,
                  UILayerType overrideLayer = UILayerType::UILayer_Popups);
    engine::Handle<GenericInfoPopup> AddGenericInfoPopup(const std::string& displayText, engine::Node* toTrack);
    void RemovePopup(PopupBase& popup);
    void CloseAllPopups(PopupBase* toKeepOpen = nullptr);
    static void CreateAlliancePopupOptions(const LogicAllianceHeader& allianceInfo, ActionsPopup& popup);
    static void CreatePlayerPopupOptions(const LogicPlayerInfo& playerInfo, ActionsPopup& popup,
                                         bool isAllianceChatPopup, bool skipAlliance);
    static void DoPromote(int64_t playerId);

    // Small parts

    static engine::Handle<ScrollRangeIndicator> CreateScrollbar(engine::Node& viewport, engine::Node& content,
                                                                bool isVertical);
    /// Refills `parent` with as many dots as the turret's damage rating.
    static void CreateTurretDamageIndicator(const LogicTurretValues& stats, engine::Node& parent);

private:
    void CreateUILayers(engine::Node& uiRoot);
    void CreateDebugLayer(engine::Node& uiRoot);
    void ShowPendingResearchPoints();
    void UpdateMaintenanceBanner();
    void KeepMessagesApart();

    std::array<engine::Handle<UILayer>, kNumUILayers> m_UILayers;
    std::vector<engine::Handle<NotificationItem>> m_notificationItems;
    engine::Handle<engine::Node> m_maintenanceArea;
    int m_cachedW = 0;
    int m_cachedH = 0;
    bool m_isLandscape = false;
    engine::Rect m_safeZone;
    engine::Rect m_debugOverrideSafeArea;
    /// What the engine's drag threshold was before it was fitted to the display.
    float m_baseDragThreshold = 0;
    int m_lastRP = 0;
    int m_pendingRP = 0;
};
