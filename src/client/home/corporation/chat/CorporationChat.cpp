#include "client/home/corporation/chat/CorporationChat.h"

#include <algorithm>
#include <utility>

#include "Logic/Text.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/ChatMessages.h"
#include "Logic/messages/MatchMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/HomeUI.h"
#include "client/home/corporation/CorporationBadge.h"
#include "client/home/corporation/chat/ChatCache.h"
#include "client/home/corporation/chat/StreamEntryBase.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/popups/GenericInfoPopup.h"
#include "client/ui/scroll/GameScrollArea.h"
#include "client/ui/scroll/ScrollRectNested.h"
#include "client/ui/widgets/GameButton.h"
#include "client/ui/widgets/GameInputField.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(CorporationChat, ChatLinePrefab_Yours, ChatLinePrefab_Other, InfoEntryPrefab, RequestJoinPrefab,
                 ShareReplayPrefab_Yours, ShareReplayPrefab_Other, RequestTeammatePrefab, NewMessageSeparatorPrefab,
                 ScrollRect, ChatArea, ChatInput, CorporationName, BadgePlaceholder, OnlineIndicator, NumRelics,
                 RankPositionText, LeaderboardTooltipRoot, OnSendButtonClicked, OnRequestTeammateClicked,
                 OnCorpButtonPressed, OnCorpLeaderboardAreaClicked);

namespace {

constexpr int64_t kEntryWithoutId = -1;
constexpr float kNearBottomUnits = 250;
constexpr float kScrollSeconds = 0.25f;
constexpr float kHeaderBadgeScale = 0.3f;
constexpr int kCorporationsLeaderboard = 2;

} // namespace

void CorporationChat::OnStarted() {
    ChatInput->SetCharacterLimit(Tables().Globals.MaxChatLineLength);
    ChatInput->SetSubmitCallback(Bind(&CorporationChat::SendTypedLine));
    ChatInput->SetReturnCallback(Bind(&CorporationChat::KeepTyping));
    RefreshNumMembersOnline();
}

void CorporationChat::SetNumOnline(int32_t numOnline, int32_t numTotal, int32_t ldbScore, int32_t posOnLeaderboards) {
    NumMembersOnline = numOnline;
    NumMembersTotal = numTotal;
    LeaderboardScore = ldbScore;
    PositionOnLeaderboards = posOnLeaderboards;
    if (Instance) {
        Instance->RefreshNumMembersOnline();
    }
}

void CorporationChat::RefreshNumMembersOnline() {
    OnlineIndicator->SetText(Loc("TID_NUM_MEMBERS_ONLINE", NumMembersOnline, NumMembersTotal));
    NumRelics->SetText(std::to_string(LeaderboardScore));
    RankPositionText->SetText(PositionOnLeaderboards < 0 ? Loc("TID_CORP_RANK_NONE")
                                                         : Loc("TID_CORP_RANK", PositionOnLeaderboards + 1));
}

void CorporationChat::OnPageActivated() {
    CorporationName->SetText(LocalPlayer().AllianceName);
    m_lastReadMessageId = m_lastSentReadMessage = LocalPlayer().LastAllianceStreamEntrySeen;
    ClearAllMessages();
    for (const LogicStreamEntry& entry : ChatCache::AllChats) {
        AddChatLine(entry);
    }
    ShowFirstUnread();
    OnLocalPlayerRefreshed();
}

void CorporationChat::OnLocalPlayerRefreshed() {
    if (!m_badge) {
        m_badge = ShellUtils::CreateCorporationBadge(*BadgePlaceholder, kHeaderBadgeScale);
    }
    m_badge->SetBadge(LocalPlayer().AllianceBadge);
}

void CorporationChat::AddChatLine(const LogicStreamEntry& entry) {
    if (const auto shown = entry.ID != kEntryWithoutId ? FindView(entry.ID) : nullptr) {
        shown->ReplaceEntry(entry);
        return;
    }
    if (std::cmp_greater_equal(ChatArea->ItemCount(), ChatCache::MAX_ITEMS)) {
        if (m_separator == &ChatArea->Container->Child(0)) {
            m_separator = nullptr;
        }
        ChatArea->DeleteFirstItem();
    }
    const auto view = engine::Instantiate<StreamEntryBase>(TemplateFor(entry), ChatArea->Container);
    if (!view) {
        engine::LogError("Unknown stream entry type {}", static_cast<int32_t>(entry.EntryType));
        return;
    }
    view->SetEntry(entry);
    FollowOrMarkUnread(entry, view->GetNode());
    view->GetNode().SetAsLastSibling();
}

/// A player's earlier coming or going leaves when he comes or goes again, most often from above the lines being read,
/// which stay where they are, as when a separator goes. Under a finger the list moves with the finger alone.
void CorporationChat::RemoveEntry(int64_t id) {
    if (const auto view = FindView(id)) {
        const float roomAbove = TakeOut(view->GetNode());
        if (roomAbove > 0 && !ScrollRect->IsDragging && !ScrollRect->IsPendingDrag) {
            ChatArea->AdjustScrollPos(-roomAbove, 0);
        }
    }
}

