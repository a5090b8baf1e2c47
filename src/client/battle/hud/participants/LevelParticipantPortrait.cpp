/*
 * Paints a participant's badge and health bar, and dims the portrait on elimination. SetPlayerInfo
 * gives the bar its colour and first fill, and SetHealth later changes only the fill.
 */
#include "client/battle/hud/participants/LevelParticipantPortrait.h"

#include "Logic/level/objects/LogicBattleship.h"
#include "client/battle/view/ViewUtils.h"
#include "client/home/ships/BattleshipBadge.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(LevelParticipantPortrait, Badge, EliminatedIndicator, HealthBorder, HealthFillbar, FadeGroup);

void LevelParticipantPortrait::SetPlayerInfo(engine::Color color, const LogicBattleship* ship,
                                             const LogicBattleshipData& data) {
    Badge->SetFromBattleship(data);
    HealthBorder->Color = color;
    HealthFillbar->Color = color;
    SetHealth(ship);
}

void LevelParticipantPortrait::SetHealth(const LogicBattleship* ship) {
    // A ship with 30 of 120 HP fills a quarter of the bar; a null ship empties it. The clamp keeps
    // the fill within 0 to 1.
    HealthFillbar->FillAmount = ship ? engine::Clamp01(Ratio(ship->CurrentHP(), ship->MaxHP())) : 0;
}

void LevelParticipantPortrait::SetDead() {
    constexpr float kEliminatedAlpha = 0.5f;
    EliminatedIndicator->SetActive(true);
    // The collapse takes a ship without damaging it.
    SetHealth(nullptr);
    FadeGroup->Alpha = kEliminatedAlpha;
}
