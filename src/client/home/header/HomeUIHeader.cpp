/*
 * Keeps the header in step with the local player and with matchmaking. InitializeDisplay sets the
 * starting numbers, from which Update counts the currencies and moves the XP bar frame by frame,
 * while OnLocalPlayerRefreshed redraws name, badge, influence and zone. Currency and XP icons
 * report their landing here, and that is what lets the counters and the bar go up. A matchmaking
 * status switches the header, the combat page and the hangar together, so that they agree on
 * whether a match is being sought.
 */
#include "client/home/header/HomeUIHeader.h"

#include <memory>
#include <string>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/commands/LogicCommandDebugCommand.h"
#include "Logic/messages/MatchMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/HomeUI.h"
#include "client/home/combat/MatchmakingPanel.h"
#include "client/home/combat/PageCombat.h"
#include "client/home/corporation/chat/ChatCache.h"
#include "client/home/hangar/HomeUI3DWorld.h"
#include "client/home/influence/ZoneIndicator.h"
#include "client/home/profile/PlayerBadge.h"
#include "client/home/resources/PageResources.h"
#include "client/home/rewards/RewardDisplay.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/dialogs/DialogContent.h"
#include "client/ui/popups/PopupBase.h"
#include "client/ui/widgets/Fillbar.h"
#include "client/ui/widgets/GameButton.h"
#include "client_lib/ClientApplication.h"
#include "engine/Engine.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(HomeUIHeader, NumCredits, NumCrystals, CreditsAnimationDestination, CrystalAnimationDestination,
                 CreditsGlow, CrystalsGlow, CreditPopupPrefab, CrystalPopupPrefab, CreditPopupRoot, CrystalPopupRoot,
                 ScreenSpaceAnimationsContainer, ProgressToNextLevel, ToShowWhenPlayerNameSet, PlayerName,
                 LocalPlayerBadge, ColoredWithPortrait, PlayerMenuPopupPrefab, PlayerMenuRoot, InfluenceNumber,
                 ZoneProgressionArea, ZoneInfo, ZoneProgressFillbar, ZoneProgressInfluenceText, NextReward,
                 ZoneRewardReadyIndicator, RankedProgressionArea, RankedInfluenceAmount, RankedSeasonEndText,
                 MatchmakingIndicator, HideDuringMatchmaking, MMTeammateArea, MMTeammateBadge, MMTeammateName,
                 WaitingForTeammateArea, CancelTeammateButton, ContentTarget, LeftArea, RightArea, HideOnLandscape,
                 CreditsArea, CrystalsArea, CreditsPos_Landscape, CrystalPos_Landscape, CreditsPos_Portrait,
                 CrystalPos_Portrait, OnCrystalsClicked, OnCreditsClicked, OnAddResourcesPressed, OnPlayerNamePressed,
                 OnZoneClicked, OnRankedProgressionClicked, OnCancelMatchmakingPressed, OnCancelWaitForTeammateClicked,
                 DBG_OnStartMatchNowClicked);

namespace {

constexpr float kXPBarSeconds = 0.4f;
constexpr float kXPBarSnap = 0.01f;

float ProgressThroughXPLevel() {
    const int32_t perLevel = Tables().Globals.XPPerLevel;
    // Each level takes the same XP, so the remainder is the progress: with 100 per level, 250 XP
    // gives 0.5. Both sides are converted first, since a division of integers would give 0.
    return static_cast<float>(LocalPlayer().XP % perLevel) / static_cast<float>(perLevel);
}

/// A glow plays its clip whenever it becomes active.
void Pulse(engine::Node* glow) {
    if (glow) {
        // Switching an active glow off first makes it active anew, so its clip starts over when
        // icons land in quick succession.
        glow->SetActive(false);
        glow->SetActive(true);
    }
}

// The position is measured from the anchor, so the two are set as a pair.
void PlaceAt(engine::Node& node, engine::Vec2 anchor, engine::Vec2 position) {
    node.SetAnchor(anchor);
    node.SetAnchoredPosition(position);
}

} // namespace

