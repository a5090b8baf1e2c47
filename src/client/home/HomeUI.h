#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Logic/player/progress/LogicTechManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class ScrollView;
}

class Fader;
class HomeUIHeader;
class HomeUINavFooter;
class LogicMessageMatchmakingStatusUpdate;
class LogicMessageTurretUpgradeInfo;
class PageCombat;
class PageCorporations;
class PageEvents;
class PageResearch;
class PageResources;

/// The game outside battles: five pages in a strip that is dragged sideways, between a header and a footer. It passes
/// every update of the player on to the pages and the open dialogs, and launches the icons that fly to the header.
class HomeUI : public engine::Component {
public:
    enum Page : int { kResourcesPage, kResearchPage, kCombatPage, kCorporationsPage, kEventsPage, kNumPages };

    /// The smoothing time of the strip.
    static constexpr float MoveDelta = 0.1f;
    /// The selected tab's width, in even shares of the footer.
    static constexpr float SelectedTabGrowFactor = 1.5f;

    static inline engine::Handle<HomeUI> Instance;
    /// The latest status that arrived while there was no home screen.
    static inline std::shared_ptr<const LogicMessageMatchmakingStatusUpdate> PendingMMMessage;
    /// The level row that ranked matches are played on.
    static inline int32_t RankedLevelDataIdx = 0;
    static inline float SelectedTabWidth = 0;
    static inline float DeselectedTabWidth = 0;

    // The screen points from which the next gains fly in. Without one, a gain starts in the middle of the screen.
    static inline std::optional<engine::Vec2> CrystalAnimationStartPos;
    static inline std::optional<engine::Vec2> CreditsAnimationStartPos;
    static inline std::optional<engine::Vec2> ModuleAnimationStartPos;
    static inline std::optional<engine::Vec2> XPAnimationStartPos;

    engine::Template HeaderPrefab;
    engine::Template FooterPrefab;
    engine::Template FadePrefab;
    engine::Template BlueprintsGainedIndicator;
    engine::Template CrystalsAnimationElement;
    engine::Template CreditsAnimationElement;
    engine::Template XPAnimationElement;
    engine::Template InstallModuleDialogPrefab;
    engine::Template TurretInventoryDialogPrefab;

    std::vector<engine::Handle<engine::Node>> Pages;
    engine::Handle<engine::Node> HorizontalContainer;
    engine::Handle<engine::ScrollView> HorizontalScrollRect;
    engine::Handle<PageResources> ResourcesPage;
    engine::Handle<PageResearch> ResearchPage;
    engine::Handle<PageCombat> CombatPage;
    engine::Handle<PageCorporations> CorpsPage;
    engine::Handle<PageEvents> EventsPage;

    // These exist once the screen has been created, so the pages can use them from OnStarted on.
    engine::Handle<HomeUIHeader> Header;
    engine::Handle<HomeUINavFooter> Footer;
    engine::Handle<Fader> FadeInstance;

    float PageWidth = 1080;

    // Paging

    int SelectedIdx() const { return m_selectedIdx; }
    void OnPageClicked(int pageIdx);
    void MoveToPrevTab();
    void MoveToNextTab();
    void OnBeginDrag();
    void OnEndDrag();
    /// How far the view is to the right of the combat page, in units of the interface.
    float GetXPosNorm() const;
    bool IsCombatPageCentred() const;

    // What the shell reports

    void OnLocalPlayerRefreshed(PlayerSaveFields dirtyFlags);
    void OnTurretUpgradeInfoReceived(const LogicMessageTurretUpgradeInfo& message);
    /// A server need not follow a refusal with an update, so what waits for the answer to a request of that type gives
    /// up then. What waits for another request goes on waiting.
    void OnRequestRefused(int32_t requestType);
    void OnScreenResolutionChanged();
    void OnScreenOrientationChanged();
    void OnSafeZoneAdjusted();

    void ShowPickModuleDialog(int slotIdx, int shipDataIdx);
    void OnDownloadVelkorisClicked();

    // Gains, in HomeUIGains.cpp

    /// Returns the number of icons that are now on their way.
    int OnCurrencyAdded(bool isCrystals, int32_t amount);
    void OnXPChanged();
    void OnModuleAmountChanged(int32_t moduleID, int32_t diff);
    engine::Vec2 GetXPPosInHeader();
    engine::Vec2 GetCreditIconPosInHeader();
    engine::Vec2 GetCrystalIconPosInHeader();

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void Update() override;
    void OnDestroyed() override;
    /// Ahead of the hangar and the pages, which follow the strip.
    int UpdateOrder() const override { return -20; }

private:
    /// The middle of an element on the screen, measured at most ten times a second.
    class CachedPoint {
    public:
        engine::Vec2 Of(const engine::Node& element);

    private:
        engine::Vec2 m_point{0};
        double m_measuredAt = -1;
    };

    void CalculateScreenDependentMetrics();
    int NearestPage() const;
    void RefreshPages(PlayerSaveFields dirtyFlags);
    void RefreshOpenDialogs();
    void ShowModuleGains();
    void RememberModuleAmounts();

    float target_x = 0;
    float x_velocity = 0;
    bool m_dragging = false;
    int m_pageIdxAtStartDrag = 0;
    int m_selectedIdx = kCombatPage;
    std::map<int32_t, LogicTechManager::ModuleStatus> m_oldModuleAmounts;
    CachedPoint m_xpPos;
    CachedPoint m_creditIconPos;
    CachedPoint m_crystalIconPos;
};
