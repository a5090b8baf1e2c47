/*
 * Deals out a player's daily and weekly objectives, counts matches towards them and pays for the
 * complete ones. Both lists run through the same code and differ only in their ListRules. Renewal
 * stores a row from PossibleSubjects in each objective, and Counts later compares the match with
 * that row, so the two switches must agree on what the row means for each type. Claiming is what
 * takes a complete objective off its list.
 */
#include "local_server/player/Objectives.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevelParticipant.h"
#include "Logic/messages/RewardMessages.h"
#include "local_server/Refusal.h"
#include "local_server/player/Chance.h"
#include "local_server/player/Player.h"
#include "local_server/player/Renewal.h"

namespace {

using Objective = LogicObjectiveSaveDataT;
using ObjectiveList = std::vector<std::unique_ptr<Objective>>;

// Length is the size a list is filled up to, not the number of objectives added. Target is the
// number of matches that must count, and RewardRP is copied into the objective, so later changes
// here leave those already dealt as they are.
struct ListRules {
    int32_t Period;
    int32_t Length;
    int32_t Target;
    int32_t RewardRP;
};

constexpr ListRules kDailyRules{.Period = Renewal::kDay, .Length = 3, .Target = 2, .RewardRP = 50};
constexpr ListRules kWeeklyRules{.Period = Renewal::kWeek, .Length = 2, .Target = 8, .RewardRP = 100};

bool IsComplete(const Objective& objective) {
    return objective.CurrentProgress >= objective.TargetProgress;
}

/// The rows that an objective of that type may name, or none if the player could not work on it.
std::vector<int32_t> PossibleSubjects(const Player& player, LogicObjectiveType type) {
    std::vector<int32_t> rows;
    // An empty result keeps the type from being dealt, so a new type that needs something of the
    // player needs its own case here.
    switch (type) {
        case LogicObjectiveType::GetWinsWithBattleship:
            for (const auto& ship : player.Record.ShipManager->OwnedShips) {
                rows.push_back(ship->ShipDataIndex);
            }
            break;
        case LogicObjectiveType::GetWinsWithModule:
        case LogicObjectiveType::PlayWithModule:
            for (const auto& module : player.Record.TechManager->ModuleStatuses) {
                rows.push_back(module->Key);
            }
            break;
        case LogicObjectiveType::GetWinsInSpecificGameMode:
            for (const LogicLevelData& level : LogicDataTables::Instance->m_lstLevels) {
                if (player.HasUnlockedMode(level)) {
                    rows.push_back(level.DataIndex());
                }
            }
            break;
        // The single row 0 only says that the type is possible, as Counts ignores the subject of
        // these types. A player without an alliance is not asked to win with a teammate.
        case LogicObjectiveType::GetWinsWithTeammate: rows.resize(player.Record.AllianceId != 0 ? 1 : 0); break;
        default: rows.resize(1); break;
    }
    return rows;
}

void RenewList(Player& player, ObjectiveList& list, int32_t& renewalTime, const ListRules& rules, int32_t now) {
    if (now < renewalTime) {
        return;
    }
    // Counted from now and not from the old time, so a player who was away for several periods
    // gets one renewal, not one for each.
    renewalTime = Renewal::NextAfter(now, rules.Period);
    // Unfinished objectives go, along with their progress.
    std::erase_if(list, [](const auto& objective) { return !IsComplete(*objective); });

    std::vector<LogicObjectiveType> types;
    for (int32_t number = 0; number < static_cast<int32_t>(LogicObjectiveType::MAX); ++number) {
        // Only types with a subject get in, which is what lets OneOf below draw from a list that
        // is not empty.
        if (const LogicObjectiveType type{number}; !PossibleSubjects(player, type).empty()) {
            types.push_back(type);
        }
    }
    LogicRandom rng = player.NewRandom();
    // With one complete daily objective kept, 3 - 1 = 2 new ones are drawn. SomeOf takes a
    // negative count as 0 and gives fewer if too few types are possible. The new ones differ in
    // type from each other, but one may match an objective that was kept.
    for (const auto type : Chance::SomeOf(types, rules.Length - static_cast<int32_t>(list.size()), rng)) {
        Objective& objective = AppendRecord(list);
        objective.ObjectiveType = static_cast<int32_t>(type);
        objective.RefObjectDataIdx = Chance::OneOf(PossibleSubjects(player, type), rng);
        objective.TargetProgress = rules.Target;
        objective.RewardRP = rules.RewardRP;
    }
    player.Changed |= PlayerSaveFields::Objectives;
}

bool Counts(const Objective& objective, const LogicLevelParticipant& participant, int32_t levelIdx, bool hasWon) {
    const int32_t subject = objective.RefObjectDataIdx;
    // Means something only for the two module types; for the others the subject is no module row,
    // and the result is not used.
    const bool hasModule = std::ranges::count(participant.InstalledModulesPerSlot, subject) > 0;
    switch (static_cast<LogicObjectiveType>(objective.ObjectiveType)) {
        case LogicObjectiveType::GetWinsWithBattleship: return hasWon && participant.ShipDataIndex == subject;
        case LogicObjectiveType::GetWinsWithModule: return hasWon && hasModule;
        // The one type that a lost match advances too.
        case LogicObjectiveType::PlayWithModule: return hasModule;
        case LogicObjectiveType::GetWinsInSpecificGameMode: return hasWon && levelIdx == subject;
        case LogicObjectiveType::GetWinsWithTeammate: return hasWon && participant.server_hasTeammate;
        default: return hasWon;
    }
}

} // namespace

