/*
 * Shows or hides a card's selection areas and lifts a selected card above its neighbours.
 */
#include "client/home/turrets/storage/StorageCard.h"

#include "client/shell/Shortcuts.h"
#include "client/shell/audio/SFXManager.h"
#include "client/ui/scroll/GameScrollArea.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(StorageCard, Icon, SelectionAreas, Name, MyCanvas, ScrollHelper);

void StorageCard::SetSelected(bool selected) {
    for (const auto& area : SelectionAreas) {
        area->SetActive(selected);
    }
    MyCanvas->OverrideSorting = selected;
    if (!selected) {
        return;
    }
    constexpr int kLift = 5;
    // Counted from the parent, so a parent at 10 puts the card at 15, wherever the list itself is
    // drawn.
    MyCanvas->SortOrder = engine::Canvas::SortOrderAt(*GetNode().Parent()) + kLift;
    Sfx().OnTurretPopupOpen();
    if (ScrollHelper) {
        ScrollHelper->AdjustScrollPositionIfNeeded();
    }
}