// Takes down the anchors, position and size that the landscape layout overwrites, for RestoreTo to
// bring back.
HomeUIHeader::RectTransformSavedData HomeUIHeader::RectTransformSavedData::CreateFrom(const engine::Node& element) {
    return {element.AnchorMin(), element.AnchorMax(), element.AnchoredPosition(), element.SizeDelta()};
}

void HomeUIHeader::RectTransformSavedData::RestoreTo(engine::Node& element) const {
    element.SetAnchors(AnchorMin, AnchorMax);
    element.SetAnchoredPosition(AnchoredPosition);
    element.SetSizeDelta(SizeDelta);
}

void HomeUIHeader::InitializeDisplay() {
    const LogicHumanPlayer& player = LocalPlayer();
    // The three numbers of a currency must start out equal. If the last amount stayed at 0 while
    // the player owns 500, the first Update would take all 500 for a gain and send out icons for
    // them.
    s_fpCrystalAmt = s_displayCrystalAmt = s_lastCrystalAmt = player.PremiumCurrency();
    s_fpCreditAmt = s_displayCreditsAmt = s_lastCreditsAmt = player.StoredCredits();
    // Without this, UpdateXP would report the XP that the player already had as a change.
    m_lastXP = player.XP;
    // This may be another account than the one before a reload.
    s_displayProgressToNextLevel = kNotShownYet;
}

void HomeUIHeader::OnCreated() {
    // A glow that was left active in the template would play as soon as the header appears.
    for (engine::Node* glow : {CreditsGlow.Get(), CrystalsGlow.Get()}) {
        if (glow) {
            glow->SetActive(false);
        }
    }
    // The panels still have their portrait layout from the template. It must be saved before
    // OnScreenOrientationChanged, which may replace it with the landscape one.
    LeftPanel = RectTransformSavedData::CreateFrom(*LeftArea);
    RightPanel = RectTransformSavedData::CreateFrom(*RightArea);
    OnScreenOrientationChanged();
    OnLocalPlayerRefreshed();
}

void HomeUIHeader::Update() {
    // The header follows the home screen out at the end of a frame.
    if (!HomeUI::Instance) {
        return;
    }
    UpdateWaitingForTeammate();
    m_crystals.Update(LocalPlayer().PremiumCurrency(), *NumCrystals);
    m_credits.Update(LocalPlayer().StoredCredits(), *NumCredits);
    UpdateXP();
}

void HomeUIHeader::UpdateWaitingForTeammate() {
    // The loading animation is cleared just as the area is about to appear. Clearing it in every
    // frame would also stop the one that a press on the cancel button has started.
    if (ChatCache::LocalPlayerIsWaitingForTeammate && !WaitingForTeammateArea->IsActive()) {
        CancelTeammateButton->SetLoadingAnimationVisible(false);
    }
    WaitingForTeammateArea->SetActive(ChatCache::LocalPlayerIsWaitingForTeammate);
}

void HomeUIHeader::UpdateXP() {
    // The exchange stores the current XP and hands back the previous one, so each change is
    // announced once. The bar does not move yet: its target changes when an icon lands.
    if (std::exchange(m_lastXP, LocalPlayer().XP) != LocalPlayer().XP) {
        HomeUI::Instance->OnXPChanged();
    }
    if (s_displayProgressToNextLevel != s_targetProgressToNextLevel) {
        s_displayProgressToNextLevel = engine::Glide(s_displayProgressToNextLevel, s_targetProgressToNextLevel,
                                                     m_levelSpeed, kXPBarSeconds, kXPBarSnap);
        SetProgressToNextLevel(s_displayProgressToNextLevel);
    }
}

// The bar consists of two halves that fill one after the other. At 0.75 the first gets 1.5, cut to
// 1, and the second 0.5; at 0.3 the first gets 0.6 and the second, below zero, stays empty.
void HomeUIHeader::SetProgressToNextLevel(float t) {
    ProgressToNextLevel.at(0)->FillAmount = engine::Clamp01(2 * t);
    ProgressToNextLevel.at(1)->FillAmount = engine::Clamp01(2 * t - 1);
}