// Each list has its own renewal time, so either may be renewed without the other.
void Objectives::Renew(Player& player, int32_t now) {
    if (player.Record.NameSet) {
        LogicObjectiveManagerSaveDataT& lists = *player.Record.Objectives;
        RenewList(player, lists.HighFreqObjectives, lists.TsNextHighFreqRefresh, kDailyRules, now);
        RenewList(player, lists.LowFreqObjectives, lists.TsNextLowFreqRefresh, kWeeklyRules, now);
    }
}

void Objectives::Advance(Player& player, const LogicLevelParticipant& participant, int32_t levelIdx, bool hasWon) {
    LogicObjectiveManagerSaveDataT& lists = *player.Record.Objectives;
    for (const ObjectiveList* list : {&lists.HighFreqObjectives, &lists.LowFreqObjectives}) {
        for (const auto& objective : *list) {
            // Leaving out complete objectives stops the progress at its target. One match may
            // advance several objectives, on both lists.
            if (!IsComplete(*objective) && Counts(*objective, participant, levelIdx, hasWon)) {
                ++objective->CurrentProgress;
                player.Changed |= PlayerSaveFields::Objectives;
            }
        }
    }
}

void Objectives::Claim(Player& player, const LogicMessageClaimObjective& request) {
    LogicObjectiveManagerSaveDataT& lists = *player.Record.Objectives;
    ObjectiveList& list = request.OnHighFreqList ? lists.HighFreqObjectives : lists.LowFreqObjectives;
    // The index is the position in the list as it is now. A claim moves the later objectives down
    // by one, so the next request has to count from the shortened list.
    const Objective& objective = *ElementOrRefuse(list, request.MsgIdx);
    RefuseUnless(IsComplete(objective));
    // A full bar would take none of the reward, and the objective would be gone.
    RefuseUnless(player.Record.TechManager->Rp < LogicDataTables::Instance->Globals.RPCapacity,
                 "TID_COMBAT_FAIL_MUST_COLLECT_RP_REWARD");
    // The bar needs some room, not room for all: with 30 points free, a reward of 50 adds 30 and
    // the rest is lost. The reward is read before the erase below, which destroys the objective.
    player.AddResearchPoints(objective.RewardRP);
    list.erase(list.begin() + request.MsgIdx);
    player.Changed |= PlayerSaveFields::Objectives;
}
