/*
 * Drives the corporation pages of the home screen through a simulated client and checks both what
 * the screen shows and what the player's data and the chat cache hold. Input goes in as taps,
 * typing and drags on Client, while a second player acts by sending requests straight to the
 * server. Settling or running the client then lets the outcome reach the singletons that the
 * assertions read. A test first starts the client, then founds or joins a corporation, then opens
 * the page, since the later steps read what the earlier ones set up.
 */
#include <gmock/gmock.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/commands/LogicReplay.h"
#include "Logic/messages/AllianceMessages.h"
#include "Logic/messages/ChatMessages.h"
#include "Logic/messages/MatchMessages.h"
#include "client/home/HomeUI.h"
#include "client/home/HomeUINavFooter.h"
#include "client/home/corporation/AllianceInfoDialog.h"
#include "client/home/corporation/AllianceItem.h"
#include "client/home/corporation/AllianceMemberItem.h"
#include "client/home/corporation/PageCorporations.h"
#include "client/home/corporation/SearchAlliances.h"
#include "client/home/corporation/SelectRegionDialog.h"
#include "client/home/corporation/chat/ChatCache.h"
#include "client/home/corporation/chat/CorporationChat.h"
#include "client/home/corporation/chat/Reactions.h"
#include "client/home/corporation/chat/StreamEntries.h"
#include "client/home/corporation/settings/CreateOrEditAlliancePage.h"
#include "client/home/corporation/settings/EditBadgePage.h"
#include "client/home/hangar/HomeUI3DWorld.h"
#include "client/home/header/HomeUIHeader.h"
#include "client/shell/Game.h"
#include "client/ui/Fader.h"
#include "client/ui/GameUI.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/popups/ActionsPopup.h"
#include "client/ui/scroll/GameScrollArea.h"
#include "client/ui/scroll/ScrollRectNested.h"
#include "client/ui/widgets/GameButton.h"
#include "client/ui/widgets/GameInputField.h"
#include "client_lib/ClientApplication.h"
#include "engine/Prelude.h"
#include "support/client/TestClient.h"
#include "support/network/Requests.h"

namespace {

class Corporation : public testing::Test {
protected:
    // Picks the footer button by its index, so the order of the buttons under the footer has to
    // match the page constants, and the home UI has to be loaded. The settle at the end means that
    // callers can look for widgets of the page at once.
    void OpenPage() {
        Client.Tap(
            HomeUI::Instance->Footer->GetNode().GetAllInChildren<engine::Button>().at(HomeUI::kCorporationsPage));
        Client.Settle();
    }

    // Unlike OpenPage this does not settle, so a caller that needs the page fully out of sight
    // settles or lets time run before it checks anything.
    void LeavePage() {
        Client.Tap(HomeUI::Instance->Footer->GetNode().GetAllInChildren<engine::Button>().at(HomeUI::kCombatPage));
    }

    /// A member's chat, opened over that many lines of the other member's and scrolled to its end.
    engine::Handle<GameScrollArea> OpenChatOf(int lines) {
        // The lines are posted before the page is opened, so the chat meets them as an existing
        // stream and does not receive them one by one.
        StartAsMember();
        for (int i = 0; i < lines; ++i) {
            OtherSays("Line " + std::to_string(i));
        }
        OpenPage();
        const auto list = CorporationChat::Instance->ChatArea;
        // Puts the caller beside the newest line. Nothing settles after the scroll, so callers run
        // the client themselves before they measure.
        list->ScrollToBottom(0);
        return list;
    }

    void TapText(const std::string& text) {
        Client.TapText(text);
        Client.Settle();
    }

    // Presses OK on the last dialog in the layer, which is the one meant when a dialog has opened
    // over another. At least one dialog has to be open.
    void Confirm() {
        Client.TapAndSettle(GameUI::Instance->GetDialogLayer().GetAllInChildren<DialogFrame>().back()->OKButton);
    }

    // The tap gives the field the keyboard and the text goes wherever the keyboard is, so a later
    // Client.Type without a tap carries on in the same field.
    void TypeInto(const char* field, const std::string& text) {
        Client.Tap(field);
        Client.Type(text);
    }

    /// Starts at home, with another player who leads "Void Runners".
    void StartBesideCorporation(AllianceJoinType joinType) {
        Client.StartAtHome();
        FoundVoidRunners(joinType);
    }

    // Needs a started client. It stands apart from StartBesideCorporation so that a test can look
    // at the page before the corporation exists. Afterwards Other is the leader, whose rights the
    // tests use to answer, promote and kick.
    void FoundVoidRunners(AllianceJoinType joinType) {
        Other = Client.AddOtherPlayer("Korrin");
        LogicAllianceHeader header;
        header.m_allianceName = "Void Runners";
        Other->Request(
            LogicMessageCreateAlliance(header, "We fly at dawn.", joinType, 1, 0, InactivityToleranceType::Tolerate7d));
    }

    // The corporation is open to all because Join then takes effect at once. With ApplyToJoin the
    // same request would leave the player outside until an officer answers, unless he was invited
    // first.
    void StartAsMember() {
        StartBesideCorporation(AllianceJoinType::OpenToAll);
        Join();
    }

    // Reads the id from Other, who must already be in a corporation, and sends the request without
    // going through the page.
    void Join() {
        LogicMessageJoinAlliance join;
        join.AllianceId = Other->Player().AllianceId;
        Client.Request(join);
    }

    /// A second apart on the server's clock, since a member who posts faster is soon told to wait.
    void OtherSays(const std::string& text) {
        Client.Server.Advance(std::chrono::seconds(1));
        // Nothing settles after the request, so a test that wants the line on the screen settles
        // or opens the page next.
        LogicMessageSendAllianceChatLine line;
        line.m_chatLine = text;
        Other->Request(line);
    }

    // Searches from the back, so the entry cached last wins, which after a reaction can be an
    // older line in its new version. The result is a copy that a test can alter and cache as a new
    // entry. With no match it throws, so the test fails there and does not read past the end.
    static LogicStreamEntry Newest(StreamEntryType type) {
        const auto& entries = ChatCache::AllChats;
        const auto found = std::ranges::find(entries.rbegin(), entries.rend(), type, &LogicStreamEntry::EntryType);
        return found != entries.rend() ? *found : throw std::runtime_error("No such entry in the stream");
    }