void HomeUIHeader::OnXPAnimatedElementLanded() {
    // The target is read from the player's current XP and not summed up per icon, so the first
    // landing already sets the final value and later ones repeat it.
    s_targetProgressToNextLevel = ProgressThroughXPLevel();
}

void HomeUIHeader::OnCurrencyElementLanded(bool isCrystals, int32_t amount) {
    // The counter has to hear of each landing, since it counts the icons still on their way.
    if (isCrystals) {
        m_crystals.OnElementLanded(amount);
        PlayCrystalsPulseAnimation();
    } else {
        m_credits.OnElementLanded(amount);
        PlayCreditsPulseAnimation();
    }
}

void HomeUIHeader::PlayCrystalsPulseAnimation() {
    Pulse(CrystalsGlow);
}

void HomeUIHeader::PlayCreditsPulseAnimation() {
    Pulse(CreditsGlow);
}

void HomeUIHeader::OnLocalPlayerRefreshed() {
    // On the first refresh after InitializeDisplay, the bar goes straight to the player's
    // progress. Later refreshes leave both values alone, so they neither cut a glide short nor run
    // ahead of the icons.
    if (s_displayProgressToNextLevel == kNotShownYet) {
        s_displayProgressToNextLevel = s_targetProgressToNextLevel = ProgressThroughXPLevel();
    }
    // UpdateXP draws the bar only while it moves, so a new header has to be given the present
    // value here.
    SetProgressToNextLevel(s_displayProgressToNextLevel);

    const LogicHumanPlayer& player = LocalPlayer();
    for (const auto& node : ToShowWhenPlayerNameSet) {
        node->SetActive(player.NameSet);
    }
    PlayerName->SetText(player.Name);
    LocalPlayerBadge->RefreshFromLocalPlayer(ColoredWithPortrait);
    InfluenceNumber->SetText(ShellUtils::FormatPriceForDisplay(player.InfluencePoints()));

    // Zone and ranked progress exclude each other, and just the visible one is filled in.
    const bool isRanked = player.HasUnlockedRankedMatches();
    ZoneProgressionArea->SetActive(!isRanked);
    RankedProgressionArea->SetActive(isRanked);
    if (isRanked) {
        RankedInfluenceAmount->SetText(std::to_string(player.InfluencePoints()));
        RankedSeasonEndText->SetText({});
    } else {
        // The player's zone counts from 0, while the indicator, like the hangar, counts from 1.
        SetPlayerZone(player.CurrentZoneZeroBased + 1);
    }
}

void HomeUIHeader::SetPlayerZone(int oneBasedZone) {
    ZoneInfo->SetPlayerZone(true, oneBasedZone);

    const int32_t influence = LocalPlayer().InfluencePoints();
    const int32_t claimedIdx = LocalPlayer().InfluenceRewardClaimed;
    // InfluenceRewardClaimed is the row of the last reward taken, so the row after it holds the
    // next one. Either can be null: the first when no such row has been claimed, the second when
    // no reward is left.
    const LogicZoneProgressionData* claimed = Tables().m_lstZoneProgression.Find(claimedIdx);
    const LogicZoneProgressionData* next = Tables().m_lstZoneProgression.Find(claimedIdx + 1);
    // Reaching the amount exactly is enough to collect the reward.
    const bool canCollect = next && influence >= next->InfluenceAmount;
    ZoneRewardReadyIndicator->SetActive(canCollect);
    NextReward->SetActive(next != nullptr);
    if (next) {
        // The bar runs from the claimed reward to the next. With those at 100 and 300, an
        // influence of 150 fills a quarter of it, while the text beside it gives the full numbers,
        // "150 / 300". Before the first claim it runs from 0.
        const auto base = static_cast<float>(claimed ? claimed->InfluenceAmount : 0);
        ZoneProgressFillbar->SetFillAmount(
            engine::InverseLerp(base, static_cast<float>(next->InfluenceAmount), static_cast<float>(influence)));
        ZoneProgressInfluenceText->SetText(fmt::format("{} / {}", influence, next->InfluenceAmount));
        NextReward->SetReward(next->Reward);
        NextReward->SetCanCollect(canCollect);
    }
}

