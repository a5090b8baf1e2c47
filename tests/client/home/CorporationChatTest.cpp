#include <gmock/gmock.h>

#include "Logic/messages/AllianceMessages.h"
#include "Logic/messages/ChatMessages.h"
#include "client/home/HomeUI.h"
#include "client/home/HomeUINavFooter.h"
#include "client/home/corporation/chat/ChatCache.h"
#include "client/home/corporation/chat/CorporationChat.h"
#include "client/home/corporation/chat/StreamEntryBase.h"
#include "client/ui/scroll/GameScrollArea.h"
#include "client/ui/scroll/ScrollRectNested.h"
#include "client/ui/widgets/GameInputField.h"
#include "client_lib/connection/ServerConnectionManager.h"
#include "engine/Prelude.h"
#include "support/client/TestClient.h"
#include "support/network/Relay.h"

using namespace std::chrono_literals;

namespace {

/// A member's chat beside the leader of his corporation, who does the talking.
class CorporationChatTest : public testing::Test {
protected:
    void SetUp() override {
        Client.StartAtHome();
        Other = Client.AddOtherPlayer("Korrin");
        LogicAllianceHeader header;
        header.m_allianceName = "Void Runners";
        Other->Request(LogicMessageCreateAlliance(header, "We fly at dawn.", AllianceJoinType::OpenToAll, 1, 0,
                                                  InactivityToleranceType::Tolerate7d));
        LogicMessageJoinAlliance join;
        join.AllianceId = Other->Player().AllianceId;
        Client.Request(join);
    }

    void OpenPage() {
        Client.Tap(
            HomeUI::Instance->Footer->GetNode().GetAllInChildren<engine::Button>().at(HomeUI::kCorporationsPage));
        Client.Settle();
    }

    void LeavePage() {
        Client.Tap(HomeUI::Instance->Footer->GetNode().GetAllInChildren<engine::Button>().at(HomeUI::kCombatPage));
        Client.Settle();
    }

    /// A second apart on the server's clock, since a member who posts faster is soon told to wait.
    void OtherSays(const std::string& text) {
        Client.Server.Advance(std::chrono::seconds(1));
        LogicMessageSendAllianceChatLine line;
        line.m_chatLine = text;
        Other->Request(line);
    }

    /// At the bottom of the open chat for long enough to have read everything.
    void ReadToTheEnd() {
        List()->ScrollToBottom(0);
        Client.Run(CorporationChat::UpdateInterval + 1);
        ASSERT_FALSE(CorporationChat::Instance->HasUnreadMessages());
    }

    /// The server counts a member's lines by the whole second of its clock, which runs with the client's.
    void StartOfASecond() {
        const auto milliseconds = [] { return ServerConnectionManager::Now.load()().time_since_epoch() / 1ms % 1000; };
        Client.WaitUntil([&] { return milliseconds() < 100; });
    }

    static engine::Handle<GameScrollArea> List() { return CorporationChat::Instance->ChatArea; }

    static int64_t NewestId() { return std::ranges::max(ChatCache::AllChats, {}, &LogicStreamEntry::ID).ID; }

    engine::Node& TextNode(const std::string& text) const {
        const auto found = Client.TryFindText(text);
        return found ? found->GetNode() : throw std::runtime_error("Nothing reads " + text);
    }

    /// Whether the whole of it shows between the top of the list and the input under it.
    static bool IsWhollyInView(const engine::Node& node) {
        const engine::Rect view = List()->GetNode().WorldRect();
        const engine::Rect rect = node.WorldRect();
        return rect.Min().y >= view.Min().y - 1 && rect.Max().y <= view.Max().y + 1;
    }

    /// Where each line of the list stands on the screen.
    static std::vector<float> LinePlaces() {
        std::vector<float> places;
        for (const auto& item : List()->Container->Children()) {
            if (item->Get<StreamEntryBase>()) {
                places.push_back(item->WorldRect().Max().y);
            }
        }
        return places;
    }

