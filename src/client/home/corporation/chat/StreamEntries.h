#pragma once

#include "client/home/corporation/chat/StreamEntryBase.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class GameButton;

/// What a member wrote.
class StreamEntryChatLine : public StreamEntryBase {
public:
    engine::Handle<engine::Text> ChatLineText;

    void SetEntry(const LogicStreamEntry& entry) override;
};

/// Something that happened to the corporation or its members.
class StreamEntryInfo : public StreamEntryBase {
public:
    engine::Handle<engine::Text> InfoLabel;
    engine::Handle<engine::Image> BackgroundColor;

    void SetEntry(const LogicStreamEntry& entry) override;
};

/// A player who asks to join, and later what became of that.
class StreamEntryRequestJoin : public StreamEntryBase {
public:
    engine::Handle<engine::Text> JoinRequestStatus;
    engine::Handle<engine::Node> AcceptRejectButtonsArea;

    void SetEntry(const LogicStreamEntry& entry) override;
    void OnJoinResponsePressed(bool isYes);

protected:
    void OnEntryRefreshed() override { SetEntry(Entry()); }
    /// A member who is promoted or demoted gains or loses the buttons of a request that is still open.
    void Update() override;

private:
    bool CanRespond() const;

    bool m_showsButtons = false;
};

/// A member who waits for a teammate.
class StreamEntryRequestTeammate : public StreamEntryBase {
public:
    engine::Handle<engine::Node> JoinButton;
    engine::Handle<engine::Node> CancelButton;
    engine::Handle<engine::Text> LevelLabel;
    engine::Handle<engine::Text> ZoneLabel;

    void SetEntry(const LogicStreamEntry& entry) override;
    void OnJoinButtonClicked();
    void OnCancelButtonClicked();
};

/// A match to watch.
class StreamEntryShareReplay : public StreamEntryBase {
public:
    engine::Handle<GameButton> ViewReplayButton;
    engine::Handle<engine::Text> Message;

    void SetEntry(const LogicStreamEntry& entry) override;
    void OnViewSharedReplayClicked();

private:
    engine::Routine LoadWhileFading();
};
