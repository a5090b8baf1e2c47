/*
 * Builds one row per participant under StatItemContainer, appending as it goes, so the order of
 * instantiation decides the order of the list. Team matches get two headed groups, own side first;
 * other matches are sorted by final position. Both paths end in AddRow, which has the last word on
 * the background. Populate doesn't clear earlier rows, so it is meant to run once per screen.
 */
#include "client/battle/results/CombatStatsScreen.h"

#include <algorithm>
#include <vector>

#include "Logic/level/LogicLevel.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/battle/hud/participants/Participants.h"
#include "client/battle/view/ClientLevel.h"
#include "client/home/profile/PlayerBadge.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(CombatStatItem, Background, Standing, PlayerName, Badge, TotalDamage, HydroUsed, FightersDestroyed);
ENGINE_COMPONENT(CombatStatsScreen, ItemBackColor, ItemBackColorAlt, ItemBackColorLocalPlayer, ItemPrefab,
                 StatSeparatorPrefab_MyTeam, StatSeparatorPrefab_EnemyTeam, StatItemContainer);

void CombatStatItem::SetInfo(const LogicLevelParticipant& participant) {
    PlayerName->SetText(ParticipantName(participant));
    Standing->SetText(ParticipantStanding(participant));
    TotalDamage->SetText(ShellUtils::FormatPriceForDisplay(participant.TotalDamageInflicted));
    HydroUsed->SetText(ShellUtils::FormatPriceForDisplay(participant.TotalHydroUsed));
    FightersDestroyed->SetText(ShellUtils::FormatPriceForDisplay(participant.TotalFightersDestroyed));
    Badge->RefreshFromPlayerInfo(participant.Player);
}

void CombatStatsScreen::Populate(const ClientLevel& clientLevel) {
    const LogicLevel& level = *clientLevel.GetLogicLevel();
    if (level.TeamBased) {
        ListByTeam(level);
    } else {
        ListByStanding(level);
    }
}

void CombatStatsScreen::ListByTeam(const LogicLevel& level) {
    const LogicLevelParticipant* me = level.FindParticipant(LocalPlayer().Id());
    // Without a local participant, team 0 stands in for the own side.
    const int32_t ownTeam = me ? me->TeamID : 0;
    for (const bool isOwnSide : {true, false}) {
        // Created before its rows so that it comes above them, and shown once the first row turns
        // up.
        const auto heading = engine::Instantiate(isOwnSide ? StatSeparatorPrefab_MyTeam : StatSeparatorPrefab_EnemyTeam,
                                                 StatItemContainer);
        // Against the swarm there is no other team to list.
        heading->SetActive(false);
        for (const auto& [id, participant] : level.ParticipatingPlayerInfos) {
            // Picks members in the first pass and the others in the second. With own team 1, a
            // participant of team 0 gives false == true, then false == false, and is listed in the
            // second.
            if ((participant.TeamID == ownTeam) == isOwnSide) {
                heading->SetActive(true);
                AddRow(participant, isOwnSide ? ItemBackColor : ItemBackColorAlt);
            }
        }
    }
}

bool CombatStatsScreen::CompareFinalPos(const LogicLevelParticipant* a, const LogicLevelParticipant* b) {
    return a->FinalPositionInlevel < b->FinalPositionInlevel;
}

void CombatStatsScreen::ListByStanding(const LogicLevel& level) {
    std::vector<const LogicLevelParticipant*> participants;
    for (const auto& [id, participant] : level.ParticipatingPlayerInfos) {
        // These point into the level's own container, which must not change while the list is in
        // use.
        participants.push_back(&participant);
    }
    // Stable, so participants with equal positions keep the order in which the level holds them.
    std::ranges::stable_sort(participants, CompareFinalPos);
    for (size_t i = 0; i < participants.size(); ++i) {
        AddRow(*participants[i], i % 2 == 0 ? ItemBackColor : ItemBackColorAlt);
    }
}

void CombatStatsScreen::AddRow(const LogicLevelParticipant& participant, engine::Color color) {
    const auto row = engine::Instantiate<CombatStatItem>(ItemPrefab, StatItemContainer);
    row->SetInfo(participant);
    // The local player's colour overrides the group or stripe colour passed in.
    row->Background->Color = participant.PlayerID() == LocalPlayer().Id() ? ItemBackColorLocalPlayer : color;
}
