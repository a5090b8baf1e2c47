#include "client/home/corporation/chat/CorporationChat.h"

#include <algorithm>
#include <string_view>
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
        DeleteOldestItem();
    }
    const auto view = engine::Instantiate<StreamEntryBase>(TemplateFor(entry), ChatArea->Container);
    if (!view) {
        engine::LogError("Unknown stream entry type {}", static_cast<int32_t>(entry.EntryType));
        return;
    }
    view->SetEntry(entry);
    TakeBackLine(entry);
    FollowOrMarkUnread(entry, view->GetNode());
    view->GetNode().SetAsLastSibling();
}

void CorporationChat::DeleteOldestItem() {
    // A separator that still marks new entries stays, before the first of them that is left, or at the top when all
    // that is left is new.
    const bool keepsSeparator = HasUnreadMessages() && m_separator->SiblingIndex() == 0;
    engine::Node& oldest = ChatArea->Container->Child(keepsSeparator ? 1 : 0);
    if (m_separator == &oldest) {
        m_separator = nullptr;
    }
    RemoveItem(oldest);
}

void CorporationChat::RemoveItem(engine::Node& item) {
    // Out of sight above the view, its room is scrolled back, so that the lines that someone is reading stay put.
    const bool isAboveView = LaidOutRect(item).Min().y >= ChatArea->GetNode().WorldRect().Max().y;
    const float room = DestroyItem(item);
    if (isAboveView && !IsUnderFinger()) {
        ScrollBack(room);
    }
}

void CorporationChat::ScrollBack(float room) {
    ChatArea->AdjustScrollPos(-room, 0);
    const int64_t frame = engine::Time::FrameCount();
    m_roomScrolledBack = std::exchange(m_roomScrolledBackFrame, frame) == frame ? m_roomScrolledBack + room : room;
}

float CorporationChat::DestroyItem(engine::Node& item) {
    const engine::Layout& layout = *ChatArea->Container->Get<engine::Layout>();
    const float before = layout.Measure(1);
    // At once, or it would count against the limit for the rest of the frame.
    item.SetParent(nullptr);
    item.Destroy();
    return before - layout.Measure(1);
}

