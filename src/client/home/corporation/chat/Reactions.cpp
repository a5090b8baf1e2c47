/*
 * Counts and sends the reactions to a stream entry. StreamEntryBase passes its reaction map to the
 * display, while a click in the popup's row sends a request to the server and closes the popups.
 * The row changes no counts itself; they follow when an updated entry is shown.
 */
#include "client/home/corporation/chat/Reactions.h"

#include <algorithm>

#include "Logic/messages/ChatMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/corporation/chat/StreamEntryBase.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/popups/ActionsPopup.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ReactionsDisplay, ReactionAreas, ReactionNumbers);
ENGINE_COMPONENT(ReactionsButtons, OnReactionButtonClicked);

void ActionsPopup::AddStreamEntryReactions(StreamEntryBase& entry) {
    engine::Instantiate<ReactionsButtons>(UIAssets::ReactionButtonsPrefab, Container)->SetStreamEntry(entry);
}

// The position in ReactionAreas is the reaction's value, so ReactionNumbers needs at least as many
// elements, or at() throws. With three areas and given values 0, 2, 0 the texts become 2, 0, 1 and
// the middle area is hidden.
void ReactionsDisplay::Refresh(const OrderedMap<int64_t, uint8_t>& reactions) {
    bool hasAny = false;
    for (size_t i = 0; i < ReactionAreas.size(); ++i) {
        const auto count = std::ranges::count_if(reactions, [i](const auto& given) { return given.second == i; });
        ReactionAreas[i]->SetActive(count > 0);
        ReactionNumbers.at(i)->SetText(std::to_string(count));
        hasAny = hasAny || count > 0;
    }
    SetActive(hasAny);
}

void ReactionsButtons::SetStreamEntry(StreamEntryBase& view) {
    m_streamEntry = view;
}

void ReactionsButtons::OnReactionButtonClicked(int reactionIdx) {
    // The entry may have been deleted under the open menu.
    if (m_streamEntry) {
        const LogicStreamEntry& entry = m_streamEntry->Entry();
        const auto given = entry.Reactions.find(LocalPlayer().Id());
        // Clicking 2 when 2 is already given sends INVALID_REACTION; clicking 1 instead sends 1.
        const bool takesBack = given != entry.Reactions.end() && given->second == reactionIdx;

        LogicMessageSetChatReaction request;
        request.StreamEntryId = entry.ID;
        request.Reaction = takesBack ? LogicStreamEntry::INVALID_REACTION : static_cast<uint8_t>(reactionIdx);
        SendToServer(request);
    }
    GameUI::Instance->CloseAllPopups();
}
