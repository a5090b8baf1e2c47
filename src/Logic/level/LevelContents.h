#pragma once

// Every kind of thing that a level can hold, for code that has to deal with all of them.

#include "Logic/level/campaign/LevelBehaviorCampaignScript.h"
#include "Logic/level/modes/LevelBehaviorBaseAssault.h"
#include "Logic/level/modes/LevelBehaviorBossFight.h"
#include "Logic/level/modes/LevelBehaviorCollapse.h"
#include "Logic/level/modes/LevelBehaviorRespawn.h"
#include "Logic/level/modes/LevelBehaviorSectorCapture.h"
#include "Logic/level/modes/LevelBehaviorSiege.h"
#include "Logic/level/modes/LevelBehaviorSinglePlayerCampaignMap.h"
#include "Logic/level/modes/LevelBehaviorSurvival.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicEffectArea.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/level/objects/LogicNavPoint.h"
#include "Logic/level/objects/LogicProjectile.h"
#include "Logic/level/spawning/LogicSpawner.h"
