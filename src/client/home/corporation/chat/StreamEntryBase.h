#pragma once

#include "Logic/player/alliance/LogicStreamEntry.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
} // namespace engine

class ActionsPopup;
class PlayerBadge;
class ReactionsDisplay;

/// The view of one entry of the stream, with the parts that most kinds share. A template sets those that it has.
class StreamEntryBase : public engine::Component {
public:
    engine::Handle<engine::Text> SenderName;
    engine::Handle<engine::Text> SenderRole;
    engine::Handle<engine::Text> Timestamp;
    engine::Handle<PlayerBadge> Poster;
    engine::Handle<ReactionsDisplay> ReactionsArea;
    engine::Handle<engine::Node> PopupRoot;

    const LogicStreamEntry& Entry() const { return m_entry; }
    virtual void SetEntry(const LogicStreamEntry& entry);
    /// Takes a later version of the same entry.
    void ReplaceEntry(const LogicStreamEntry& entry);
    void OnItemClicked();

protected:
    virtual void OnEntryRefreshed() { RefreshReactions(); }
    void Update() override;

private:
    void UpdateSenderNameAndRole();
    void RefreshTimestamp();
    void RefreshReactions();

    LogicStreamEntry m_entry;
    engine::Handle<ActionsPopup> m_popup;
    float m_updateTimer = 0;
};