void HomeUIHeader::OnScreenOrientationChanged() {
    const bool isLandscape = engine::Screen::IsLandscape();
    // This and the listed graphics are enabled in portrait only. Both directions are set, so the
    // method can be called again after every turn of the screen.
    ContentTarget->SetEnabled(!isLandscape);
    for (const auto& graphic : HideOnLandscape) {
        graphic->SetEnabled(!isLandscape);
    }
    if (isLandscape) {
        LayOutForLandscape();
    } else {
        LayOutForPortrait();
    }
}

void HomeUIHeader::LayOutForLandscape() {
    PlaceAt(*LeftArea, {0, 1}, {GameUI::Instance->SafeAreaOffsetLeft, LeftArea->Y()});
    // Only the width is special to landscape. The height comes from the saved portrait layout and
    // not from the current size, so repeated calls give the same result.
    LeftArea->SetSizeDelta({LeftAreaWidthInLandscape, LeftPanel.SizeDelta.y});
    // This panel hangs on the right edge, so its offset is negative to move it inwards, away from
    // the part of the screen that must stay free.
    PlaceAt(*RightArea, {1, 1}, {-GameUI::Instance->SafeAreaOffsetRight, RightArea->Y()});
    RightArea->SetSizeDelta({RightAreaWidthInLandscape, RightPanel.SizeDelta.y});
    PlaceAt(*CreditsArea, {1, 0}, CreditsPos_Landscape);
    PlaceAt(*CrystalsArea, {1, 0}, CrystalPos_Landscape);
}

void HomeUIHeader::LayOutForPortrait() {
    // The side panels return to what OnCreated saved. The currency areas were not saved and have a
    // fixed position for each orientation.
    LeftPanel.RestoreTo(*LeftArea);
    RightPanel.RestoreTo(*RightArea);
    PlaceAt(*CreditsArea, {0, 1}, CreditsPos_Portrait);
    PlaceAt(*CrystalsArea, {0, 1}, CrystalPos_Portrait);
}

void HomeUIHeader::OnMatchmakingUpdated(const LogicMessageMatchmakingStatusUpdate& m) {
    PageCombat& page = *HomeUI::Instance->CombatPage;
    if (!page.Hangar()) {
        // This is the home screen's first frame. The page takes the status up when it has built the hangar.
        HomeUI::PendingMMMessage = std::make_shared<LogicMessageMatchmakingStatusUpdate>(m);
        return;
    }

    GameUI::Instance->CloseAllPopups();
    MatchmakingActive = m.IsInMatchmaking;
    MatchmakingIndicator->SetActive(MatchmakingActive);
    HideDuringMatchmaking->SetActive(!MatchmakingActive);
    // The player may wait for a match without touching the screen, which must not go dark
    // meanwhile. It may sleep again once matchmaking ends.
    engine::Engine::Current().GetWindow().KeepAwake(MatchmakingActive);
    // Each status ends the loading animation of the button that asked for it: the start button's
    // when matchmaking begins, the cancel button's when it is over.
    if (MatchmakingActive) {
        ShowMatchmaking(m);
        page.StartBattleButton->SetLoadingAnimationVisible(false);
    } else {
        MatchmakingIndicator->CancelMatchmakingButton->SetLoadingAnimationVisible(false);
    }
    page.StartBattleButton->SetActive(!MatchmakingActive);
    // This hides the home screen as well, and so comes after ShowMatchmaking has switched the
    // page.
    page.Hangar()->SetHyperspaceVisible(MatchmakingActive);
}

