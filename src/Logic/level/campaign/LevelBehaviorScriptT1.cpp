/*
 * Plays a tutorial whose opening stages follow one another on timers and whose lessons have no
 * timeout and wait for the player. StagedCampaignScript counts the timers and changes the stage.
 * PlayScene brings in ships and fighters by stage, CanEnterStage can hold a stage back, and
 * CountPlacement says when enough of a module has been placed. The two counters are saved with the
 * stage and timer, so a loaded script resumes in mid-lesson.
 */
#include "Logic/level/campaign/LevelBehaviorScriptT1.h"

#include "Logic/LogicLevelListener.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/LogicBattleship.h"

namespace {

// The numbers index the timeouts passed to the constructor, so a new stage needs its timeout at
// the same position there. Saves and checksums hold them too.
enum Stage : int32_t {
    kIntro,
    kPlayerArrives,
    kEnemyArrives,
    kSwarmArrives,
    kBomberLesson,
    kAfterBombers,
    kBulwarkLesson,
    kAfterBulwark,
    kWaspLesson,
    kFreePlay,
};

// The first tick both enters kIntro and counts it down once, so kPlayerArrives is entered on the
// 80th tick.
constexpr int32_t kIntroTicks = 80;

constexpr int32_t kPlayerShipRow = 0;
constexpr int32_t kEnemyShipRow = 1;
constexpr int32_t kWaspModule = 0;
constexpr int32_t kBomberModule = 5;
constexpr int32_t kBulwarkModule = 24;

constexpr int32_t kBombersToDeploy = 2;
constexpr int32_t kWaspsToDeploy = 5;
constexpr int32_t kBulwarkHydrogen = 50;

constexpr GuidedCampaignScript::Lesson kLessons[] = {
    {kBomberLesson, "TID_T1_WASP_PROMPT", kBomberModule, 20, {547, 933}},
    {kBulwarkLesson, "TID_T1_BULWARK_PROMPT", kBulwarkModule, kBulwarkHydrogen, {547, 933}},
    {kWaspLesson, "TID_T1_DEPLOY_FIGHTERS", kWaspModule, 20, {1424, 1500}},
};

constexpr LogicVector2 kSwarmPositions[] = {{2714, 7599}, {2150, 6616}, {2511, 5258}, {3971, 4766}, {5359, 5865}};

} // namespace

LevelBehaviorScriptT1::LevelBehaviorScriptT1()
    : GuidedCampaignScript(
          {kIntroTicks, Seconds(3), Seconds(3), Seconds(4), kNever, Seconds(8), kNever, Seconds(10), kNever, kNever},
          kLessons) {}

bool LevelBehaviorScriptT1::CanEnterStage(int32_t stage, const LogicLevel& lvl) const {
    // A refusal leaves the timer at or below zero, so OnTick asks again on the next tick until the
    // ship has 50 hydrogen. With no ship the stage is let through, as there is no hydrogen to wait
    // for.
    if (stage != kBulwarkLesson) {
        return true;
    }
    const LogicBattleship* ship = FindPlayerShip(lvl);
    return !ship || ship->HasEnoughHydrogen(kBulwarkHydrogen);
}

void LevelBehaviorScriptT1::PlayScene(LogicLevel& lvl) {
    const LogicDataTables& tables = *LogicDataTables::Instance;
    switch (m_stage) {
        case kPlayerArrives:
            PlaceBattleship(tables.GetShipByIndex(kPlayerShipRow), {-1895, -1262}, {-691, -402}, lvl,
                            FirstParticipant(lvl));
            break;
        case kEnemyArrives:
            PlaceBattleship(tables.GetShipByIndex(kEnemyShipRow), {5242, 7152}, {4072, 6372}, lvl, nullptr);
            break;
        case kSwarmArrives:
            for (const LogicVector2 position : kSwarmPositions) {
                PlaceSimpleFighterModule(tables.m_lstModuleData[kWaspModule], position, lvl);
            }
            break;
        case kAfterBombers:
        case kAfterBulwark: lvl.Listener->ShowTutorialPrompt(""); break;
        default: break;
    }
}

// Counts first and compares afterwards: of two bombers, the first returns false and the second
// true. A module without a counter, such as the bulwark, is done after one.
bool LevelBehaviorScriptT1::CountPlacement(int32_t moduleId) {
    switch (moduleId) {
        case kBomberModule: return ++m_bombersDeployed >= kBombersToDeploy;
        case kWaspModule: return ++numTinyFightersPlaced >= kWaspsToDeploy;
        default: return true;
    }
}

void LevelBehaviorScriptT1::LoadFromBinary(BinaryReader& reader) {
    reader(m_stage, m_bombersDeployed, numTinyFightersPlaced, m_currentStageTimer, m_paused);
    CheckStage();
}

void LevelBehaviorScriptT1::SaveToBinary(BinaryWriter& writer) const {
    writer(m_stage, m_bombersDeployed, numTinyFightersPlaced, m_currentStageTimer, m_paused);
}
