/*
 * Runs the home screen as a strip of equally wide pages whose position follows from the selected
 * index: target_x is minus the page width times that index. Clicks, tab steps and the end of a
 * drag all go through OnPageClicked, which sets the target, and Update then glides the strip
 * there. A change of resolution recomputes the widths first and the target after. Updates of the
 * player go to the pages and then to whichever dialogs are open, while refusals go only to what
 * waits for that request.
 */
#include "client/home/HomeUI.h"

#include <algorithm>
#include <cmath>

#include "Logic/messages/EquipmentMessages.h"
#include "Logic/messages/MatchMessages.h"
#include "Logic/messages/PlayerMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/battle/camera/GameCamera.h"
#include "client/home/ClientTutorialManager.h"
#include "client/home/HomeUINavFooter.h"
#include "client/home/combat/CombatCampaignNode.h"
#include "client/home/combat/PageCombat.h"
#include "client/home/combat/pickers/PickBattleshipDialog.h"
#include "client/home/combat/pickers/PickInstallModuleDialog.h"
#include "client/home/corporation/AllianceInfoDialog.h"
#include "client/home/corporation/PageCorporations.h"
#include "client/home/events/PageEvents.h"
#include "client/home/header/HomeUIHeader.h"
#include "client/home/influence/ZoneProgressionScreen.h"
#include "client/home/profile/PlayerInfoDialog.h"
#include "client/home/research/ObjectivesDialog.h"
#include "client/home/research/PageResearch.h"
#include "client/home/resources/PageResources.h"
#include "client/home/turrets/details/TurretInfoDialog.h"
#include "client/home/turrets/storage/TurretInventoryDialog.h"
#include "client/shell/Game.h"
#include "client/shell/Shortcuts.h"
#include "client/shell/audio/MusicPlayer.h"
#include "client/shell/loading/SplashScreen.h"
#include "client/shell/settings/WebLinks.h"
#include "client/ui/Fader.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/widgets/GameButton.h"
#include "engine/Prelude.h"
#include "engine/platform/System.h"

ENGINE_COMPONENT(HomeUI, HeaderPrefab, FooterPrefab, FadePrefab, BlueprintsGainedIndicator, CrystalsAnimationElement,
                 CreditsAnimationElement, XPAnimationElement, InstallModuleDialogPrefab, TurretInventoryDialogPrefab,
                 Pages, HorizontalContainer, HorizontalScrollRect, ResourcesPage, ResearchPage, CombatPage, CorpsPage,
                 EventsPage, OnPageClicked, MoveToPrevTab, MoveToNextTab, OnBeginDrag, OnEndDrag,
                 OnDownloadVelkorisClicked);

namespace {

// In the units of the strip's position. Update compares the position with its target exactly, so
// the glide has to land on the target rather than only come near it.
constexpr float kStripSnapDistance = 5;
/// A drag that ends faster than this turns the page, however short it was.
constexpr float kFlingSpeed = 500;
constexpr float kCentredTolerance = 2;

// The part goes into a layer of its own, not below the home screen's node, so OnDestroyed has to
// destroy it separately.
template <class T>
engine::Handle<T> CreateAbovePages(const engine::Template& prefab) {
    auto part = engine::Instantiate<T>(prefab);
    GameUI::Instance->GetUILayer(UILayerType::UILayer_HUDWithBlur).AddObject(part->GetNode());
    return part;
}

} // namespace

void GameUI::LoadHomeUI() {
    if (HomeUI::Instance) {
        return engine::LogError("LoadHomeUI called while a homeUI already exists");
    }
    GetUILayer(UILayerType::UILayer_HUD).AddObject(*engine::Instantiate(UIAssets::HomeUIPrefab));
}

void GameUI::UnloadHomeUI() {
    if (!HomeUI::Instance) {
        return engine::LogError("UnloadHomeUI called while a homeUI is not loaded");
    }
    HomeUI::Instance->DestroyNode();
}

