/*
 * Builds the stack of interface layers and does its regular upkeep. InitializeUI settles the
 * reference size and the safe zone before it creates the layers, since they are fitted to both,
 * and then puts the splash screen on one of them. After that, Update turns state noted elsewhere,
 * such as research points gained or the maintenance flag, into objects on the topmost layer.
 */
#include "client/ui/GameUI.h"

#include <algorithm>

#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/rewards/RPAwardedIndicator.h"
#include "client/home/rewards/RPBar.h"
#include "client/shell/Main.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/shell/loading/SplashScreen.h"
#include "client/tools/debug/DebugMenu.h"
#include "client/ui/UIAssets.h"
#include "engine/Engine.h"
#include "engine/Prelude.h"

namespace {

// Indexed by UILayerType, so the order here has to follow the enum's.
constexpr std::array<const char*, kNumUILayers> kLayerNames{
    "UILayer_HUD",    "UILayer_HUDWithBlur", "UILayer_LoadingScreen",    "UILayer_BlockingModalDialog",
    "UILayer_Popups", "UILayer_Messages",    "UILayer_TopmostPersistent"};

/// The density that the engine's drag threshold is meant for.
constexpr float kDragThresholdDpi = 160;

} // namespace

GameUI::~GameUI() {
    // A newer GameUI may have taken over the pointer, which must then be left alone.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void GameUI::InitializeUI(engine::Node& uiRoot) {
    engine::Engine::Current().SetLeastScreenSize(LeastScreenSize());
    CalculateUIReferenceSizes();
    CreateSafezone();
    m_cachedW = engine::Screen::Width();
    m_cachedH = engine::Screen::Height();
    m_isLandscape = engine::Screen::IsLandscape();

    m_baseDragThreshold = engine::Input::DragThreshold();
    // The threshold is only ever raised: 320 dpi doubles it, while at 120 dpi the ratio of 0.75 is
    // held at 1.
    engine::Input::SetDragThreshold(m_baseDragThreshold * std::max(1.0f, engine::Screen::Dpi() / kDragThresholdDpi));

    CreateUILayers(uiRoot);
    SplashScreenObject = engine::Instantiate(UIAssets::SplashScreenPrefab);
    GetUILayer(UILayerType::UILayer_LoadingScreen).AddObject(*SplashScreenObject);
    if (DebugMenu::EnableDebugMenu()) {
        CreateDebugLayer(uiRoot);
    }
}

void GameUI::ShutdownUI() {
    // Still 0 if InitializeUI has not run, and writing that would wipe out the engine's own
    // threshold.
    if (m_baseDragThreshold > 0) {
        engine::Input::SetDragThreshold(m_baseDragThreshold);
    }
}

void GameUI::CreateUILayers(engine::Node& uiRoot) {
    for (size_t i = 0; i < kNumUILayers; ++i) {
        const bool isTopmost = static_cast<UILayerType>(i) == UILayerType::UILayer_TopmostPersistent;
        m_UILayers[i] = engine::Instantiate<UILayer>(UIAssets::UILayerBasePrefab, &uiRoot);
        // The index times kSortOrderStep is the sort order, so the HUD gets 0 and later layers lie
        // above earlier ones, with gaps between them that the debug layer makes use of.
        m_UILayers[i]->Initialize(kLayerNames[i], static_cast<int>(i) * UILayer::kSortOrderStep, true, !isTopmost);
        m_UILayers[i]->PersistChildrenBetweenSolarSystemTransitions = isTopmost;
    }
    GetDialogLayer().SetModal();
    // Can be taken only once the layers exist. Messages and research awards are parented to it.
    TopmostUIRoot = GetUILayer(UILayerType::UILayer_TopmostPersistent).Root;
}

