#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class Text;
} // namespace engine

class CorporationBadge;
class GameInputField;
class GameScrollArea;
class LogicStreamEntry;
class PopupWithButton;
class ScrollRectNested;
class StreamEntryBase;

/// The corporation's chat and activity stream. It follows new entries while the reader is at the bottom, marks the
/// first unread one otherwise, and tells the server how far the player has read.
class CorporationChat : public engine::Component {
public:
    /// Seconds at the bottom after which everything counts as read.
    static constexpr float UpdateInterval = 3;

    static inline engine::Handle<CorporationChat> Instance;

    engine::Template ChatLinePrefab_Yours;
    engine::Template ChatLinePrefab_Other;
    engine::Template InfoEntryPrefab;
    engine::Template RequestJoinPrefab;
    engine::Template ShareReplayPrefab_Yours;
    engine::Template ShareReplayPrefab_Other;
    engine::Template RequestTeammatePrefab;
    engine::Template NewMessageSeparatorPrefab;
    engine::Handle<ScrollRectNested> ScrollRect;
    engine::Handle<GameScrollArea> ChatArea;
    engine::Handle<GameInputField> ChatInput;
    engine::Handle<engine::Text> CorporationName;
    engine::Handle<engine::Node> BadgePlaceholder;
    engine::Handle<engine::Text> OnlineIndicator;
    engine::Handle<engine::Text> NumRelics;
    engine::Handle<engine::Text> RankPositionText;
    engine::Handle<engine::Node> LeaderboardTooltipRoot;

    /// The figures are kept while there is no chat.
    static void SetNumOnline(int32_t numOnline, int32_t numTotal, int32_t ldbScore, int32_t posOnLeaderboards);

    void OnPageActivated();
    void OnLocalPlayerRefreshed();
    /// Adds an entry, or refreshes the one of the same id.
    void AddChatLine(const LogicStreamEntry& entry);
    void RemoveEntry(int64_t id);
    void ClearAllMessages();
    bool HasUnreadMessages() const;
    /// The server turned a line away: it goes back into the input, to be sent again.
    void OnLineRefused();

    void OnSendButtonClicked();
    void OnRequestTeammateClicked();
    void OnCorpButtonPressed();
    void OnCorpLeaderboardAreaClicked();

protected:
    void OnCreated() override { Instance = this; }
    void OnStarted() override;
    void Update() override;

private:
    void SendTypedLine();
    void KeepTyping();
    /// Forgets a line of the player's once the server has taken it.
    void TakeBackLine(const LogicStreamEntry& entry);
    void RefreshNumMembersOnline();
    void DeleteOldestItem();
    void RemoveItem(engine::Node& item);
    /// Moves the list by the room taken away above the view, so that what is in view stays put.
    void ScrollBack(float room);
    /// Returns the room that it took in the list.
    float DestroyItem(engine::Node& item);
    engine::Handle<StreamEntryBase> FindView(int64_t id) const;
    const engine::Template& TemplateFor(const LogicStreamEntry& entry) const;
    void FollowOrMarkUnread(const LogicStreamEntry& entry, engine::Node& view);
    /// Scrolls the separator into view, with the last line read above it, when there is anything unread.
    void ShowFirstUnread();
    bool IsPageShown() const;
    bool IsNearBottom() const;
    float GetUnitsChatIsScrolledOffBottom() const;
    float RoomScrolledBackThisFrame() const;
    /// Where an item will stand on the screen once the list is laid out.
    engine::Rect LaidOutRect(const engine::Node& item) const;
    void ScrollToItem(engine::Node& item);
    engine::Routine ScrollOnceLaidOut();
    engine::Node& GetSeparator();
    void SetSeparatorActive(bool active);
    void CollapseFadedSeparators();
    void ShowWhatCameWhileHeld();
    bool IsUnderFinger() const;
    void KeepBottomInViewAcrossResize();

    static inline int32_t NumMembersOnline = 0;
    static inline int32_t NumMembersTotal = 0;
    static inline int32_t LeaderboardScore = 0;
    static inline int32_t PositionOnLeaderboards = -1;

    engine::Handle<CorporationBadge> m_badge;
    engine::Handle<engine::Node> m_separator;
    std::vector<engine::Handle<engine::Node>> m_fadedSeparators;
    engine::Handle<PopupWithButton> m_leaderboardsPopup;
    engine::Handle<engine::Node> m_itemToScrollTo;
    /// The newest line that came while a finger held the list.
    engine::Handle<engine::Node> m_cameWhileHeld;
    /// Where the list stood when the first of those came.
    float m_offBottomBeforeHeldLines = 0;
    float m_scrollPosBeforeHeldLines = 0;
    engine::RoutineHandle m_scrollRoutine;
    /// Sent and neither shown nor refused yet, oldest first.
    std::deque<std::string> m_linesInFlight;
    /// The refused lines put back at the start of the input since it was last sent.
    std::string m_putBack;
    int64_t m_lastReadMessageId = 0;
    int64_t m_lastSentReadMessage = 0;
    float m_updateCounter = 0;
    float m_roomScrolledBack = 0;
    int64_t m_roomScrolledBackFrame = -1;
    float m_areaHeight = 0;
    bool m_wasAtBottom = false;
    bool m_wasPageShown = false;
};