void HomeUI::OnCreated() {
    Instance = this;
    if (GameCamera::Instance) {
        GameCamera::Instance->ClearBackground();
    }
    Game::Instance->m_musicPlayer->PlayHomeUIMusic();

    // The footer must exist before the metrics are calculated and a page is selected, since both
    // call it.
    Header = CreateAbovePages<HomeUIHeader>(HeaderPrefab);
    Footer = CreateAbovePages<HomeUINavFooter>(FooterPrefab);
    FadeInstance = CreateAbovePages<Fader>(FadePrefab);
    // Holds the fade-in back while a splash screen is up and has not begun to fade out. Without a
    // splash screen the condition is false and nothing is held back.
    FadeInstance->PauseFadeInCondition = [] {
        return SplashScreen::Instance && !SplashScreen::Instance->StartedFadingOut;
    };

    // The order matters: the metrics set PageWidth, OnPageClicked derives target_x from it, and
    // SetX then puts the strip there at once, without a glide. With a width of 1080 the combat
    // page, index 2, lies at -2160.
    CalculateScreenDependentMetrics();
    OnPageClicked(kCombatPage);
    HorizontalContainer->SetX(target_x);
    // Sets the starting point, so that the first update shows only what was gained since now.
    RememberModuleAmounts();
}

void HomeUI::OnDestroyed() {
    for (engine::Component* part : std::initializer_list<engine::Component*>{Header, Footer, FadeInstance}) {
        if (part) {
            part->DestroyNode();
        }
    }
}

void HomeUI::OnDisabled() {
    // A hidden strip does not move, but the camera still follows it.
    m_dragging = false;
    // Drops a drag or glide that was under way and settles on the selected page.
    target_x = -PageWidth * static_cast<float>(m_selectedIdx);
    HorizontalContainer->SetX(target_x);
}

void HomeUI::CalculateScreenDependentMetrics() {
    const engine::Vec2 screen = engine::Screen::Size();
    // The interface has a fixed height, so the width follows from the screen's shape: with a
    // reference height of 1920, a screen of 1170 by 2340 gives 0.5 * 1920 = 960.
    PageWidth = screen.x / screen.y * static_cast<float>(GameUI::UIReferenceHeight);
    // The selected tab takes one and a half even shares and the other four split the rest, so the
    // tabs fill the footer exactly. For a width of 1080 that is 1080 / 5 * 1.5 = 324, and (1080 -
    // 324) / 4 = 189 for each of the others.
    SelectedTabWidth = PageWidth / float{kNumPages} * SelectedTabGrowFactor;
    DeselectedTabWidth = (PageWidth - SelectedTabWidth) / (kNumPages - 1);
    for (const auto& page : Pages) {
        page->GetOrAdd<engine::LayoutElement>().PreferredWidth = PageWidth;
    }
    HorizontalContainer->SetX(target_x);
    Footer->UpdateNavHighlighter();
}

void HomeUI::OnScreenResolutionChanged() {
    CalculateScreenDependentMetrics();
    // The old target was measured in the old page width. Selecting the same page again renews it,
    // and the strip then jumps there instead of gliding.
    OnPageClicked(m_selectedIdx);
    HorizontalContainer->SetX(target_x);
    Footer->OnScreenResolutionChanged();
}

void HomeUI::OnScreenOrientationChanged() {
    CombatPage->OnScreenOrientationChanged();
    Header->OnScreenOrientationChanged();
    if (InCorporationPage::Instance) {
        InCorporationPage::Instance->OnScreenOrientationChanged();
    }
}

void HomeUI::OnSafeZoneAdjusted() {
    Header->OnSafeZoneAdjusted();
}

