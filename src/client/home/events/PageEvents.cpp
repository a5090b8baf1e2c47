/*
 * Runs the events page's links, dialogs and level lock. On start it decides which link buttons to
 * show, then sets the lock; OnLocalPlayerRefreshed sets the lock again whenever it is called,
 * while the buttons keep their first state. The click handlers load the links anew and do not use
 * what ShowLinks saw.
 */
#include "client/home/events/PageEvents.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/LeaderboardMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/HomeUI.h"
#include "client/home/HomeUINavFooter.h"
#include "client/home/events/NewsDialog.h"
#include "client/shell/Shortcuts.h"
#include "client/shell/settings/WebLinks.h"
#include "client/ui/GameUI.h"
#include "engine/Prelude.h"
#include "engine/platform/System.h"

ENGINE_COMPONENT(PageEvents, NewsDialogPrefab, EventItemPrefab, LiveEventsRoot, NoLiveEventsIndicator, PageLockedObject,
                 PageLockedText, ChannelsArea, ChatButton, NewsletterButton, DownloadButton, OnNewsClicked,
                 OnLeaderboardsClicked, OnDiscordClicked, OnNewsletterClicked);

void PageEvents::OnStarted() {
    Instance = this;
    ShowLinks();
    OnLocalPlayerRefreshed();
}

void PageEvents::ShowLinks() {
    const WebLinks links = WebLinks::Load();
    ChatButton->SetActive(!links.Discord.empty());
    NewsletterButton->SetActive(!links.Newsletter.empty());
    // The area goes when both of its buttons are hidden. Their state is read back here, so they
    // must be set first.
    ChannelsArea->SetActive(ChatButton->IsActive() || NewsletterButton->IsActive());
    DownloadButton->SetActive(!links.Velkoris.empty());
}

void PageEvents::OnLocalPlayerRefreshed() {
    const int32_t unlockLevel = Tables().Globals.EventPageUnlockLvl;
    // Reaching the unlock level is enough: if it is 5, a player of level 4 finds the page locked
    // and one of level 5 finds it open.
    const bool isLocked = LogicHumanPlayer::GetOneBasedXPLevel(LocalPlayer().XP) < unlockLevel;
    PageLockedObject->SetActive(isLocked);
    PageLockedText->SetText(Loc("TID_EVENTS_LOCKED", unlockLevel));
    // The footer's entry must agree with the cover on the page. The home screen and its footer
    // have to exist before this runs.
    HomeUI::Instance->Footer->SetPageLocked(HomeUI::kEventsPage, isLocked);
}

void PageEvents::OnNewsClicked() {
    GameUI::Instance->CreateDialog(Loc("TID_NEWS_TITLE"), *engine::Instantiate<NewsDialog>(NewsDialogPrefab));
}

void PageEvents::OnLeaderboardsClicked() {
    GameUI::Instance->ShowLeaderboardsDialog(LogicMessageAskForLeaderboards::kModePlayers);
}

void PageEvents::OnDiscordClicked() {
    engine::System::OpenLink(WebLinks::Load().Discord);
}

void PageEvents::OnNewsletterClicked() {
    engine::System::OpenLink(WebLinks::Load().Newsletter);
}
