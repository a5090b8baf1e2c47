/*
 * Keeps the blueprints and unlocked level of each module a player has found, along with the
 * research points. Loading rebuilds the module map from the save, and AddModuleBlueprints is what
 * adds to it afterwards. The lookups read the same map and treat a missing entry as a module not
 * yet found.
 */
#include "Logic/player/progress/LogicTechManager.h"

#include <algorithm>
#include <string>

#include "Logic/LogicCallbacks.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/RewardMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "Logic/save/FlatBufferHelper.h"

namespace {

// Gives the source of a grant as text for the log.
std::string NameOf(AwardSourceType source) {
    using enum AwardSourceType;
    switch (source) {
        case CreditReward: return "CreditReward";
        case CommonArtifact: return "CommonArtifact";
        case AdvancedArtifact: return "AdvancedArtifact";
        case CrystalPurchase: return "CrystalPurchase";
        case CrystalReward: return "CrystalReward";
        case Admin: return "Admin";
        case DailyOfferPurchase_Free: return "DailyOfferPurchase_Free";
        case DailyOfferPurchase_ForCredits: return "DailyOfferPurchase_ForCredits";
        case DailyOfferPurchase_ForCrystals: return "DailyOfferPurchase_ForCrystals";
        case ZoneReward: return "ZoneReward";
        case Other: return "Other";
    }
    // Reached only by a value that matches no case, which is then logged as its number.
    return std::to_string(static_cast<int32_t>(source));
}

} // namespace

void LogicTechManager::LoadFromFB(const LogicTechManagerSaveData& sd) {
    m_moduleInfos.clear();
    for (const LogicModuleStatusSaveData& status : Items(sd.ModuleStatuses())) {
        // A saved module whose row is not in the tables is logged and left out, and the rest of
        // the load carries on.
        if (LogicDataTables::Instance->m_lstModuleData.Find(status.Key())) {
            m_moduleInfos[status.Key()] = {status.BlueprintsCollected(), status.UpgradeLevelUnlocked()};
        } else {
            LogicCallbacks::Instance->LogErrorFormat("Removing unknown module {0} from player {1}", status.Key(),
                                                     m_player.Id());
        }
    }
    RP = sd.Rp();
    NextRPRewards = LoadAll<LogicReward>(sd.NextRPRewards());
    NextRareBsProgressPctFP = sd.NextRareBsProgressPctFP();
}

int32_t LogicTechManager::GetBlueprintsForModule(int32_t moduleId) const {
    const auto entry = m_moduleInfos.find(moduleId);
    return entry != m_moduleInfos.end() ? entry->second.BlueprintsCollected : 0;
}

int32_t LogicTechManager::GetModuleUnlockLevel(int32_t moduleId) const {
    const auto entry = m_moduleInfos.find(moduleId);
    // The -1 has to differ from 0, the level a module gets with its first blueprints.
    return entry != m_moduleInfos.end() ? entry->second.UpgradeLevelUnlocked : -1;
}

bool LogicTechManager::CanCollectReward() const {
    // Reaching the capacity exactly is enough.
    return RP >= LogicDataTables::Instance->Globals.RPCapacity;
}

void LogicTechManager::AddExistingModules(std::vector<int32_t>& installedPrimaryModules,
                                          int32_t maxModulesToAdd) const {
    int32_t added = 0;
    for (const auto& [moduleId, status] : m_moduleInfos) {
        // A module without blueprints does not use up a place: with a maximum of 2 and counts of
        // 3, 0, 1 and 5, the first and third are appended.
        if (added < maxModulesToAdd && status.BlueprintsCollected >= 1) {
            installedPrimaryModules.push_back(moduleId);
            ++added;
        }
    }
}

// Every refusal comes before the first change, so a false result leaves numBlueprints, the message
// and the map as they were.
bool LogicTechManager::AddModuleBlueprints(LogicMessageArtifactRewards* msg, int32_t moduleId, int32_t& numBlueprints,
                                           AwardSourceType source) {
    const LogicDataTables& tables = *LogicDataTables::Instance;
    const LogicModuleData* row = tables.m_lstModuleData.Find(moduleId);
    // An amount above the limit for one award is refused outright, not lowered to it.
    if (!row || numBlueprints <= 0 || numBlueprints > tables.Globals.MaxBlueprintsOfOneTypeAwardedEachTime) {
        return false;
    }
    if (row->Hide) {
        LogicCallbacks::Instance->LogErrorFormat("Attempting to award player {0} with hidden module {1}", m_player.Id(),
                                                 moduleId);
        return false;
    }
    // The last level's entry is compared with all blueprints ever collected, so it acts as a
    // running total. If it is 100 and the player has 95, a grant of 10 becomes 5, and the next one
    // is refused.
    const int32_t remaining = row->UnlockBlueprints.at(row->NumLevels() - 1) - GetBlueprintsForModule(moduleId);
    if (remaining <= 0) {
        return false;
    }

    numBlueprints = std::min(numBlueprints, remaining);
    // For a module not found before, this creates the entry, starting from 0 blueprints at level
    // 0.
    m_moduleInfos[moduleId].BlueprintsCollected += numBlueprints;
    if (msg) {
        // Both lists grow together, so an id and its amount share the same index.
        msg->ModuleBlueprintIDs.push_back(moduleId);
        msg->ModuleBlueprintAmounts.push_back(numBlueprints);
    }
    // Marked only after a real grant, so a refused one does not flag the research as changed.
    m_player.SetDirty(PlayerSaveFields::TechManager);
    LogicCallbacks::Instance->LogDebugFormat("Awarded {0}x{1} blueprints to player {2}, source: {3}", numBlueprints,
                                             row->Name, m_player.Id(), NameOf(source));
    return true;
}
