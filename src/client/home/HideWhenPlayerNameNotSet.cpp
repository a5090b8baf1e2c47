/*
 * Checks the name once, on creation, so a name set later does not show the node again.
 */
#include "client/home/HideWhenPlayerNameNotSet.h"

#include "Logic/player/LogicHumanPlayer.h"
#include "client/shell/Shortcuts.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(HideWhenPlayerNameNotSet);

void HideWhenPlayerNameNotSet::OnCreated() {
    SetActive(LocalPlayer().NameSet);
}
