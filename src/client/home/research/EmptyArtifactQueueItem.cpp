/*
 * A tap toggles a popup with a localized explanation, placed at this item's own node.
 */
#include "client/home/research/EmptyArtifactQueueItem.h"

#include "client/shell/Shortcuts.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(EmptyArtifactQueueItem, SlotIndex, OnItemClicked);

void EmptyArtifactQueueItem::OnItemClicked() {
    m_popup.Toggle(Loc("TID_RESEARCH_SLOT_EMPTY_POPUP"), GetNode());
}