float CorporationChat::TakeOut(engine::Node& item) {
    const engine::Layout& layout = *ChatArea->Container->Get<engine::Layout>();
    const bool isAbove = item.WorldRect().Min().y >= ChatArea->GetNode().WorldRect().Min().y;
    const float before = layout.Measure(1);
    // Or it would count against the limit for the rest of the frame.
    item.SetParent(nullptr);
    item.Destroy();
    return isAbove ? before - layout.Measure(1) : 0;
}

void CorporationChat::ClearAllMessages() {
    ChatArea->DeleteAllItems();
    m_separator = nullptr;
}

engine::Handle<StreamEntryBase> CorporationChat::FindView(int64_t id) const {
    // Ids need not rise along the list: a line that had dropped off its top comes back last when it gets a reaction.
    for (int i = ChatArea->ItemCount() - 1; i >= 0; --i) {
        auto view = ChatArea->Container->Child(i).Get<StreamEntryBase>();
        if (view && view->Entry().ID == id) {
            return view;
        }
    }
    return nullptr;
}

const engine::Template& CorporationChat::TemplateFor(const LogicStreamEntry& entry) const {
    const bool isYours = ChatCache::IsFromLocalPlayer(entry);
    switch (entry.EntryType) {
        case StreamEntryType::ChatLine: return isYours ? ChatLinePrefab_Yours : ChatLinePrefab_Other;
        case StreamEntryType::AllianceRequestJoin: return RequestJoinPrefab;
        case StreamEntryType::AllianceShareReplay: return isYours ? ShareReplayPrefab_Yours : ShareReplayPrefab_Other;
        case StreamEntryType::RequestTeammate: return RequestTeammatePrefab;
        default: return InfoEntryPrefab;
    }
}

void CorporationChat::FollowOrMarkUnread(const LogicStreamEntry& entry, engine::Node& view) {
    const bool isYours = ChatCache::IsFromLocalPlayer(entry);
    const bool isUnderFinger = ScrollRect->IsDragging || ScrollRect->IsPendingDrag;
    const bool isWatching = IsPageShown() && IsActiveAndEnabled() && !isUnderFinger;
    if (m_lastReadMessageId >= entry.ID) {
        ScrollToItem(view);
    } else if (isWatching && (isYours || IsNearBottom())) {
        ScrollToItem(view);
        m_lastReadMessageId = entry.ID;
        SetSeparatorActive(false);
    } else if (isYours && !HasUnreadMessages()) {
        // What the player posted himself, such as a replay shared from the activity log, is nothing new to him. A list
        // under his finger stays where it is.
        if (!isUnderFinger) {
            ScrollToItem(view);
        }
        m_lastReadMessageId = entry.ID;
    } else if (!HasUnreadMessages()) {
        if (m_separator) {
            m_fadedSeparators.push_back(std::exchange(m_separator, nullptr));
        }
        GetSeparator().SetAsLastSibling();
        SetSeparatorActive(true);
    }
}

void CorporationChat::ShowFirstUnread() {
    if (HasUnreadMessages()) {
        ScrollToItem(*m_separator);
    }
}

bool CorporationChat::IsPageShown() const {
    return HomeUI::Instance && HomeUI::Instance->SelectedIdx() == HomeUI::kCorporationsPage;
}

bool CorporationChat::IsNearBottom() const {
    return GetUnitsChatIsScrolledOffBottom() < kNearBottomUnits;
}

float CorporationChat::GetUnitsChatIsScrolledOffBottom() const {
    return ChatArea->GetMaxY() - ChatArea->GetScrollPosY();
}

void CorporationChat::ScrollToItem(engine::Node& item) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    m_itemToScrollTo = item;
    if (!m_scrollRoutine.IsRunning()) {
        m_scrollRoutine = StartRoutine(ScrollOnceLaidOut());
    }
}

engine::Routine CorporationChat::ScrollOnceLaidOut() {
    co_await engine::Frames(2);
    if (!m_itemToScrollTo) {
        co_return;
    }
    // The separator comes after the last line read, which stands above it as far as a third of the view allows, so
    // that the new entries below it show too.
    float roomAbove = 0;
    if (m_itemToScrollTo == m_separator && m_separator->SiblingIndex() > 0) {
        const engine::Node& lastRead = ChatArea->Container->Child(m_separator->SiblingIndex() - 1);
        const float upToSeparator =
            lastRead.RectIn(*ChatArea->Container).Max().y - m_separator->RectIn(*ChatArea->Container).Max().y;
        roomAbove = std::min(upToSeparator, ChatArea->GetNode().Height() / 3);
    }
    ChatArea->ScrollToItem(*m_itemToScrollTo, kScrollSeconds, -roomAbove);
}

engine::Node& CorporationChat::GetSeparator() {
    if (!m_separator) {
        m_separator = engine::Instantiate(NewMessageSeparatorPrefab, ChatArea->Container);
    }
    return *m_separator;
}