    TestClient Client;
    std::unique_ptr<ProtocolPlayer> Other;
};

// One long run in which each stage needs the one before: a corporation to apply to, an applicant
// to admit, a member to chat with, promote and finally kick.
TEST_F(Corporation, ALeaderFoundsItAdmitsChatsPromotesEditsAndKicks) {
    Client.StartAtHome();
    OpenPage();
    Client.TapAndSettle("createTab");
    // The name field is still empty here, so the press must bring up the message about the name
    // and found nothing.
    Client.TapAndSettle("outside/create");
    EXPECT_TRUE(Client.Shows(Loc("TID_HUD_CORP_NAME_TOO_SHORT")));

    TypeInto("nameInput", "Star Wardens");
    TypeInto("descriptionInput", "Hold the line.");
    Client.TapAndSettle("joinType");
    Client.TapAndSettle("emblem");
    // The symbol has to be one other than the default badge's, or the comparison after founding
    // could not tell a saved choice from an ignored one.
    Client.TapAndSettle(EditBadgePage::Instance->SymbolsContainer->Container->Child(3));
    Client.TapAndSettle(EditBadgePage::Instance->Color2Container->Child(2));
    Client.CheckScreenBothWays("corp_badge");
    Confirm();
    Client.CheckScreenBothWays("corp_create");
    // Read right before the founding press, so that the difference afterwards is the creation cost
    // and nothing else.
    const int32_t credits = LocalPlayer().StoredCredits();
    Client.TapAndSettle("outside/create");
    EXPECT_EQ(LocalPlayer().AllianceName, "Star Wardens");
    EXPECT_NE(LocalPlayer().AllianceBadge.SymbolIdx, LogicBadge::GetDefaultBadge().SymbolIdx);
    EXPECT_EQ(LocalPlayer().StoredCredits(), credits - Tables().Globals.CorporationCreationCost);

    // In this test Korrin founds nothing but applies. He is no member until the leader taps
    // accept, so the first OtherSays has to come after that.
    Other = Client.AddOtherPlayer("Korrin");
    LogicMessageJoinAlliance join;
    join.AllianceId = LocalPlayer().AllianceId;
    Other->Request(join);
    Client.Settle();
    Client.CheckScreen("corp_join_request");
    Client.TapAndSettle("accept");
    EXPECT_TRUE(Client.Shows(Loc("TID_CHAT_REQUEST_ACCEPT", TestClient::kPlayerName)));

    // A player's text must appear exactly as written. The colour tag has to stay visible as
    // characters, which is why the label is checked for the full string and for rich text being
    // off.
    const std::string tagged = "Привет <color=#ff0000>командир";
    OtherSays(tagged);
    // The two blanks at either end must be gone from the cached line, while the blank inside
    // stays.
    TypeInto("chatInput", "  Γεια σου, Korrin  ");
    Client.TapAndSettle("send");
    EXPECT_EQ(Newest(StreamEntryType::ChatLine).entryLine, "Γεια σου, Korrin");
    // Two chat lines are in the stream by now. The comparison with the tagged text makes sure that
    // this is Korrin's, which the reactions below are meant for.
    const auto line = Client.Find<StreamEntryChatLine>().ChatLineText;
    EXPECT_EQ(line->Value, tagged);
    EXPECT_FALSE(line->RichText);

    // The same reaction is pressed three times and works as a switch: the first press adds it, the
    // second takes it back, the third adds it again. The count therefore runs 1, 0, 1, and the
    // screen check after the loop has a reaction to show. Newest finds Korrin's line although the
    // leader wrote later, because a line that changes is cached anew.
    for (const size_t reactions : {1, 0, 1}) {
        Client.TapAndSettle(line);
        Client.CheckScreen("corp_reactions");
        Client.TapAndSettle(Client.Find<ReactionsButtons>().GetNode().Child(1));
        EXPECT_EQ(Newest(StreamEntryType::ChatLine).Reactions.size(), reactions);
    }
    Client.CheckScreenBothWays("corp_chat");

    Client.TapAndSettle("details");
    // Child 1 has to be Korrin's row, since the promotion made from it, and the kick further down,
    // are expected to change Other.
    Client.TapAndSettle(AllianceInfoDialog::Instance->MembersListAreaContainer->Child(1));
    Client.CheckScreenBothWays("corp_members");
    Client.Tap(AllianceInfoDialog::Instance->MembersListAreaContainer->Child(1));
    Client.Settle();
    TapText(Loc("TID_PLAYER_DETAILS_PROMOTE"));
    // Other has no screen and is not brought up to date by Client. Without the sync his role would
    // be read as it was before the promotion.
    Other->Sync();
    EXPECT_EQ(Other->Player().AllianceRole, AllianceMemberRole::Elder);

    // Edit waits for the record that it would change.
    GameUI::Instance->ShowAllianceInfoDialog(LocalPlayer().AllianceId);
    // Called directly and before any settle, so the press arrives while the dialog has no record
    // yet. The count of zero after settling shows that such a press is dropped and not carried out
    // late, once the record is there.
    AllianceInfoDialog::Instance->OnEditButtonPreseed();
    Client.Settle();
    EXPECT_EQ(Client.CountOf<EditAllianceDialog>(), 0u);
    Client.TapAndSettle("actions/edit");
    Client.TapAndSettle("form/tolerance");
    Client.CheckScreenBothWays("corp_edit");
    Client.TapAndSettle("save");
    // A changed tolerance is not saved straight away: the warning comes first and the save goes
    // through on its OK. That also closes the details, so they have to be opened again to see the
    // result.
    EXPECT_TRUE(Client.Shows(Loc("TID_INACTIVITY_RESET_WARNING")));
    Confirm();
    EXPECT_FALSE(AllianceInfoDialog::Instance);

    Client.TapAndSettle("details");
    // The reopened dialog shows the value that was saved, 30 after the single tap on the tolerance
    // in the form.
    EXPECT_TRUE(Client.Shows(Loc("TID_INACTIVITY_TOLERANCE_DESCR", 30)));
    Client.TapAndSettle(AllianceInfoDialog::Instance->MembersListAreaContainer->Child(1));
    TapText(Loc("TID_PLAYER_DETAILS_KICK"));
    Confirm();
    Other->Sync();
    // An id of 0 stands for being in no corporation, here and in the other tests.
    EXPECT_EQ(Other->Player().AllianceId, 0);
    EXPECT_TRUE(Client.Shows(Loc("TID_CHAT_ENTRY_KICK", "Korrin", TestClient::kPlayerName)));
}

// The outsider's side: browse by region, search by name, read the details, apply, be accepted and
// leave again. Void Runners takes applications, so joining needs Other's answer in the middle.
TEST_F(Corporation, APlayerFindsOneAsksToJoinAndLeaves) {
    StartBesideCorporation(AllianceJoinType::ApplyToJoin);
    Client.EditPlayer([](auto&) {});
    OpenPage();
    Client.CheckScreenBothWays("corp_recommended");
    Client.TapAndSettle("regionTab");
    Client.TapAndSettle("region");
    Client.CheckScreenBothWays("corp_regions");
    TapText(Tables().m_lstRegions[1].Name);
    EXPECT_TRUE(Client.Shows("Void Runners"));

    Client.TapAndSettle("findTab");
    // Blanks alone are no search term, so the button stays off. The next text is typed on in the
    // same field without another tap, and the button then takes a press.
    TypeInto("searchTerm", "  ");
    EXPECT_FALSE(Client.Find<engine::Button>("search").Interactable);
    Client.Type("nobody");
    Client.TapAndSettle("search");
    EXPECT_TRUE(Client.Shows(Loc("TID_CORP_NO_RESULTS")));
    Client.TapAndSettle("cancelSearch");
    // The lower-case beginning of the name has to be enough to find "Void Runners", so the search
    // minds neither case nor the missing rest.
    TypeInto("searchTerm", "void");
    Client.TapAndSettle("search");
    TapText("Void Runners");
    Client.CheckScreenBothWays("corp_details");

    // Stands for an answer about another corporation that arrives while these details are open.
    // Its id, 999, is not the one the dialog was opened for, so it must change nothing on the
    // screen.
    LogicAlliance stranger;
    stranger.m_header = LogicAllianceHeader{.m_allianceId = 999, .m_allianceName = "Somebody Else"};
    AllianceInfoDialog::Instance->OnAllianceDataReceived(stranger);
    EXPECT_FALSE(Client.Shows("Somebody Else"));

    // What another player's client may have made up reads as the defaults.
    LogicAlliance madeUp;
    // The id has to be the real one, or the record would be dropped like the stranger's and the
    // fallbacks would go untested. Region 999 has no row and is shown as row 0, while a tolerance
    // of 200 is no known value and hides its label.
    madeUp.m_header = LogicAllianceHeader{
        .m_allianceId = Other->Player().AllianceId, .m_allianceName = "Made Up", .m_badge = {200, 200, 200, 200}};
    madeUp.InactivityTolerance = InactivityToleranceType{200};
    madeUp.AllianceRegion = 999;
    AllianceInfoDialog::Instance->OnAllianceDataReceived(madeUp);
    Client.Settle();
    EXPECT_TRUE(Client.Shows("Made Up"));
    EXPECT_TRUE(Client.Shows(Tables().m_lstRegions[0].Name));
    EXPECT_FALSE(AllianceInfoDialog::Instance->InactivityTolerance->IsActive());
    Client.CheckScreen("corp_details_made_up");
    // Closed and opened again from the list, so that the join below does not start from the
    // made-up record.
    Client.TapAndSettle(AllianceInfoDialog::Instance->Frame->CloseButtonRoot);
    TapText("Void Runners");

    Client.TapAndSettle("join");
    // The press on join has merely filed a request, so the player still belongs nowhere.
    EXPECT_EQ(LocalPlayer().AllianceId, 0);
    LogicMessageRespondToAllianceJoinRequest answer;
    Other->Sync();
    // Takes the waiting chat messages until none is left and keeps the last entry's id of the
    // message taken last. If one ends with 7 and the next with 8, the answer goes to 8. An empty
    // message sets the id back to 0, so the request has to be in the final one.
    while (const auto entries = Other->Take<LogicMessageAllianceChatEntries>()) {
        answer.RequestID = entries->m_lstChatEntries.empty() ? 0 : entries->m_lstChatEntries.back().ID;
    }
    answer.Response = true;
    Other->Request(answer);
    Client.Settle();
    EXPECT_EQ(LocalPlayer().AllianceName, "Void Runners");

    Client.TapAndSettle("details");
    // A plain member gets no edit button. TryFind is used because here its absence is the expected
    // result.
    EXPECT_FALSE(Client.TryFind("actions/edit"));
    Client.TapAndSettle("leave");
    Confirm();
    EXPECT_EQ(LocalPlayer().AllianceId, 0);
    // Leaving has to empty the cache too, or the old corporation's chat would still be there for
    // the next one.
    EXPECT_THAT(ChatCache::AllChats, testing::IsEmpty());
}

TEST_F(Corporation, ASearchNeedsATermOrARegionAndAMemberOfAnotherOneSeesNoJoin) {
    StartBesideCorporation(AllianceJoinType::OpenToAll);
    OpenPage();
    // The search takes no text as long as a region of the table is chosen, and "any region" is no region.
    const engine::Button& search = Client.Find<engine::Button>("search");
    // The order matters: the real region comes second, so that there is a choice to keep when the
    // dialog is then closed without one.
    for (const auto& [row, allowed] :
         {std::pair{Loc("TID_CORP_REGION_ANY"), false}, std::pair{Tables().m_lstRegions[0].Name, true}}) {
        SearchAlliances::Instance->OnRegionButtonPressed();
        Client.Settle();
        TapText(row);
        EXPECT_EQ(search.Interactable, allowed) << row;
    }
    SearchAlliances::Instance->OnRegionButtonPressed();
    Client.Settle();
    Client.TapAndSettle(SelectRegionDialog::Instance->Frame->CloseButtonRoot);
    EXPECT_TRUE(search.Interactable) << "Closing the regions without a choice forgot the one before";

    // The player joins this second corporation, which makes Void Runners the foreign one. Its
    // founder is kept in a variable of his own because Other still leads Void Runners.
    const auto founder = Client.AddOtherPlayer("Senna");
    LogicAllianceHeader header;
    header.m_allianceName = "Dust Eaters";
    founder->Request(
        LogicMessageCreateAlliance(header, "", AllianceJoinType::OpenToAll, 0, 0, InactivityToleranceType::Tolerate3d));
    // The founder learns his corporation's id from the sync, and the join request needs it.
    founder->Sync();
    LogicMessageJoinAlliance join;
    join.AllianceId = founder->Player().AllianceId;
    Client.Request(join);

    struct Expected {
        int64_t allianceId;
        bool leave, actions, activityDots;
    };
    // The foreign corporation comes first and offers neither leaving nor actions nor activity
    // dots, while the player's own offers all three. Join stays hidden for both, for one because
    // he is a member elsewhere and for the other because he is already in it.
    for (const auto& [allianceId, leave, actions, activityDots] :
         {Expected{Other->Player().AllianceId, false, false, false},
          Expected{founder->Player().AllianceId, true, true, true}}) {
        GameUI::Instance->ShowAllianceInfoDialog(allianceId);
        Client.Settle();
        const auto& dialog = *AllianceInfoDialog::Instance;
        EXPECT_FALSE(dialog.JoinButton->IsActive()) << allianceId;
        EXPECT_FALSE(dialog.EditButton->IsActive() || dialog.SendMessageButton->IsActive()) << allianceId;
        EXPECT_EQ(dialog.LeaveAllianceButton->IsActive(), leave) << allianceId;
        EXPECT_EQ(dialog.ActionButtonsArea->IsActive(), actions) << allianceId;
        for (const auto& member : dialog.MembersListAreaContainer->GetAllInChildren<AllianceMemberItem>()) {
            EXPECT_EQ(member->ActivityIndicator->IsEnabled(), activityDots) << member->Name->Value;
        }
    }
}

// The suggestions include corporations founded after the login, and their details say what joining takes.
TEST_F(Corporation, SuggestionsFollowNewCorporationsAndSayWhatJoiningTakes) {
    Client.StartAtHome();
    OpenPage();
    // The empty list is the starting point: what appears later must come from opening the page
    // again, as both corporations are founded while the player is away from it.
    EXPECT_EQ(Client.CountOf<AllianceItem>(), 0u);
    LeavePage();
    FoundVoidRunners(AllianceJoinType::OpenToAll);
    const auto founder = Client.AddOtherPlayer("Senna");
    LogicAllianceHeader header;
    header.m_allianceName = "Dust Eaters";
    founder->Request(
        LogicMessageCreateAlliance(header, "", AllianceJoinType::ApplyToJoin, 0, 0, InactivityToleranceType::Any));
    // Looks the dialog up at each call, because it is closed and reopened between calls. With none
    // open it returns a text that fails the comparison, where following the pointer would crash.
    const auto joinLabel = []() -> std::string {
        return AllianceInfoDialog::Instance ? AllianceInfoDialog::Instance->JoinButton->Get<GameButton>()->Text->Value
                                            : "no dialog";
    };

    for (const glm::ivec2 size : {TestClient::kPortrait, TestClient::kLandscape}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        Client.Resize(size);
        OpenPage();
        // Open to all reads as joining, by application reads as asking. The two founders chose one
        // each.
        for (const auto& [name, key] :
             {std::pair{"Void Runners", "TID_CORP_JOIN"}, std::pair{"Dust Eaters", "TID_CORP_ASK_TO_JOIN"}}) {
            TapText(name);
            // An assertion that stops the test, since the close button below is reached through
            // the dialog.
            ASSERT_EQ(joinLabel(), Loc(key)) << name;
            Client.CheckScreen(std::string("corp_details_") + key);
            Client.TapAndSettle(AllianceInfoDialog::Instance->Frame->CloseButtonRoot);
        }
        LeavePage();
    }

    // The applicant hears the no, and is told to wait when he asks again.
    OpenPage();
    TapText("Dust Eaters");
    Client.TapAndSettle("join");
    founder->Sync();
    LogicMessageRespondToAllianceJoinRequest answer;
    while (const auto entries = founder->Take<LogicMessageAllianceChatEntries>()) {
        answer.RequestID = entries->m_lstChatEntries.empty() ? 0 : entries->m_lstChatEntries.back().ID;
    }
    // Response is left as it was constructed, which the message about the declined request shows
    // to be a no.
    founder->Request(answer);
    Client.Settle();
    EXPECT_TRUE(Client.Shows(Loc("TID_SERVER_JOIN_DECLINED", "Dust Eaters")));
    TapText("Dust Eaters");
    Client.TapAndSettle("join");
    EXPECT_TRUE(Client.Shows(Loc("TID_SERVER_JOIN_DECLINED_WAIT", 24)));

    // One who is invited joins at once, and the button says so.
    founder->Request(RequestOf<LogicMessageSendAllianceInvite>(LocalPlayer().Id()));
    // Dust Eaters still takes applications, so the change from asking to joining can come from
    // nothing but the invitation.
    TapText("Dust Eaters");
    EXPECT_EQ(joinLabel(), Loc("TID_CORP_JOIN"));
}

// A member who may not answer a request to join sees who asks, with no empty band where an officer has the buttons,
// and has them once he is promoted.
TEST_F(Corporation, AMemberWhoMayNotAnswerARequestSeesNoEmptyBand) {
    StartBesideCorporation(AllianceJoinType::ApplyToJoin);
    // The invitation has to come before Join. It lets the player in at once although the
    // corporation takes applications, and leaves it that way, so that Senna's own join becomes a
    // request to look at.
    Other->Request(RequestOf<LogicMessageSendAllianceInvite>(LocalPlayer().Id()));
    Join();
    const auto applicant = Client.AddOtherPlayer("Senna");
    applicant->Request(RequestOf<LogicMessageJoinAlliance>(LocalPlayer().AllianceId));
    OpenPage();
    // The same card is watched through the resizes, the promotion and the answer, so it has to be
    // updated in place.
    const auto& request = Client.Find<StreamEntryRequestJoin>();
    // Both measures are functions because the layout changes with the screen size and the card's
    // state, so a stored value would soon be out of date.
    const auto cardHeight = [&] { return request.PopupRoot->WorldRect().height; };
    const auto lineHeight = [&] { return request.SenderName->GetNode().WorldRect().height; };

    // Heights of the unanswered card, without buttons, pushed for portrait first and landscape
    // second.
    std::vector<float> openHeights;
    for (const glm::ivec2 size : {TestClient::kPortrait, TestClient::kLandscape}) {
        Client.Resize(size);
        Client.Settle();
        EXPECT_FALSE(request.AcceptRejectButtonsArea->IsActive());
        Client.CheckScreen("corp_join_request_member");
        openHeights.push_back(cardHeight());
    }
    // Promoted, he may answer it himself.
    Other->Request(RequestOf<LogicMessagePromoteOrDemoteAllianceMember>(LocalPlayer().Id(), true));
    Client.Settle();
    EXPECT_TRUE(request.AcceptRejectButtonsArea->IsActive());
    Client.TapAndSettle("reject");
    EXPECT_TRUE(Client.Shows(Loc("TID_CHAT_REQUEST_REJECT", TestClient::kPlayerName)));
    // Goes through the sizes in reverse, so that the back of the list belongs to the current one:
    // landscape is compared and popped first, then portrait is left. In the same order as above,
    // each size would be compared with the other's height.
    for (const glm::ivec2 size : {TestClient::kLandscape, TestClient::kPortrait}) {
        Client.Resize(size);
        Client.Settle();
        // The status takes a band of its own, and the open request took none.
        EXPECT_GT(cardHeight(), openHeights.back() + lineHeight()) << size.x;
        openHeights.pop_back();
    }
}

// The details of the player's own corporation follow whoever comes, goes or changes role while they are open, the
// player himself included.
TEST_F(Corporation, OpenDetailsFollowTheMembersAndTheirRoles) {
    StartAsMember();
    const auto newcomer = Client.AddOtherPlayer("Senna");
    // An empty optional means that nobody of that name is listed, which differs from a row that is
    // listed with whatever picture it has. That lets one comparison check both a role and a
    // departure.
    const auto roleShown = [](const std::string& name) -> std::optional<const engine::Picture*> {
        for (const auto& item :
             AllianceInfoDialog::Instance->MembersListAreaContainer->GetAllInChildren<AllianceMemberItem>()) {
            if (item->Name->Value == name) {
                return item->RoleImage->Picture;
            }
        }
        return std::nullopt;
    };
    // Moves the player one step up or down, with Other as the leader who may do so. Two steps up
    // lead from Member through Elder to CoLeader.
    const auto changeRole = [&](bool promote) {
        Other->Request(RequestOf<LogicMessagePromoteOrDemoteAllianceMember>(LocalPlayer().Id(), promote));
        Client.Settle();
    };
    using enum AllianceMemberRole;
    OpenPage();
    // Each round has to undo what it does, with two promotions, two demotions and Senna gone
    // again, because the second size starts from the same expectation of a plain member.
    for (const glm::ivec2 size : {TestClient::kPortrait, TestClient::kLandscape}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        Client.Resize(size);
        Client.TapAndSettle("details");
        // Taken once per round: all the changes below have to show in the dialog that is already
        // open, not in a fresh one.
        const auto& dialog = *AllianceInfoDialog::Instance;
        EXPECT_EQ(roleShown(TestClient::kPlayerName), AllianceMemberItem::GetAllianceRoleImage(Member));
        changeRole(true);
        EXPECT_EQ(roleShown(TestClient::kPlayerName), AllianceMemberItem::GetAllianceRoleImage(Elder));
        EXPECT_FALSE(dialog.EditButton->IsActive());
        changeRole(true);
        EXPECT_EQ(roleShown(TestClient::kPlayerName), AllianceMemberItem::GetAllianceRoleImage(CoLeader));
        EXPECT_TRUE(dialog.EditButton->IsActive()) << "A co-leader may edit";
        EXPECT_EQ(dialog.FadeGroup->Alpha, 1) << "The body fades in once";

        newcomer->Request(RequestOf<LogicMessageJoinAlliance>(LocalPlayer().AllianceId));
        Client.Settle();
        EXPECT_EQ(roleShown("Senna"), AllianceMemberItem::GetAllianceRoleImage(Member));
        // Not settled here because changeRole settles right after it, so the departure and the
        // role changes reach the open dialog close together.
        newcomer->Request(LogicMessageLeaveAlliance());
        changeRole(false);
        changeRole(false);
        EXPECT_EQ(roleShown("Senna"), std::nullopt);
        EXPECT_EQ(roleShown(TestClient::kPlayerName), AllianceMemberItem::GetAllianceRoleImage(Member));
        EXPECT_FALSE(dialog.EditButton->IsActive());
        Client.TapAndSettle(dialog.Frame->CloseButtonRoot);
    }
}

// Overfills the chat cache on purpose and checks that what must outlast it does: the wait for a
// teammate, the newest lines and the read mark.
TEST_F(Corporation, ABusyStreamKeepsItsLinesItsReadMarkAndTheTeammateRequest) {
    StartAsMember();
    Client.Request(LogicMessageAskForAllianceTeammate());
    EXPECT_TRUE(ChatCache::LocalPlayerIsWaitingForTeammate);
    // Each version of a line is cached, which pushes the request out while the server still has it.
    OtherSays("React to this");
    Client.Settle();
    LogicMessageSetChatReaction reaction;
    reaction.StreamEntryId = Newest(StreamEntryType::ChatLine).ID;
    // As many reactions as MAX_ITEMS, alternating between 0 and 1, each producing another version
    // of the one line. That is enough to crowd out the entries cached earlier.
    for (size_t i = 0; i < ChatCache::MAX_ITEMS; ++i) {
        reaction.Reaction = i % 2;
        Other->Request(reaction);
    }
    Client.Settle();
    Client.CheckScreen("corp_waiting");
    // The request is no longer among the cached entries, yet the header still has to offer the
    // cancelling and the server still has to accept it.
    Client.TapAndSettle(HomeUI::Instance->Header->CancelTeammateButton);
    EXPECT_FALSE(ChatCache::LocalPlayerIsWaitingForTeammate);

    // Five lines more than MAX_ITEMS, so the stream overflows with different lines this time. The
    // page has not been opened yet, and so the footer has to announce them.
    for (size_t i = 0; i < ChatCache::MAX_ITEMS + 5; ++i) {
        OtherSays("Line " + std::to_string(i));
    }
    Client.Settle();
    EXPECT_TRUE(HomeUI::Instance->Footer->CorporationsNotification->IsActive());

    OpenPage();
    const auto list = CorporationChat::Instance->ChatArea;
    const int64_t newestId = Newest(StreamEntryType::ChatLine).ID;
    // The line before the newest, which works because the lines were posted one after the other
    // and their ids follow on. A reaction to a line that is already listed has to change its item,
    // so the item count stays.
    reaction.StreamEntryId = newestId - 1;
    const int shown = list->ItemCount();
    Client.Request(reaction);
    EXPECT_EQ(list->ItemCount(), shown);

    list->ScrollToBottom(0);
    // The chat brings its read mark up to date at intervals, so the client runs a little longer
    // than one. The mark has to be the highest id, newestId, although the line below it was cached
    // later through the reaction.
    Client.Run(CorporationChat::UpdateInterval + 1);
    EXPECT_EQ(LocalPlayer().LastAllianceStreamEntrySeen, newestId);
    EXPECT_FALSE(CorporationChat::Instance->HasUnreadMessages());

    // This line has been cached in more than one version, so the count checks that the removal
    // took them all and not just the first match.
    ChatCache::RemoveEntry(reaction.StreamEntryId);
    EXPECT_EQ(std::ranges::count(ChatCache::AllChats, reaction.StreamEntryId, &LogicStreamEntry::ID), 0);
}

TEST_F(Corporation, TheNewestLineStaysInViewWhenTheScreenTurns) {
    const auto list = OpenChatOf(20);
    Client.Settle();
    // The distance left to scroll, 0 when the end of the list is in view. Both values change with
    // the layout, so it is worked out anew at each call.
    const auto offBottom = [&] { return list->GetMaxY() - list->GetScrollPosY(); };
    for (const glm::ivec2 size : {TestClient::kLandscape, TestClient::kPortrait}) {
        Client.Resize(size);
        Client.Settle();
        EXPECT_NEAR(offBottom(), 0, 1) << size.x;
    }

    // A reader who has scrolled up keeps reading where they were.
    list->ScrollTo(0, 0);
    Client.Settle();
    // Taken after the settle, so that the comparison after the turn is with a list at rest.
    const float top = list->GetScrollPosY();
    Client.Resize(TestClient::kLandscape);
    Client.Settle();
    EXPECT_EQ(list->GetScrollPosY(), top);
}

TEST_F(Corporation, TheNewestLineStaysInViewWhenAReactionMakesItTaller) {
    const auto list = OpenChatOf(20);
    Client.Settle();
    // The last item is the newest line. Its rectangle is measured at each call because the
    // reaction changes it.
    const auto newest = [&] { return list->Container->Child(list->ItemCount() - 1).WorldRect(); };
    // World y grows upwards, so Min().y is the lower edge. A line whose lower edge is below this
    // value is partly hidden under the input bar.
    const float bottom = list->GetNode().WorldRect().Min().y;
    const float before = newest().height;
    Client.TapAndSettle(list->Container->Child(list->ItemCount() - 1).Get<StreamEntryChatLine>()->ChatLineText);
    Client.TapAndSettle(Client.Find<ReactionsButtons>().GetNode().Child(0));
    // Without a taller line the next check would hold whether or not the list had followed.
    ASSERT_GT(newest().height, before);
    EXPECT_GE(newest().Min().y, bottom - 1) << "The reaction is under the input bar";

    // A reader who has scrolled up is not taken down by someone else's reaction.
    list->ScrollTo(0, 0);
    Client.Settle();
    LogicMessageSetChatReaction reaction;
    reaction.StreamEntryId = Newest(StreamEntryType::ChatLine).ID;
    reaction.Reaction = 1;
    Other->Request(reaction);
    Client.Settle();
    EXPECT_EQ(list->GetScrollPosY(), 0);
}

TEST_F(Corporation, TheFieldKeepsTheKeyboardAfterALineIsSent) {
    StartAsMember();
    OpenPage();
    const auto isTyping = [] { return CorporationChat::Instance->ChatInput->ChatInput->IsEditing(); };
    // The field is tapped this once. All the typing below depends on the keyboard having stayed
    // with it, so a line that goes missing is also a sign of lost focus.
    Client.Tap("chatInput");
    Client.Type("Ready");
    Client.PressKey(engine::Key::Return);
    Client.Settle();
    EXPECT_EQ(Newest(StreamEntryType::ChatLine).entryLine, "Ready");
    EXPECT_TRUE(isTyping()) << "after Return";

    Client.Type("Set");
    Client.TapAndSettle("send");
    EXPECT_EQ(Newest(StreamEntryType::ChatLine).entryLine, "Set");
    EXPECT_TRUE(isTyping()) << "after the send button";
    Client.Type("Go");
    Client.PressKey(engine::Key::Return);
    Client.Settle();
    EXPECT_EQ(Newest(StreamEntryType::ChatLine).entryLine, "Go");

    // A press elsewhere sends what was typed and takes the keyboard away.
    Client.Type("Wait");
    Client.TapAndSettle(CorporationChat::Instance->CorporationName);
    EXPECT_EQ(Newest(StreamEntryType::ChatLine).entryLine, "Wait");
    EXPECT_FALSE(isTyping());
}

TEST_F(Corporation, MarkingTheStreamReadMovesNoLineUnderTheFinger) {
    const auto list = OpenChatOf(12);
    // Long enough for the twelve lines to count as read, so that what is posted after leaving is
    // all that is new.
    Client.Run(CorporationChat::UpdateInterval + 1);
    LeavePage();
    OtherSays("Anyone up for a fight?");
    Other->Request(LogicMessageAskForAllianceTeammate());
    Client.Settle();

    OpenPage();
    ASSERT_TRUE(CorporationChat::Instance->HasUnreadMessages());
    // Near enough to the bottom for the unread lines to count as seen.
    list->ScrollTo(list->GetMaxY() - 100, 0);
    // One step and no settle, so that the position is taken while the new lines are still unread.
    // Once an update has marked them read, there would be no before to compare with.
    Client.Step();
    const auto join = Client.Find<StreamEntryRequestTeammate>().JoinButton;
    const engine::Vec2 aimedAt = Client.PointOf(join);
    Client.Run(CorporationChat::UpdateInterval + 1);
    EXPECT_FALSE(CorporationChat::Instance->HasUnreadMessages());
    EXPECT_NEAR(Client.PointOf(join).y, aimedAt.y, 1);

    // Out of sight, the separator's room goes too.
    LeavePage();
    // The page has to be really out of sight before it is opened again, as that is when the
    // separator's room may be taken away without anyone seeing the lines move.
    Client.Settle();
    OpenPage();
    EXPECT_NEAR(Client.PointOf(join).y, aimedAt.y, 1);
    // The separator and any spacer left in its place carry no StreamEntryBase, so a single item
    // without one means that room is still taken.
    for (const auto& item : list->Container->Children()) {
        EXPECT_TRUE(item->Get<StreamEntryBase>()) << "A line, and no empty room";
    }

    // Taps where Join was first seen. Had the lines shifted, the tap could land on the chat line
    // beside it and open that line's menu.
    Client.TapAt(aimedAt);
    Client.Settle();
    EXPECT_EQ(Client.CountOf<ActionsPopup>(), 0u);
}

// What came while the player was on another page is in view when he comes back, below the last line he read, and
// once it counts as read and is out of sight the separator takes no room. A replay he shared himself meanwhile is
// nothing new to him.
TEST_F(Corporation, WhatCameMeanwhileIsInViewOnComingBack) {
    const auto list = OpenChatOf(20);
    // A partial overlap is enough. Whether something can really be pressed is asked with CanTap
    // where it matters.
    const auto inView = [&list](const engine::Node& node) {
        return node.WorldRect().Overlaps(list->GetNode().WorldRect());
    };
    // Counts the active items that are no stream entry, such as a separator. Inactive ones are
    // left out because they take no room.
    const auto emptyRoom = [&list] {
        return std::ranges::count_if(list->Container->Children(), [](const auto& item) {
            return item->IsActive() && !item->template Get<StreamEntryBase>();
        });
    };
    // Throws with the missing text, so a failure names the line that was not found.
    const auto textNode = [this](const std::string& text) -> engine::Node& {
        const auto found = Client.TryFindText(text);
        return found ? found->GetNode() : throw std::runtime_error("Nothing reads " + text);
    };
    // With no more lines, two new entries come in. With 15 there are 17, counting the first line
    // and the teammate request, which puts much more below the separator and makes a plain scroll
    // to the end likelier to lose the first new line.
    const struct {
        glm::ivec2 size;
        int moreLines;
    } rounds[] = {{TestClient::kPortrait, 0},
                  {TestClient::kLandscape, 0},
                  {TestClient::kPortrait, 15},
                  {TestClient::kLandscape, 15}};
    for (const auto& round : rounds) {
        SCOPED_TRACE(testing::Message() << round.size.x << " with " << round.moreLines << " more lines");
        Client.Resize(round.size);
        // Made of the width and the number of lines, so each round looks for a text of its own and
        // cannot find the line of an earlier round.
        const std::string lastRead = "Read at " + std::to_string(round.size.x) + " " + std::to_string(round.moreLines);
        OtherSays(lastRead);
        list->ScrollToBottom(0);
        Client.Run(CorporationChat::UpdateInterval + 1);
        ASSERT_FALSE(CorporationChat::Instance->HasUnreadMessages());
        LeavePage();
        OtherSays("Anyone up for a fight?");
        for (int i = 0; i < round.moreLines; ++i) {
            OtherSays("More " + std::to_string(i));
        }
        Other->Request(LogicMessageAskForAllianceTeammate());
        Client.Settle();

        OpenPage();
        // A short run and no settle: the page has to be in place, but the new lines must not count
        // as read yet. The assertion below makes sure of that, since there is no separator to
        // check otherwise.
        Client.Run(0.5);
        ASSERT_TRUE(CorporationChat::Instance->HasUnreadMessages());
        const auto separator = Client.TryFindText(Loc("TID_CHAT_NEW_MESSAGES"));
        ASSERT_TRUE(separator);
        EXPECT_TRUE(inView(separator->GetNode())) << "The separator is out of sight";
        EXPECT_TRUE(Client.CanTap(textNode("Anyone up for a fight?"))) << "The first new line is out of sight";
        const engine::Node& readLine = textNode(lastRead);
        EXPECT_TRUE(inView(readLine)) << "The last line read is out of sight";
        // With y growing upwards, the greater value means that the line already read stands above
        // the separator.
        EXPECT_GT(readLine.WorldRect().y, separator->GetNode().WorldRect().y);

        // Read at the bottom: nothing moves, and no band is left where the separator was once it is out of sight.
        list->ScrollToBottom(0);
        // A few steps let the layout follow the scroll before Join's position is taken, or that
        // movement would be put down to the marking as read.
        Client.Step(3);
        const auto join = Client.Find<StreamEntryRequestTeammate>().JoinButton;
        const engine::Vec2 aimedAt = Client.PointOf(join);
        Client.Run(CorporationChat::UpdateInterval + 1);
        EXPECT_FALSE(CorporationChat::Instance->HasUnreadMessages());
        EXPECT_NEAR(Client.PointOf(join).y, aimedAt.y, 1);
        // Scrolling to the top takes the separator out of sight, which is when its room may go.
        list->ScrollTo(0, 0);
        Client.Step(2);
        EXPECT_EQ(emptyRoom(), 0);
        // Cancelled so that the next round has one open request and the search for its Join button
        // cannot hit the old one.
        Other->Request(LogicMessageCancelAskForAllianceTeammate());
    }

    LeavePage();
    // The player's own joining serves as the model because he is its sender, which the assertion
    // confirms. An id 10 above the newest chat line puts the copy past the read mark, so that it
    // being his own is what keeps it from counting as new.
    LogicStreamEntry shared = Newest(StreamEntryType::AllianceJoin);
    ASSERT_EQ(shared.sender->PlayerID, LocalPlayer().Id());
    shared.ID = Newest(StreamEntryType::ChatLine).ID + 10;
    shared.EntryType = StreamEntryType::AllianceShareReplay;
    shared.entryLine = "Look at this";
    ChatCache::AddChatLine(shared);
    Client.Settle();
    EXPECT_FALSE(HomeUI::Instance->Footer->CorporationsNotification->IsActive());
    OpenPage();
    EXPECT_FALSE(CorporationChat::Instance->HasUnreadMessages());
    EXPECT_TRUE(Client.CanTap("watch"));
}

// A visitor's earlier coming or going leaves the stream when he comes or goes again; the lines that the player reads
// further down stay where they are.
TEST_F(Corporation, AVisitorsEarlierEntryGoesWithoutMovingTheLinesInView) {
    StartAsMember();
    const auto visitor = Client.AddOtherPlayer("Senna");
    OpenPage();
    const auto list = CorporationChat::Instance->ChatArea;
    for (const glm::ivec2 size : {TestClient::kPortrait, TestClient::kLandscape}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        Client.Resize(size);
        // In the second round this is a return after leaving, which is when the first round's
        // entries about him have to go.
        visitor->Request(RequestOf<LogicMessageJoinAlliance>(Other->Player().AllianceId));
        const std::string round = std::to_string(size.x);
        for (int i = 0; i < 40; ++i) {
            OtherSays(round + " line " + std::to_string(i));
        }
        Client.Settle();
        // Up the list, where what comes at the bottom does not pull it down, and the visitor's coming is further up.
        const auto read = Client.TryFindText(round + " line 14");
        ASSERT_TRUE(read);
        // The text lies somewhere inside its card, while the list scrolls to whole items. The loop
        // climbs until the parent is the list's container, which leaves the item itself.
        const engine::Node* item = &read->GetNode();
        while (item->Parent() != &*list->Container) {
            item = item->Parent();
        }
        list->ScrollToItem(*item, 0, 0);
        Client.Run(1);
        ASSERT_TRUE(list->GetNode().WorldRect().Contains(read->GetNode().WorldRect().Center()));
        const auto coming = Client.TryFindText(Loc("TID_CHAT_ENTRY_JOIN", "Senna"));
        ASSERT_TRUE(coming);
        // The entry's lower edge has to be above the list's upper edge. If it were in view, its
        // removal would be allowed to move something and the test would prove nothing.
        ASSERT_GT(coming->GetNode().WorldRect().Min().y, list->GetNode().WorldRect().Max().y) << "Not above the view";
        const engine::Vec2 before = Client.PointOf(*read);

        // As a line that comes at the bottom moves nothing up here, neither does his going.
        OtherSays(round + " after");
        Client.Settle();
        EXPECT_NEAR(Client.PointOf(*read).y, before.y, 1) << "A new line moved the view";
        // His going adds an entry at the bottom and takes the earlier one out above the view. The
        // list has to make up for the lost height, or the lines being read would jump by it.
        visitor->Request(LogicMessageLeaveAlliance());
        Client.Settle();
        EXPECT_NEAR(Client.PointOf(*read).y, before.y, 1) << "The lines in view moved";
    }
}

// The line the player sent comes back while his finger holds the list further up: it is nothing new to him, and the
// list stays under the finger.
TEST_F(Corporation, TheLineThePlayerSentMovesNoLineUnderTheFinger) {
    const auto list = OpenChatOf(20);
    for (const glm::ivec2 size : {TestClient::kPortrait, TestClient::kLandscape}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        Client.Resize(size);
        list->ScrollToBottom(0);
        Client.Run(CorporationChat::UpdateInterval + 1);
        ASSERT_FALSE(CorporationChat::Instance->HasUnreadMessages());

        const engine::Vec2 middle = Client.PointOf(*list);
        // Pressed and moved in two steps without letting go, so that the list is in the middle of
        // a drag when the line arrives. The assertion on IsDragging guards against a press that
        // was not taken as one.
        Client.Press(middle);
        Client.MoveTo(middle + engine::Vec2(0, 60));
        Client.MoveTo(middle + engine::Vec2(0, 120));
        Client.Run(0.5);
        ASSERT_TRUE(CorporationChat::Instance->ScrollRect->IsDragging);
        const auto held = Client.TryFindText("Line 15");
        ASSERT_TRUE(held);
        const engine::Vec2 underFinger = Client.PointOf(*held);

        LogicMessageSendAllianceChatLine line;
        line.m_chatLine = "Sent at " + std::to_string(size.x);
        // Sent as a request because the pointer is busy holding the list, and tapping the input
        // field would end the drag.
        Client.Request(line);
        Client.Settle();
        Client.Run(1);
        EXPECT_NEAR(Client.PointOf(*held).y, underFinger.y, 1) << "The list moved under the finger";
        EXPECT_FALSE(CorporationChat::Instance->HasUnreadMessages()) << "The player's own line counts as new";
        // The line must not turn into an unread one after the drag ends either, so the check is
        // repeated once the list is free.
        Client.Release();
        Client.Run(1);
        EXPECT_FALSE(CorporationChat::Instance->HasUnreadMessages());
    }
}

TEST_F(Corporation, AMenuOverTheStreamClosesOnATapBesideIt) {
    StartAsMember();
    OtherSays("Hello there");
    OpenPage();
    const auto& line = Client.Find<StreamEntryChatLine>();
    Client.TapAndSettle(line.ChatLineText);
    ASSERT_EQ(Client.CountOf<ActionsPopup>(), 1u);

    // Beside someone else's card the row leaves a margin free.
    const engine::Rect row = line.GetNode().WorldRect();
    Client.TapAt({row.x + row.width - 20, row.y + row.height / 2});
    Client.Settle();
    EXPECT_EQ(Client.CountOf<ActionsPopup>(), 0u);

    Client.TapAndSettle(line.ChatLineText);
    EXPECT_EQ(Client.CountOf<ActionsPopup>(), 1u) << "The card opens it again";
    // The menu covers the card now, as it covers everything beside it.
    Client.TapAt(Client.PointOf(line.ChatLineText));
    Client.Settle();
    EXPECT_EQ(Client.CountOf<ActionsPopup>(), 0u) << "and a second tap on the card closes it";
}

// The press that closes a menu is used up: it neither joins a teammate's battle nor opens another line's menu.
TEST_F(Corporation, APressBesideAMenuClosesItAndPressesNothingElse) {
    StartAsMember();
    Other->Request(LogicMessageAskForAllianceTeammate());
    OtherSays("Hello there");
    OtherSays("Anyone?");
    OpenPage();
    // The list comes in the order of the stream, so lines[0] is "Hello there" and lines[1] is
    // "Anyone?". The menu is opened on the second, which leaves the first as another line to press
    // beside it.
    const auto lines = Client.Find<CorporationChat>().GetNode().GetAllInChildren<StreamEntryChatLine>();
    ASSERT_EQ(lines.size(), 2u);
    const auto join = Client.Find<StreamEntryRequestTeammate>().JoinButton->Get<engine::Button>();
    // Counts the clicks that reach the Join button, whatever else the button does with them.
    int joins = 0;
    join->OnClick.Add(join.Get(), [&joins] { ++joins; });

    // Both points are worked out before a menu is open. The first would join the battle and the
    // second would open another menu, so no join and no popup left means that the press did
    // nothing but close.
    for (const engine::Vec2 beside : {Client.PointOf(join), Client.PointOf(lines[0]->ChatLineText)}) {
        Client.TapAndSettle(lines[1]->ChatLineText);
        ASSERT_EQ(Client.CountOf<ActionsPopup>(), 1u);
        Client.TapAt(beside);
        Client.Settle();
        EXPECT_EQ(Client.CountOf<ActionsPopup>(), 0u);
        EXPECT_EQ(joins, 0);
    }
    // The counterpart to the zeros above: it shows that the listener does count a tap on that
    // point when no menu is in the way.
    Client.TapAt(Client.PointOf(join));
    EXPECT_EQ(joins, 1) << "Once the menu has gone, Join takes a tap";
}

TEST_F(Corporation, AnEntryIsStillFoundAfterAnOlderOneHasComeBack) {
    StartAsMember();
    OtherSays("Old");
    OtherSays("New");
    OpenPage();
    // The two lines were posted one after the other, so the older one's id is one less. The copy
    // of the newer line then needs just that id and the old text to stand for it.
    const LogicStreamEntry newer = Newest(StreamEntryType::ChatLine);
    LogicStreamEntry older = newer;
    older.ID = newer.ID - 1;
    older.entryLine = "Old";
    // Removed from the page and then cached again, so the older line reaches the list after the
    // newer one. The page must not take the order of arrival for the order of the ids.
    CorporationChat::Instance->RemoveEntry(older.ID);
    ChatCache::AddChatLine(older);

    // Caching the newer line again must find the item that is already shown. If it were missed,
    // there would be three lines, and the removal below would not bring the count down to one.
    ChatCache::AddChatLine(newer);
    Client.Step();
    EXPECT_EQ(Client.CountOf<StreamEntryChatLine>(), 2);
    ChatCache::RemoveEntry(newer.ID);
    Client.Step();
    EXPECT_EQ(Client.CountOf<StreamEntryChatLine>(), 1);
}

TEST_F(Corporation, TheButtonOfAReplayThatIsGoneStopsLoading) {
    StartAsMember();
    OpenPage();
    LogicStreamEntry shared = Newest(StreamEntryType::AllianceJoin);
    shared.ID += 1;
    shared.EntryType = StreamEntryType::AllianceShareReplay;
    // An id for which the server is expected to have no replay, so that the request fails and the
    // button has to return from loading to its usual label.
    shared.LongParam = 123456;
    ChatCache::AddChatLine(shared);
    Client.Settle();
    Client.TapAndSettle("watch");
    EXPECT_TRUE(Client.Shows(Loc("TID_ACTIVITY_REPLAY_GONE")));
    EXPECT_TRUE(Client.Shows(Loc("TID_CHAT_WATCH_REPLAY")));
}

TEST_F(Corporation, ThePageFollowsAChangeThatCameWhileItWasAway) {
    StartBesideCorporation(AllianceJoinType::OpenToAll);
    HomeUI3DWorld::Instance->SetHyperspaceVisible(true);
    // The joining arrives while hyperspace is showing and the page is away, so the page has to
    // notice the change when it is next opened.
    Join();
    HomeUI3DWorld::Instance->SetHyperspaceVisible(false);
    OpenPage();
    EXPECT_FALSE(PageCorporations::Instance->NotInCorporationArea->IsActive());
    // The area has to be fully opaque as well as active, since a fade that was interrupted could
    // leave it present but see-through.
    EXPECT_EQ(PageCorporations::Instance->InCorporationArea->GetSceneAlpha(), 1);

    // The kick arrives while no home UI exists to react to it. The chat cache does not belong to a
    // page, so its lines could outlast the kick unless something clears it by the time the home UI
    // is back.
    GameUI::Instance->UnloadHomeUI();
    Client.Settle();
    LogicMessageKickAllianceMember kick;
    kick.TargetPlayerId = LocalPlayer().Id();
    Other->Request(kick);
    Client.Settle();
    GameUI::Instance->LoadHomeUI();
    Client.Settle();
    EXPECT_EQ(ChatCache::AllChats.size(), 0);
}

TEST_F(Corporation, TwoMembersTeamUpAndWatchTheSharedReplay) {
    StartAsMember();
    OpenPage();
    Other->Request(LogicMessageAskForAllianceTeammate());
    Client.Settle();
    Client.CheckScreenBothWays("corp_teammate");
    Client.TapAndSettle("joinTeam");
    // The home UI goes away when the battle takes over, which can take longer than a settle, so
    // the wait has a generous limit of its own.
    Client.WaitUntil([] { return !HomeUI::Instance; }, 20);

    // Kept after the battle has ended, because its id is needed to share the replay and to
    // recognise it at the end.
    const auto level = ClientApplication::Instance->CurrentLevel;
    EXPECT_EQ(level->GetParticipant(LocalPlayer().Id()).TeamID, level->GetParticipant(Other->Id()).TeamID);
    Client.PlayToEnd();
    Client.Settle();
    Game::Instance->StartTransitioningToHomeUI();
    Client.Run(3);

    LogicMessageShareReplay share;
    share.SSID = level->LevelID;
    share.ShareMsg = "What a fight";
    Other->Request(share);
    OpenPage();
    Client.CheckScreenBothWays("corp_replay");
    Client.TapAndSettle("watch");
    // The replay has to be loaded before its id can be compared, so the test waits for it to
    // exist. The equal ids show that the card led to the battle just fought.
    Client.WaitUntil([] { return ClientApplication::Instance->CurrentReplay != nullptr; });
    EXPECT_EQ(ClientApplication::Instance->CurrentReplay->LevelID, level->LevelID);
}

} // namespace
