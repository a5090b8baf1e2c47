/*
 * Plays a tutorial that alternates timed scenes with lessons that wait for the player, while an
 * enemy ship owned by nobody fires back. PlayScene places the ships and moves the camera, and
 * OnStageTick runs the enemy's attack in whatever stage the script is. OnFighterDestroyed ends the
 * fight against the bulwark by shortening the stage timer, and CountPlacement adds up the modules
 * placed for a lesson.
 */
#include "Logic/level/campaign/LevelBehaviorScriptT2.h"

#include <limits>

#include "Logic/LogicLevelListener.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/ai/LogicBotModuleAI.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/math/LogicMath.h"

namespace {

// Each number is also the position of the stage's timeout in the constructor's list, and the value
// kept in saves. Inserting a stage shifts all that follow it in both.
enum Stage : int32_t {
    kIntro,
    kPlayerArrives,
    kFirstMoveLesson,
    kCameraTour,
    kEnemyArrives,
    kEnemyBulwarkArrives,
    kWaspLesson,
    kFightingBulwark,
    kSecondMoveLesson,
    kAfterSecondMove,
    kBulwarkLesson,
    kAfterBulwark,
    kArrowLesson,
    kFreePlay,
};

constexpr int32_t kShipRow = 0;
constexpr int32_t kBulwarkFighterRow = 14;
constexpr int32_t kWaspModule = 0;
constexpr int32_t kArrowModule = 3;
constexpr int32_t kEnemyAttackModule = 13;
constexpr int32_t kBulwarkModule = 24;

constexpr int32_t kWaspsToDeploy = 5;
constexpr int32_t kArrowsToDeploy = 2;

constexpr int32_t kTourZoomPercent = 50;
/// As the goal of a camera move, this keeps the camera where it is.
constexpr LogicVector2 kHoldCamera(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max());

using Lesson = GuidedCampaignScript::Lesson;
constexpr Lesson kLessons[] = {
    {kFirstMoveLesson, "TID_T2_MOVE_1", Lesson::kMove, 20, {0, -1}},
    {kWaspLesson, "TID_T2_DEFEND_AGAINST_BULWARK", kWaspModule, 10, {900, -3500}},
    {kSecondMoveLesson, "TID_T2_MOVE_2", Lesson::kMove, 20, {0, 0}},
    {kBulwarkLesson, "TID_T2_DEPLOY_BULWARK", kBulwarkModule, 50, {1000, 300}},
    {kArrowLesson, "TID_T2_DEPLOY_ARROWS", kArrowModule, 20, {914, -1552}},
};

} // namespace

LevelBehaviorScriptT2::LevelBehaviorScriptT2()
    : GuidedCampaignScript({Seconds(3), Seconds(5), kNever, Seconds(5), Seconds(1), Seconds(3), kNever, kNever, kNever,
                            Seconds(8), kNever, Seconds(6), kNever, kNever},
                           kLessons) {}

void LevelBehaviorScriptT2::PlayScene(LogicLevel& lvl) {
    const LogicDataTables& tables = *LogicDataTables::Instance;
    switch (m_stage) {
        case kPlayerArrives:
            PlaceBattleship(tables.GetShipByIndex(kShipRow), {0, -11000}, {0, -8300}, lvl, FirstParticipant(lvl));
            break;
        // The camera moves are queued for 5, 2 and 1 seconds, 8 in all, but this stage lasts only
        // 5. The hold and the last move run on into the next two stages, which last 1 and 3
        // seconds, so the enemy ship and its bulwark arrive during the hold.
        case kCameraTour:
            lvl.Listener->ShowTutorialPrompt("");
            lvl.Listener->QueueCameraInterpolation(Seconds(5), {0, 3500}, kTourZoomPercent);
            lvl.Listener->QueueCameraInterpolation(Seconds(2), kHoldCamera, kTourZoomPercent);
            lvl.Listener->QueueCameraInterpolation(Seconds(1), {0, -1500}, kTourZoomPercent);
            break;
        case kEnemyArrives: PlaceBattleship(tables.GetShipByIndex(kShipRow), {0, 4600}, {0, 4000}, lvl, nullptr); break;
        case kEnemyBulwarkArrives:
            PlaceSimpleFighterModule(tables.m_lstModuleData[kBulwarkModule], {2000, 3500}, lvl);
            break;
        default: break;
    }
}

// Once a second, the enemy bombards whatever has come within its reach.
void LevelBehaviorScriptT2::OnStageTick(LogicLevel& lvl) {
    // The timer counts down in stages without a timeout as well, so it can serve as the clock
    // here. Entering a stage resets it, and with it the moment of the next shot.
    if (LogicMath::Mod(m_currentStageTimer, Seconds(1)) != 0) {
        return;
    }
    // Player id 0 stands for nobody, and the enemy was placed without a participant. There is no
    // such ship before kEnemyArrives or after its destruction, and then the seed is left alone
    // too.
    const LogicBattleship* enemy = lvl.GetShipForPlayer(0);
    if (!enemy) {
        return;
    }
    // Nothing is drawn, but the server advances the level's seed here.
    lvl.CreateNewRandom();
    const LogicModuleData& module = LogicDataTables::Instance->m_lstModuleData[kEnemyAttackModule];
    LogicVector2 target;
    if (LogicBotModuleAI::IsAGoodIdeaToUseModuleNow_AndFillActivationParams(module, target, *enemy)) {
        PlaceSimpleAOE(module, target, lvl, *enemy);
    }
}

void LevelBehaviorScriptT2::OnFighterDestroyed(const LogicFighter& f) {
    // kFightingBulwark starts with a timeout of kNever, so cutting the timer to two seconds is
    // what lets it run out into kSecondMoveLesson. The owner check keeps a bulwark the player has
    // lost from counting, and in other stages the timer is left alone.
    if (m_stage == kFightingBulwark && f.Data()->DataIndex() == kBulwarkFighterRow && f.OwnerPlayerId == 0) {
        m_currentStageTimer = Seconds(2);
    }
}

// Returns true from the fifth wasp and the second arrow on; other modules need a single placement.
bool LevelBehaviorScriptT2::CountPlacement(int32_t moduleId) {
    switch (moduleId) {
        case kWaspModule: return ++m_waspsDeployed >= kWaspsToDeploy;
        case kArrowModule: return ++m_arrowsDeployed >= kArrowsToDeploy;
        default: return true;
    }
}

void LevelBehaviorScriptT2::LoadFromBinary(BinaryReader& reader) {
    // The arrows come before the wasps, as in SaveToBinary. Both counters have the same type, so
    // swapping them on one side only would exchange the counts without an error. CheckStage needs
    // m_stage to have been read.
    reader(m_stage, m_arrowsDeployed, m_waspsDeployed, m_currentStageTimer, m_paused);
    CheckStage();
}

void LevelBehaviorScriptT2::SaveToBinary(BinaryWriter& writer) const {
    writer(m_stage, m_arrowsDeployed, m_waspsDeployed, m_currentStageTimer, m_paused);
}
