/*
 * Registers the component with the engine and names no members for it.
 */
#include "client/home/ships/BattleshipButton.h"

#include "engine/Prelude.h"

ENGINE_COMPONENT(BattleshipButton);