    /// The place in the list of the separator that is shown, or -1.
    static int ShownSeparator() {
        const auto& items = List()->Container->Children();
        for (size_t i = 0; i < items.size(); ++i) {
            const auto group = items[i]->Get<engine::CanvasGroup>();
            if (!items[i]->Get<StreamEntryBase>() && group && group->Alpha > 0) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    /// The place of the first line of the list that the player has not read.
    static int FirstUnread() {
        const auto& items = List()->Container->Children();
        for (size_t i = 0; i < items.size(); ++i) {
            const auto view = items[i]->Get<StreamEntryBase>();
            if (view && view->Entry().ID > LocalPlayer().LastAllianceStreamEntrySeen) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    TestClient Client;
    std::unique_ptr<ProtocolPlayer> Other;
};

} // namespace

// The list holds as many entries as the cache. Those that came while the player was on another page may be more than
// that: then every line it holds is new, and the separator stands at its top, out of reach of the reading at the
// bottom.
TEST_F(CorporationChatTest, TheSeparatorStandsBeforeTheFirstUnreadLineTheListStillHolds) {
    OpenPage();
    const struct {
        glm::ivec2 size;
        int unread;
    } rounds[] = {{TestClient::kPortrait, 105},
                  {TestClient::kLandscape, 102},
                  {TestClient::kPortrait, 40},
                  {TestClient::kLandscape, 99},
                  {TestClient::kPortrait, 100}};
    for (const auto& round : rounds) {
        SCOPED_TRACE(testing::Message() << round.size.x << " with " << round.unread << " new lines");
        Client.Resize(round.size);
        ReadToTheEnd();
        LeavePage();
        for (int i = 0; i < round.unread; ++i) {
            OtherSays("Away " + std::to_string(i));
        }
        Client.Settle();
        EXPECT_TRUE(HomeUI::Instance->Footer->CorporationsNotification->IsActive());

        OpenPage();
        Client.Run(0.5);
        const int firstUnread = FirstUnread();
        ASSERT_GE(firstUnread, 0);
        const bool isAllUnread = firstUnread <= 1;
        EXPECT_EQ(ShownSeparator(), isAllUnread ? 0 : firstUnread - 1);
        EXPECT_TRUE(IsWhollyInView(TextNode(isAllUnread ? "Away " + std::to_string(round.unread - 99) : "Away 0")));

        // Far from the bottom, nothing counts as read.
        Client.Run(CorporationChat::UpdateInterval + 1);
        EXPECT_TRUE(CorporationChat::Instance->HasUnreadMessages());
        EXPECT_LT(LocalPlayer().LastAllianceStreamEntrySeen, NewestId());
    }
}

// The server lets a member post a few lines at once and then one a second. A line that it turns away is still there to
// send again, and one that it takes leaves the field empty.
TEST_F(CorporationChatTest, ALineTheServerRefusesIsStillThereToSend) {
    OpenPage();
    const auto input = CorporationChat::Instance->ChatInput;
    for (const glm::ivec2 size : {TestClient::kPortrait, TestClient::kLandscape}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        Client.Resize(size);
        Client.Run(10);
        StartOfASecond();
        for (int i = 0; i < 8; ++i) {
            LogicMessageSendAllianceChatLine line;
            line.m_chatLine = "Quick " + std::to_string(i);
            SendToServer(line);
        }
        const std::string text = "One too many at " + std::to_string(size.x);
        Client.Tap("chatInput");
        Client.Type(text);
        Client.PressKey(engine::Key::Return);
        EXPECT_NO_THROW(Client.WaitUntil([&] { return input->GetText() == text; })) << "The line is gone";
        Client.Settle();
        EXPECT_TRUE(Client.Shows(Loc("TID_SERVER_CHAT_TOO_FAST")));
        EXPECT_EQ(std::ranges::count(ChatCache::AllChats, text, &LogicStreamEntry::entryLine), 0);
        EXPECT_EQ(input->GetText(), text);

        Client.Run(2);
        Client.Tap("send");
        EXPECT_NO_THROW(Client.WaitUntil([&] { return ChatCache::AllChats.back().entryLine == text; }));
        Client.Settle();
        EXPECT_EQ(input->GetText(), "");
    }
}

namespace {

/// The same chat, reached through a relay that can hold the server's answers back.
class CorporationChatBehindRelay : public CorporationChatTest {
protected:
    void SetUp() override {
        Relay = &Client.StartServerBehindRelay();
        CorporationChatTest::SetUp();
    }

    ::Relay* Relay = nullptr;
};

} // namespace

// Two lines typed in a row are both turned away, and their refusals come together. They go back into the input in the
// order they were written.
TEST_F(CorporationChatBehindRelay, LinesRefusedTogetherGoBackInTheirOrder) {
    OpenPage();
    const auto input = CorporationChat::Instance->ChatInput;
    for (const glm::ivec2 size : {TestClient::kPortrait, TestClient::kLandscape}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        Client.Resize(size);
        // Long enough for the server to let a whole burst through again.
        Client.Run(12);
        StartOfASecond();
        const std::string quick = "Quick at " + std::to_string(size.x);
        for (int i = 0; i < 8; ++i) {
            LogicMessageSendAllianceChatLine line;
            line.m_chatLine = quick;
            SendToServer(line);
        }
        ASSERT_NO_THROW(Client.WaitUntil(
            [&] { return std::ranges::count(ChatCache::AllChats, quick, &LogicStreamEntry::entryLine) == 8; }));

        Relay->HoldRepliesAfter(0);
        Client.Tap("chatInput");
        for (const char* text : {"First", "Second"}) {
            Client.Type(text);
            Client.PressKey(engine::Key::Return);
        }
        Client.Run(0.2f);
        EXPECT_EQ(input->GetText(), "");
        Relay->Resume();
        Client.Settle();
        EXPECT_TRUE(Client.Shows(Loc("TID_SERVER_CHAT_TOO_FAST")));
        EXPECT_EQ(input->GetText(), "First Second");
        input->SetText("");
    }
}

// Lines come while the player's finger holds the list near its bottom, more of them than a line's height. Nothing moves
// under the finger, nothing counts as read while it is there, and once it lets go the newest line is in view.
TEST_F(CorporationChatTest, WhatCameWhileTheListWasHeldIsInViewOnRelease) {
    for (int i = 0; i < 20; ++i) {
        OtherSays("Line " + std::to_string(i));
    }
    OpenPage();
    for (const glm::ivec2 size : {TestClient::kPortrait, TestClient::kLandscape}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        Client.Resize(size);
        ReadToTheEnd();
        const int64_t lastRead = LocalPlayer().LastAllianceStreamEntrySeen;

        const engine::Vec2 middle = Client.PointOf(*List());
        Client.Press(middle);
        Client.MoveTo(middle + engine::Vec2(0, 20));
        Client.MoveTo(middle + engine::Vec2(0, 40));
        Client.Run(0.5);
        ASSERT_TRUE(CorporationChat::Instance->ScrollRect->IsDragging);
        const std::string text = "While held at " + std::to_string(size.x);
        OtherSays("Before it at " + std::to_string(size.x));
        OtherSays("And before it at " + std::to_string(size.x));
        OtherSays(text);
        Client.Run(CorporationChat::UpdateInterval + 1);
        EXPECT_EQ(LocalPlayer().LastAllianceStreamEntrySeen, lastRead) << "Read while held";
        EXPECT_TRUE(CorporationChat::Instance->HasUnreadMessages());

        Client.Release();
        Client.Run(1);
        EXPECT_TRUE(IsWhollyInView(TextNode(text)));
        Client.Run(CorporationChat::UpdateInterval + 1);
        EXPECT_EQ(LocalPlayer().LastAllianceStreamEntrySeen, NewestId());
    }
}

// A finger that takes the list well away from the bottom while lines come leaves it there: they are marked as new, and
// no jump on the release takes the reader away from what he went back to.
TEST_F(CorporationChatTest, AListHeldAwayFromTheBottomStaysThere) {
    for (int i = 0; i < 20; ++i) {
        OtherSays("Line " + std::to_string(i));
    }
    OpenPage();
    for (const glm::ivec2 size : {TestClient::kPortrait, TestClient::kLandscape}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        Client.Resize(size);
        ReadToTheEnd();

        const engine::Vec2 middle = Client.PointOf(*List());
        const float reach = 0.8f * List()->GetNode().WorldRect().height;
        Client.Press(middle);
        Client.MoveTo(middle - engine::Vec2(0, reach / 2));
        Client.MoveTo(middle - engine::Vec2(0, reach));
        Client.Run(0.5);
        ASSERT_TRUE(CorporationChat::Instance->ScrollRect->IsDragging);
        const std::string text = "Far below at " + std::to_string(size.x);
        OtherSays(text);
        Client.Run(0.5);
        Client.Release();
        Client.Run(1);
        EXPECT_FALSE(IsWhollyInView(TextNode(text)));
        EXPECT_TRUE(CorporationChat::Instance->HasUnreadMessages());
    }
}

// Once the new lines count as read, the separator goes without moving a line, in a list longer than its area and in
// one that it holds whole. Its room is taken away once it is out of sight.
TEST_F(CorporationChatTest, NothingMovesWhenTheSeparatorGoes) {
    OpenPage();
    const struct {
        glm::ivec2 size;
        int readLines;
    } rounds[] = {{TestClient::kPortrait, 0},
                  {TestClient::kLandscape, 0},
                  {TestClient::kPortrait, 20},
                  {TestClient::kLandscape, 20}};
    for (const auto& round : rounds) {
        SCOPED_TRACE(testing::Message() << round.size.x << " after " << round.readLines << " lines read");
        Client.Resize(round.size);
        for (int i = 0; i < round.readLines; ++i) {
            OtherSays("Line " + std::to_string(i));
        }
        Client.Settle();
        ReadToTheEnd();
        LeavePage();
        OtherSays("Anyone up for a fight?");
        Client.Settle();
        OpenPage();
        Client.Run(0.5);
        ASSERT_TRUE(CorporationChat::Instance->HasUnreadMessages());
        ASSERT_TRUE(IsWhollyInView(List()->Container->Child(ShownSeparator())));
        const std::vector<float> before = LinePlaces();
        Client.Run(CorporationChat::UpdateInterval + 1);
        ASSERT_FALSE(CorporationChat::Instance->HasUnreadMessages());
        EXPECT_THAT(LinePlaces(), testing::Pointwise(testing::FloatNear(0.5f), before));

        if (round.readLines > 0) {
            List()->ScrollTo(0, 0);
            Client.Step();
            const std::vector<float> atTop = LinePlaces();
            Client.Step(3);
            EXPECT_THAT(LinePlaces(), testing::Pointwise(testing::FloatNear(0.5f), atTop));
            for (const auto& item : List()->Container->Children()) {
                EXPECT_TRUE(item->Get<StreamEntryBase>()) << "A line, and no empty room";
            }
        }
    }
}

// In a full list, each new line pushes out the oldest. A reader further up sees none of the lines move, and one at the
// bottom still follows a burst of lines.
TEST_F(CorporationChatTest, NothingMovesWhenTheOldestLineMakesWay) {
    for (size_t i = 0; i < ChatCache::MAX_ITEMS; ++i) {
        OtherSays("Line " + std::to_string(i));
    }
    OpenPage();
    for (const glm::ivec2 size : {TestClient::kPortrait, TestClient::kLandscape}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        Client.Resize(size);
        ReadToTheEnd();
        const std::string last = "Burst at " + std::to_string(size.x);
        for (const std::string& line : {std::string("First of three"), std::string("Second of three"), last}) {
            OtherSays(line);
        }
        Client.Settle();
        EXPECT_TRUE(IsWhollyInView(TextNode(last)));
        EXPECT_FALSE(CorporationChat::Instance->HasUnreadMessages());

        ReadToTheEnd();
        List()->ScrollTo(List()->GetMaxY() / 2, 0);
        Client.Step(2);
        const auto& items = List()->Container->Children();
        const auto inView = std::ranges::find_if(items, [](const auto& item) { return IsWhollyInView(*item); });
        ASSERT_NE(inView, items.end());
        const engine::Node& read = **inView;
        const float before = read.WorldRect().y;
        OtherSays("Newer at " + std::to_string(size.x));
        Client.Settle();
        EXPECT_NEAR(read.WorldRect().y, before, 0.5f);

        // The room of a separator that has gone stays while it is in sight, as more lines push the oldest out.
        ReadToTheEnd();
        LeavePage();
        OtherSays("While away at " + std::to_string(size.x));
        Client.Settle();
        OpenPage();
        Client.Run(CorporationChat::UpdateInterval + 1);
        ASSERT_FALSE(CorporationChat::Instance->HasUnreadMessages());
        const auto& itemsNow = List()->Container->Children();
        const auto room = std::ranges::find_if(
            itemsNow, [](const engine::Handle<engine::Node>& item) { return !item->Get<StreamEntryBase>(); });
        ASSERT_NE(room, itemsNow.end());
        const engine::Handle<engine::Node> emptyRoom = *room;
        OtherSays("Back at " + std::to_string(size.x));
        Client.Settle();
        ASSERT_TRUE(IsWhollyInView(TextNode("Back at " + std::to_string(size.x))));
        EXPECT_TRUE(emptyRoom && IsWhollyInView(*emptyRoom)) << "The lines beside the room moved";
    }
}

// A word longer than a line is broken, and drawn at the size of the rest, filling the bubble it is measured for.
TEST_F(CorporationChatTest, AWordTooLongForALineIsBroken) {
    std::string word;
    while (word.size() < 90) {
        word += "Ahoy";
    }
    OtherSays(word);
    OtherSays("Hello");
    OpenPage();
    for (const glm::ivec2 size : {TestClient::kPortrait, TestClient::kLandscape}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        Client.Resize(size);
        Client.Settle();
        const auto longLine = TextNode(word).Get<engine::Text>();
        const engine::TextLayout& layout = longLine->Arranged();
        EXPECT_EQ(layout.FontSize(), TextNode("Hello").Get<engine::Text>()->Arranged().FontSize());
        EXPECT_GT(layout.LineCount(), 1);
        EXPECT_NEAR(layout.Bounds().height, longLine->GetNode().Height(), 1) << "Blank bands above and below";
        EXPECT_LE(layout.Bounds().width, longLine->GetNode().Width() + 1);
    }
}
