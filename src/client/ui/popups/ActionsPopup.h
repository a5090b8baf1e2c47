#pragma once

#include <functional>
#include <string>

#include "client/ui/popups/PopupBase.h"
#include "engine/scene/Template.h"

class ReactionsButtons;
class StreamEntryBase;

/// A menu of buttons. Each action decides for itself whether the menu closes.
class ActionsPopup : public PopupBase {
public:
    engine::Template ActionPrefab;
    engine::Handle<engine::Node> Container;

    void AddAction(const std::string& text, std::function<void()> cb);
    /// Adds the row of reactions to a chat entry. Defined with the chat.
    void AddStreamEntryReactions(StreamEntryBase& entry);

private:
    engine::Handle<StreamEntryBase> m_entryToReactTo;
    engine::Handle<ReactionsButtons> m_reactButtons;
};
