#pragma once

#include <functional>
#include <string>

#include "client/ui/popups/PopupBase.h"
#include "engine/scene/Template.h"

class StreamEntryBase;

class TapShield;

/// A menu of buttons. Each action decides for itself whether the menu closes. A press anywhere else closes it, and is
/// used up by that: it presses nothing beneath.
class ActionsPopup : public PopupBase {
public:
    engine::Template ActionPrefab;
    engine::Handle<engine::Node> Container;

    /// Closes the menu that `popup` refers to, or else opens one at the anchor with the actions that `fill` adds.
    static void Toggle(engine::Handle<ActionsPopup>& popup, engine::Node& anchor,
                       const std::function<void(ActionsPopup&)>& fill);

    void AddAction(const std::string& text, std::function<void()> cb);
    /// Adds the row of reactions to a chat entry. Defined with the chat.
    void AddStreamEntryReactions(StreamEntryBase& entry);

protected:
    void UpdatePopup() override;
    void OnDestroyed() override;

private:
    void DropShield();

    engine::Handle<TapShield> m_shield;
};
