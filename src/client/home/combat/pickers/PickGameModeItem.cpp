/*
 * Shows one game mode and handles its choice. Init keeps the level row and greys the item out if
 * IsAllowed refuses it. A tap asks IsAllowed again, then either reports the zone that is needed or
 * passes the mode to the combat page and closes the picker.
 */
#include "client/home/combat/pickers/PickGameModeItem.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/HomeUI.h"
#include "client/home/combat/PageCombat.h"
#include "client/home/combat/pickers/PickGameModeDialog.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(PickGameModeItem, Portrait, FadeGroup, Label, Description, Ranked, OnItemClicked);

namespace {

constexpr float kLockedModeAlpha = 0.5f;

} // namespace

void PickGameModeItem::Init(const LogicLevelData& row) {
    // Kept as a pointer, so the row must outlive the item. It is set first because IsAllowed reads
    // it below.
    m_entry = &row;
    Label->SetText(Loc(row.TextHeader));
    Description->SetText(Loc(row.Subtitle));
    if (!Ranked) {
        Portrait->SetPicture("modes/" + row.Name);
    }
    if (!IsAllowed()) {
        FadeGroup->Alpha = kLockedModeAlpha;
        GameUI::SetGrayscaleUI(GetNode(), true);
    }
}

bool PickGameModeItem::IsAllowed() const {
    // The zone bound is inclusive: a mode with MPMinZone 3 is open at 3 but not at 2. The ranked
    // mode ignores it.
    return Ranked ? LocalPlayer().HasUnlockedRankedMatches() : PageCombat::GetPlayerZone1Base() >= m_entry->MPMinZone;
}

void PickGameModeItem::OnItemClicked() {
    if (!IsAllowed()) {
        return GameUI::Instance->AddHUDMessage(Loc("TID_GAME_MODE_LOCKED", m_entry->MPMinZone), true);
    }
    const int32_t mode = Ranked ? LogicHumanPlayer::kRankedGameMode : m_entry->DataIndex();
    // Choosing the mode that is already selected just closes the picker.
    if (mode != LocalPlayer().SelectedGameMode) {
        HomeUI::Instance->CombatPage->SetSelectedGameMode(mode);
    }
    DialogContent::CancelIfOpen(PickGameModeDialog::Instance);
}