void CorporationChat::SetSeparatorActive(bool active) {
    // Only faded here: its room is taken away once no finger is on the list (CollapseFadedSeparators).
    if (m_separator) {
        m_separator->Get<engine::CanvasGroup>()->Alpha = active ? 1 : 0;
    }
}

bool CorporationChat::HasUnreadMessages() const {
    return m_separator && m_separator->Get<engine::CanvasGroup>()->Alpha > 0;
}

void CorporationChat::KeepBottomInViewAcrossResize() {
    // The list grows from its top, so a shorter area would hide the newest lines from someone reading them.
    const float height = ChatArea->GetNode().Height();
    if (height != std::exchange(m_areaHeight, height) && m_wasAtBottom) {
        ChatArea->ScrollToBottom(0);
    }
    m_wasAtBottom = GetUnitsChatIsScrolledOffBottom() < 1;
}

void CorporationChat::CollapseFadedSeparators() {
    if (m_separator && !HasUnreadMessages()) {
        m_fadedSeparators.push_back(std::exchange(m_separator, nullptr));
    }
    if (m_fadedSeparators.empty()) {
        return;
    }
    // The lines at the bottom of the view, the last that were read, stay where they were: the room taken away above
    // them is scrolled back. Under a finger that would move the list away from it, so that waits until the finger
    // has gone.
    if (ScrollRect->IsDragging || ScrollRect->IsPendingDrag) {
        return;
    }
    float roomAbove = 0;
    for (const auto& separator : std::exchange(m_fadedSeparators, {})) {
        if (separator) {
            roomAbove += TakeOut(*separator);
        }
    }
    if (roomAbove > 0) {
        ChatArea->AdjustScrollPos(-roomAbove, 0);
    }
}

void CorporationChat::Update() {
    KeepBottomInViewAcrossResize();
    CollapseFadedSeparators();
    const bool isPageShown = IsPageShown();
    // Coming back to the chat, the player sees first what came while he was away.
    if (isPageShown && !m_wasPageShown) {
        ShowFirstUnread();
    }
    m_wasPageShown = isPageShown;
    if (!isPageShown || !IsNearBottom() || ChatCache::AllChats.empty()) {
        m_updateCounter = 0;
        return;
    }
    m_updateCounter += engine::Time::UnscaledDelta();
    if (m_updateCounter <= UpdateInterval) {
        return;
    }
    m_updateCounter = 0;
    // Not simply the last to arrive, which may be an old line with a new reaction.
    m_lastReadMessageId = std::ranges::max_element(ChatCache::AllChats, {}, &LogicStreamEntry::ID)->ID;
    if (m_lastReadMessageId != m_lastSentReadMessage) {
        m_lastSentReadMessage = m_lastReadMessageId;
        LogicMessageSetChatIdSeen report;
        report.ChatId = m_lastReadMessageId;
        SendToServer(report);
    }
    SetSeparatorActive(false);
    CollapseFadedSeparators();
}

// The press on the button has already ended the editing, and so sent the line.
void CorporationChat::OnSendButtonClicked() {
    SendTypedLine();
    KeepTyping();
}

void CorporationChat::SendTypedLine() {
    LogicMessageSendAllianceChatLine line;
    line.m_chatLine = TrimWhiteSpace(ChatInput->GetText());
    if (!line.m_chatLine.empty()) {
        SendToServer(std::move(line));
    }
    ChatInput->SetText("");
}

// With a keyboard at hand, the next line follows at once. A press anywhere else still takes the keyboard away.
void CorporationChat::KeepTyping() {
    ChatInput->BeginEditing();
}

void CorporationChat::OnRequestTeammateClicked() {
    GameUI::Instance->ShowConfirmDialog(Loc("TID_REQUEST_TEAMMATE_CONFIRM"),
                                        [] { SendToServer(LogicMessageAskForAllianceTeammate()); });
}

void CorporationChat::OnCorpButtonPressed() {
    GameUI::Instance->ShowAllianceInfoDialog(LocalPlayer().AllianceId);
}

void CorporationChat::OnCorpLeaderboardAreaClicked() {
    if (m_leaderboardsPopup) {
        std::exchange(m_leaderboardsPopup, nullptr)->ClosePopup();
        return;
    }
    m_leaderboardsPopup = engine::Instantiate<PopupWithButton>(UIAssets::ButtonPopupPrefab);
    m_leaderboardsPopup->Text->SetText(Loc("TID_CORP_RANK_TOOLTIP"));
    m_leaderboardsPopup->Button->SetLabel(Loc("TID_CORP_RANK_LDB_BUTTON"));
    m_leaderboardsPopup->ButtonPressCallback = [] {
        GameUI::Instance->ShowLeaderboardsDialog(kCorporationsLeaderboard);
    };
    GameUI::Instance->AddPopup(*m_leaderboardsPopup, LeaderboardTooltipRoot);
}
