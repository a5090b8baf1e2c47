#include "client/home/turrets/TurretButtonOnShip.h"

#include "engine/Prelude.h"

ENGINE_COMPONENT(TurretButtonOnShip, Button);