void CorporationChat::RemoveEntry(int64_t id) {
    // The server takes entries away as new ones come, the oldest and a visitor's earlier coming or going, and those
    // are mostly out of sight above.
    if (const auto view = FindView(id)) {
        RemoveItem(view->GetNode());
    }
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
    const bool isUnderFinger = IsUnderFinger();
    const bool isWatching = IsPageShown() && IsActiveAndEnabled() && !isUnderFinger;
    if (m_lastReadMessageId >= entry.ID) {
        ScrollToItem(view);
        return;
    }
    if (isUnderFinger) {
        if (!m_cameWhileHeld) {
            // Before the list has been laid out again with it.
            m_offBottomBeforeHeldLines = GetUnitsChatIsScrolledOffBottom();
            m_scrollPosBeforeHeldLines = ChatArea->GetScrollPosY();
        }
        m_cameWhileHeld = view;
    }
    if (isWatching && (isYours || IsNearBottom())) {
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
    return ChatArea->GetMaxY() - RoomScrolledBackThisFrame() - ChatArea->GetScrollPosY();
}

// The list follows the room taken away only when it is laid out, at the end of the frame. Until then its height is
// too large by that room and its items stand too low by it, while the list itself has already been scrolled back.
float CorporationChat::RoomScrolledBackThisFrame() const {
    return m_roomScrolledBackFrame == engine::Time::FrameCount() ? m_roomScrolledBack : 0;
}

engine::Rect CorporationChat::LaidOutRect(const engine::Node& item) const {
    const engine::Node& area = ChatArea->GetNode();
    const float pixelsPerUnit = area.WorldRect().height / area.Height();
    engine::Rect rect = item.WorldRect();
    rect.y += RoomScrolledBackThisFrame() * pixelsPerUnit;
    return rect;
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
    std::erase_if(m_fadedSeparators, [](const auto& separator) { return !separator; });
    // The room taken away above the view is scrolled back. Under a finger that would move the list away from it, so
    // that waits until the finger has gone.
    if (m_fadedSeparators.empty() || IsUnderFinger()) {
        return;
    }
    // Room in sight stays empty until it is out of sight, since the lines on one side or the other would move.
    const engine::Rect view = ChatArea->GetNode().WorldRect();
    const bool isListOnScreen = view.Overlaps(engine::Rect::FromCorners({0, 0}, engine::Screen::Size()));
    float roomAbove = 0;
    std::erase_if(m_fadedSeparators, [&](const engine::Handle<engine::Node>& separator) {
        const engine::Rect rect = LaidOutRect(*separator);
        if (isListOnScreen && rect.Min().y < view.Max().y && rect.Max().y > view.Min().y) {
            return false;
        }
        const float room = DestroyItem(*separator);
        if (rect.Min().y >= view.Min().y) {
            roomAbove += room;
        }
        return true;
    });
    if (roomAbove > 0) {
        ScrollBack(roomAbove);
    }
}

void CorporationChat::ShowWhatCameWhileHeld() {
    // What came under the finger near the bottom is followed as it would have been without it. Further up, the
    // separator marks it. Several lines may take more room than counts as near the bottom, so it is where the list
    // stood before them that counts, moved by as much as the finger moved it since.
    if (m_cameWhileHeld && !IsUnderFinger()) {
        const float movedUp = m_scrollPosBeforeHeldLines - ChatArea->GetScrollPosY();
        if (m_offBottomBeforeHeldLines + movedUp < kNearBottomUnits) {
            ScrollToItem(*m_cameWhileHeld);
        }
        m_cameWhileHeld = nullptr;
    }
}

bool CorporationChat::IsUnderFinger() const {
    return ScrollRect->IsDragging || ScrollRect->IsPendingDrag;
}

void CorporationChat::Update() {
    KeepBottomInViewAcrossResize();
    ShowWhatCameWhileHeld();
    CollapseFadedSeparators();
    const bool isPageShown = IsPageShown();
    // Coming back to the chat, the player sees first what came while he was away.
    if (isPageShown && !m_wasPageShown) {
        ShowFirstUnread();
    }
    m_wasPageShown = isPageShown;
    // A list under a finger may hide the newest lines under the input.
    if (!isPageShown || IsUnderFinger() || !IsNearBottom() || ChatCache::AllChats.empty()) {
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
        m_linesInFlight.push_back(line.m_chatLine);
        SendToServer(std::move(line));
    }
    ChatInput->SetText("");
    m_putBack.clear();
}

void CorporationChat::OnLineRefused() {
    // The server answers in order, so the oldest line still on its way is the one it turned away.
    if (m_linesInFlight.empty()) {
        return;
    }
    const std::string refused = m_linesInFlight.front();
    m_linesInFlight.pop_front();
    // It goes before what was typed since, and after the lines turned away before it, in the order they were written.
    const std::string typed = ChatInput->GetText();
    const size_t putBack = !m_putBack.empty() && typed.starts_with(m_putBack) ? m_putBack.size() : 0;
    m_putBack = putBack > 0 ? m_putBack + " " + refused : refused;
    std::string_view after = std::string_view(typed).substr(putBack);
    if (putBack > 0 && after.starts_with(' ')) {
        after.remove_prefix(1);
    }
    ChatInput->SetText(after.empty() ? m_putBack : m_putBack + " " + std::string(after));
}

void CorporationChat::TakeBackLine(const LogicStreamEntry& entry) {
    if (entry.EntryType != StreamEntryType::ChatLine || !ChatCache::IsFromLocalPlayer(entry)) {
        return;
    }
    if (const auto sent = std::ranges::find(m_linesInFlight, entry.entryLine); sent != m_linesInFlight.end()) {
        m_linesInFlight.erase(sent);
    }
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