void HomeUIHeader::ShowMatchmaking(const LogicMessageMatchmakingStatusUpdate& m) {
    // The hangar shows the ship on the combat page alone, so that page must be selected for the
    // ship to be seen rising.
    HomeUI::Instance->OnPageClicked(HomeUI::kCombatPage);
    MatchmakingIndicator->SetMatchmakingMessage(m);
    // A match can be sought alone. Badge and name are filled in only when the status names a
    // teammate.
    MMTeammateArea->SetActive(m.Teammate.has_value());
    if (m.Teammate) {
        MMTeammateBadge->RefreshFromPlayerInfo(*m.Teammate);
        MMTeammateName->SetText(m.Teammate->PlayerName);
    }
}

void HomeUIHeader::OnCrystalsClicked() {
    ToggleCurrencyPopup(m_crystalPopup, CrystalPopupPrefab, *CrystalPopupRoot, false);
}

void HomeUIHeader::OnCreditsClicked() {
    ToggleCurrencyPopup(m_creditPopup, CreditPopupPrefab, *CreditPopupRoot, true);
}

// The handle is a reference to the caller's own member. That is how the next press finds the open
// popup and closes it, where it would otherwise open a second one.
void HomeUIHeader::ToggleCurrencyPopup(engine::Handle<PopupBase>& popup, const engine::Template& prefab,
                                       engine::Node& root, bool isCredits) {
    if (popup) {
        return popup->ClosePopup();
    }
    popup = engine::Instantiate<PopupBase>(prefab);
    // The popup's own button leads on to the resources page, and the captured flag makes it scroll
    // to the currency whose popup this is.
    popup->CustomAction = Bind([this, isCredits] { OnAddResourcesPressed(isCredits); });
    GameUI::Instance->AddPopup(*popup, &root);
}

void HomeUIHeader::OnAddResourcesPressed(bool isCredits) {
    // The page is brought up first, and then scrolled to the section for the currency.
    HomeUI::Instance->OnPageClicked(HomeUI::kResourcesPage);
    if (isCredits) {
        HomeUI::Instance->ResourcesPage->ScrollToAddCredits();
    } else {
        HomeUI::Instance->ResourcesPage->ScrollToAddCrystals();
    }
}

void HomeUIHeader::OnPlayerNamePressed() {
    // As with the currency popups, a second press closes the menu.
    if (m_playerMenu) {
        return m_playerMenu->ClosePopup();
    }
    m_playerMenu = engine::Instantiate<PopupBase>(PlayerMenuPopupPrefab);
    GameUI::Instance->AddPopup(*m_playerMenu, PlayerMenuRoot);
}

void HomeUIHeader::OnZoneClicked() {
    GameUI::Instance->CreateDialog(Loc("TID_INFLUENCE_PROGRESSION_TITLE"),
                                   *engine::Instantiate<DialogContent>(UIAssets::ZoneProgressionScreen));
}

void HomeUIHeader::OnRankedProgressionClicked() {
    GameUI::Instance->ShowLeaderboardsDialog(0);
}

void HomeUIHeader::OnCancelMatchmakingPressed() {
    SendToServer(LogicMessageCancelMatchmaking());
    // The animation runs until OnMatchmakingUpdated hears that matchmaking is over. Nothing else
    // changes on the press, since the server may still find a match first.
    MatchmakingIndicator->CancelMatchmakingButton->SetLoadingAnimationVisible(true);
}

void HomeUIHeader::OnCancelWaitForTeammateClicked() {
    // The animation is not stopped by an answer. UpdateWaitingForTeammate clears it the next time
    // that the area appears.
    CancelTeammateButton->SetLoadingAnimationVisible(true);
    SendToServer(LogicMessageCancelAskForAllianceTeammate());
}

void HomeUIHeader::DBG_OnStartMatchNowClicked() {
    // Unlike the two cancel requests, this goes out as a client command and not as a message of
    // its own.
    ClientApplication::Instance->SendClientCommand(std::make_shared<LogicCommandDebugCommand>(
        LogicCommandDebugCommand::DebugCommandType::MATCHMAKING_Force_Start_Match));
}