void HomeUI::Update() {
    const float x = HorizontalContainer->X();
    if (m_dragging) {
        // The scroll view moves the strip during a drag. The target keeps up with it, so nothing
        // pulls against the finger.
        target_x = x;
        GameUI::Instance->CloseAllPopups();
    } else if (x != target_x) {
        HorizontalContainer->SetX(engine::Glide(x, target_x, x_velocity, MoveDelta, kStripSnapDistance));
    }
}

void HomeUI::OnPageClicked(int pageIdx) {
    // Has to compare before m_selectedIdx is overwritten. Selecting the page that is already
    // selected, as a change of resolution does, does not notify it again.
    if (pageIdx == kCorporationsPage && m_selectedIdx != pageIdx) {
        CorpsPage->OnPageSelected();
    }
    m_selectedIdx = pageIdx;
    Footer->SetSelectedTab(pageIdx);
    target_x = -PageWidth * static_cast<float>(pageIdx);
}

void HomeUI::MoveToPrevTab() {
    if (m_selectedIdx > 0) {
        OnPageClicked(m_selectedIdx - 1);
    }
}

void HomeUI::MoveToNextTab() {
    if (m_selectedIdx < kNumPages - 1) {
        OnPageClicked(m_selectedIdx + 1);
    }
}

int HomeUI::NearestPage() const {
    // The strip moves left, to negative positions, as the index grows. At -1500 with a width of
    // 1080, 1.39 rounds to page 1. The result can lie outside the pages if the strip is pulled
    // past an end.
    return static_cast<int>(std::lround(-HorizontalContainer->X() / PageWidth));
}

void HomeUI::OnBeginDrag() {
    m_dragging = true;
    // Remembered so that a fling turns one page from where the drag began, however far the strip
    // has moved since.
    m_pageIdxAtStartDrag = NearestPage();
}

void HomeUI::OnEndDrag() {
    m_dragging = false;
    // Speed left over from an earlier glide would otherwise carry into the next one.
    x_velocity = 0;
    const float speed = HorizontalScrollRect->Velocity.x;
    // A negative speed moves the strip left, towards the next page: a drag begun on page 2 that
    // ends at -800 goes to page 3, while one that ends at -200 goes to the nearest page. The clamp
    // below keeps a fling on the last page from leaving the strip.
    const int page = std::abs(speed) > kFlingSpeed ? m_pageIdxAtStartDrag + (speed < 0 ? 1 : -1) : NearestPage();
    OnPageClicked(std::clamp(page, 0, kNumPages - 1));
    // Stops the scroll view's own momentum, which would work against the glide.
    HorizontalScrollRect->Velocity = {0, 0};
}

float HomeUI::GetXPosNorm() const {
    // Zero on the combat page and negative to its left. With a width of 1080, the strip at -3240
    // gives -(-3240 + 2160) = 1080, one page to the right.
    return -(HorizontalContainer->X() + PageWidth * float{kCombatPage});
}

bool HomeUI::IsCombatPageCentred() const {
    return std::abs(GetXPosNorm()) < kCentredTolerance;
}

void HomeUI::OnLocalPlayerRefreshed(PlayerSaveFields dirtyFlags) {
    // Updates that answer other requests can come first, and leave these waiting.
    if (HasAny(dirtyFlags, PlayerSaveFields::Misc_Infrequent)) {
        ClientTutorialManager::OnPlayerNameAnswered();
    }
    if (HasAny(dirtyFlags, PlayerSaveFields::TechManager)) {
        // Gains are measured against the amounts remembered last, so remembering the new ones
        // first would leave nothing to show.
        ShowModuleGains();
        RememberModuleAmounts();
    }
    RefreshPages(dirtyFlags);
    RefreshOpenDialogs();
}

// Every page is refreshed, not just the selected one, since a drag can bring a neighbour into view
// at any time.
void HomeUI::RefreshPages(PlayerSaveFields dirtyFlags) {
    ResourcesPage->OnLocalPlayerRefreshed(dirtyFlags);
    CombatPage->OnLocalPlayerRefreshed(dirtyFlags);
    CorpsPage->OnLocalPlayerRefreshed();
    ResearchPage->OnLocalPlayerRefreshed(dirtyFlags);
    Header->OnLocalPlayerRefreshed();
    Footer->OnLocalPlayerRefreshed();
    EventsPage->OnLocalPlayerRefreshed();
}