void GameUI::CreateDebugLayer(engine::Node& uiRoot) {
    // Just above the HUD, and beneath every other layer.
    constexpr int kDebugSortOrder = 7;
    const auto layer = engine::Instantiate<UILayer>(UIAssets::UILayerBasePrefab, &uiRoot);
    layer->Initialize("DEBUG", kDebugSortOrder, true, true);
    layer->PersistChildrenBetweenSolarSystemTransitions = true;
    layer->AddObject(*engine::Instantiate(UIAssets::DebugMenuPrefab));
}

void GameUI::KeepLayersAboveDialogs(int extraSortOrder) {
    // Relies on the layers that belong above the dialogs being the last ones in UILayerType, from
    // the popups on.
    for (auto i = static_cast<size_t>(UILayerType::UILayer_Popups); i < kNumUILayers; ++i) {
        m_UILayers[i]->SetLift(extraSortOrder);
    }
}

void GameUI::SetUIRenderLayer(engine::Node& root, int layer) {
    auto& canvas = root.GetOrAdd<engine::Canvas>();
    canvas.OverrideSorting = true;
    canvas.SortOrder = layer;
}

void GameUI::SetGrayscaleUI(engine::Node& root, bool isGrayscale) {
    // Inactive graphics are included, so that a part switched on later already has the right look.
    for (const auto& graphic : root.GetAllInChildren<engine::Graphic>(engine::Search::IncludeInactive)) {
        graphic->Greyscale = isGrayscale;
    }
}

bool GameUI::IsAnyLoadingScreenVisible() {
    return SplashScreen::Instance;
}

void GameUI::Update() {
    ShowPendingResearchPoints();
    UpdateMaintenanceBanner();
    KeepMessagesApart();
}

void GameUI::InitializeWithPlayer(const LogicHumanPlayer& player) {
    // Sets the baseline, so that points the player already had are not announced as an award.
    m_lastRP = player.TechManager->RP;
}

void GameUI::OnLocalPlayerRefreshed() {
    const int researchPoints = LocalPlayer().TechManager->RP;
    // Going from 100 to 130 leaves 30 to be shown. A drop only moves the baseline, so the next
    // gain is counted from the lower value.
    if (researchPoints > m_lastRP) {
        m_pendingRP = researchPoints - m_lastRP;
    }
    m_lastRP = researchPoints;
}

void GameUI::ShowPendingResearchPoints() {
    constexpr float kAwardSeconds = 5;
    // Without an RPBar the amount stays pending, and the next Update tries again.
    if (m_pendingRP <= 0 || !RPBar::Instance) {
        return;
    }
    // Zeroed as it is read, so that one award is not shown twice.
    const int award = std::exchange(m_pendingRP, 0);
    const auto indicator = engine::Instantiate<RPAwardedIndicator>(UIAssets::HomeUIRPAwarded, TopmostUIRoot);
    indicator->Lifetime = kAwardSeconds;
    indicator->RPToAward = award;
}

void GameUI::UpdateMaintenanceBanner() {
    // The handle doubles as the record of whether the banner is up, so calling this repeatedly
    // creates or destroys nothing until the flag changes.
    if (Main::InMaintenance && !m_maintenanceArea) {
        m_maintenanceArea = engine::Instantiate(UIAssets::MaintenancePrefab);
        GetUILayer(UILayerType::UILayer_TopmostPersistent).AddObject(*m_maintenanceArea);
    } else if (!Main::InMaintenance && m_maintenanceArea) {
        std::exchange(m_maintenanceArea, nullptr)->Destroy();
    }
}

void GameUI::CreateTurretDamageIndicator(const LogicTurretValues& stats, engine::Node& parent) {
    ShellUtils::DestroyAllChildrenOf(parent);
    const int rating = ShellUtils::CalculateTurretDisplayRating(stats);
    // The rating sets both the number of dots and their look: 3 makes three copies of the prefab
    // at index 2. A rating of 0 skips the loop, so index -1 is never asked for.
    for (int i = 0; i < rating; ++i) {
        engine::Instantiate(UIAssets::TurretDamageDotPrefabPerRating.at(static_cast<size_t>(rating - 1)), &parent);
    }
}