void HomeUI::RefreshOpenDialogs() {
    if (TurretInventoryDialog::Instance) {
        TurretInventoryDialog::Instance->UpdateFromLocalPlayer();
    }
    if (TurretInfoDialog::Instance) {
        TurretInfoDialog::Instance->OnLocalPlayerUpdated();
    }
    // This dialog can also show another player, whose data must not be replaced with the local
    // player's.
    if (PlayerInfoDialog::Instance && PlayerInfoDialog::Instance->IsForLocalPlayer) {
        PlayerInfoDialog::Instance->OnPlayerDataReceived(LocalPlayer().CreateNewPlayerInfo());
    }
    if (ObjectivesDialog::Instance) {
        ObjectivesDialog::Instance->OnLocalPlayerRefreshed();
    }
    if (ZoneProgressionScreen::Instance) {
        ZoneProgressionScreen::Instance->OnLocalPlayerRefreshed();
    }
    if (PickBattleshipDialog::Instance) {
        PickBattleshipDialog::Instance->OnLocalPlayerRefreshed();
    }
    if (AllianceInfoDialog::Instance) {
        AllianceInfoDialog::Instance->OnLocalPlayerRefreshed();
    }
}

void HomeUI::OnRequestRefused(int32_t requestType) {
    switch (requestType) {
        case LogicMessageUpgradeTurret::kType: TurretInfoDialog::OnFusionRefused(); break;
        case LogicMessageSetSelectedGameMode::kType: CombatPage->OnGameModeRefused(); break;
        case LogicMessagePickBattleship::kType: CombatPage->OnBattleshipRefused(); break;
        case LogicMessageChangePlayerNameAndPortrait::kType:
            // The name the player chose was turned down, and the one that must be chosen has not been yet.
            ClientTutorialManager::OnPlayerNameAnswered();
            // Works only after the answer has been noted above, because the dialog is not shown
            // while a name is on its way.
            ClientTutorialManager::ShowPlayerNameDialogIfNeeded(LocalPlayer());
            break;
        case LogicMessageStartCampaignMap::kType:
            // Waits for the level, which will not come.
            if (ZoneProgressionScreen::Instance) {
                // The refusal does not say which level was asked for, so the loading animation is
                // ended on all the nodes.
                for (const auto& node : ZoneProgressionScreen::Instance->GetAllInChildren<CombatCampaignNode>()) {
                    node->Button->SetLoadingAnimationVisible(false);
                }
            }
            break;
        default: break;
    }
}

void HomeUI::OnTurretUpgradeInfoReceived(const LogicMessageTurretUpgradeInfo& message) {
    // The answer can arrive after the dialog has been closed, and is then dropped.
    if (TurretInfoDialog::Instance) {
        TurretInfoDialog::Instance->OnUpgradeInfoReceived(message);
    }
}

void HomeUI::ShowPickModuleDialog(int slotIdx, int shipDataIdx) {
    // Cancels a picker that is still open, so that two do not compete for a slot.
    DialogContent::CancelIfOpen(PickInstallModuleDialog::Instance);
    const auto picker = engine::Instantiate<PickInstallModuleDialog>(InstallModuleDialogPrefab);
    // The ship and the slot are filled in before the picker is handed to its dialog.
    picker->ShipDataIdx = shipDataIdx;
    picker->SlotIdx = slotIdx;
    GameUI::Instance->CreateDialog(Loc("TID_SELECT_MODULES_DLG_TITLE"), *picker);
}

void HomeUI::OnDownloadVelkorisClicked() {
    engine::System::OpenLink(WebLinks::Load().Velkoris);
}
