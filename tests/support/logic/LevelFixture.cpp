/*
 * Builds small levels from tables in memory, runs them tick by tick and checks that a level
 * restored from a snapshot plays on the same. The constructor only gathers rows; Start loads them
 * and creates the level, so it has to come before anything that places objects, ticks or reloads.
 * The Add methods hand back references to objects that the level holds, ready for a test to
 * adjust. Callbacks from the level end up in the listener as text lines or object ids, in the
 * order they arrive.
 */
#include "support/logic/LevelFixture.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Logic/level/ChecksumDebugger.h"
#include "Logic/level/commands/LogicCommand.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicEffectArea.h"
#include "Logic/level/objects/LogicNavPoint.h"
#include "Logic/level/spawning/LogicSpawner.h"

namespace {

// Takes the first row of that name. An unknown name throws rather than returning null, so a
// misspelt row stops the test at the lookup. The result refers into the table itself.
template <class Table>
const auto& RowNamed(const Table& table, std::string_view name) {
    for (const auto& row : table) {
        if (row.Name == name) {
            return row;
        }
    }
    throw std::invalid_argument(fmt::format("The test has no row named {}", name));
}

std::vector<ChecksumDebugger::Entry> DumpOf(const LogicLevel& level) {
    ChecksumDebugger dump;
    level.CalculateChecksumDebugInfo(dump);
    return dump.Values();
}

} // namespace

void RecordedLevelListener::OnSpawnerActivated(LogicSpawner& spawner) {
    Events.push_back("OnSpawnerActivated " + spawner.Data->Name);
}

// The flag is written as a word, so a successful command of type 5 reads "PostProcessCommand 5
// true".
void RecordedLevelListener::PostProcessCommand(const LogicCommand& command, bool success) {
    Events.push_back(fmt::format("PostProcessCommand {} {}", command.GetCommandType(), success));
}

void RecordedLevelListener::OnPlayerDefeated(LogicLevelParticipant& player) {
    Events.push_back(fmt::format("OnPlayerDefeated {}", player.PlayerID()));
}

void RecordedLevelListener::OnMatchEnded(bool singlePlayerSuccess) {
    Events.push_back(fmt::format("OnMatchEnded {}", singlePlayerSuccess));
}

// Goes to Spawned alone, so spawns don't turn up between the lines in Events.
void RecordedLevelListener::OnObjectSpawnedDynamically(LogicGameObject& object) {
    Spawned.push_back(object.ObjectID);
}

void RecordedLevelListener::OnBattleshipLost() {
    Events.emplace_back("OnBattleshipLost");
}

void RecordedLevelListener::ShowSiegeMessage_ShipSpawning(int32_t team0Score, int32_t team1Score) {
    Events.push_back(fmt::format("ShowSiegeMessage_ShipSpawning {} {}", team0Score, team1Score));
}

void RecordedLevelListener::PlayEffectAtPosition(const std::string& fx, LogicVector2 pos) {
    Events.push_back(fmt::format("PlayEffectAtPosition {} {} {}", fx, pos.x, pos.y));
}

void RecordedLevelListener::ShowTutorialPrompt(const std::string& tid) {
    Events.push_back("ShowTutorialPrompt " + tid);
}

void RecordedLevelListener::QueueCameraInterpolation(int32_t lifetimeTicks, LogicVector2 logicPos,
                                                     int32_t zoomPercent) {
    Events.push_back(
        fmt::format("QueueCameraInterpolation {} {} {} {}", lifetimeTicks, logicPos.x, logicPos.y, zoomPercent));
}

// The hull's corners are (0, 600), (300, -600) and (-300, -600), which makes it 600 wide and 1200
// long.
LevelFixture::LevelFixture() {
    Tables.Row("levels", "Arena IntroCamAnimTimeMs=0 MinNavDistance=1000")
        .Row("battleships", R"(Cruiser MaxHealth=1000|1200|1400 HydroUsePct=100 ModuleSlots=4
            MaxForwardSpeed=1000 MaxForwardSpeedAchieveSecFP=500 SlowdownDistance=500
            MaxRotateSpeedFP=90000 MaxRotateSpeedAchieveSecFP=300
            TriangleBounds=0!600!300!-600!-300!-600 TurretPos=0!200!0!-200 TurretAnglesFP=0!0)")
        .Row("fighters", "Buoy MaxHealth=100|120|140 MoveScript=3 Radius=100")
        .Row("turret_appearances", "Plain");
}

// The Add methods look rows up in the loaded tables, so rows have to be in Tables before this
// call. The 37 sectors are a centre and three rings around it: 1 + 6 + 12 + 18. Calling it again
// replaces Level, and references into the old one must not be used afterwards.
void LevelFixture::Start() {
    Tables.Load();
    Level = std::make_unique<LogicLevel>(kLevelId, Listener);
    Level->GenerateHexGrid(6, 6, 3, kEdgeSize);
    Level->InitializeHydrogen(1000, 10, 100);
}

// A count of zero or less does nothing, so TickTo(5) on tick 8 asks for -3 ticks and leaves the
// level as it is.
void LevelFixture::Tick(int32_t ticks) {
    for (int32_t i = 0; i < ticks; ++i) {
        Level->NextTick();
    }
}

LogicVector2 LevelFixture::CenterOf(int32_t q, int32_t r) const {
    return LogicSector(q, r).GetCenterPosition(Level->HexGrid);
}

// The participant starts without a ship; AddShip fills that in. The team is narrowed to eight
// bits, so it has to fit in -128 to 127.
LogicLevelParticipant& LevelFixture::AddPlayer(int64_t playerId, int32_t team) {
    LogicLevelParticipant participant;
    participant.Player.PlayerID = playerId;
    participant.TeamID = static_cast<int8_t>(team);
    participant.ShipInLevelObjectID = LogicGameObject::kNoObjectId;
    return Level->AddParticipant(participant);
}

// Position and bounds are set before the ship joins the scene, so it never enters at a default
// place.
LogicBattleship& LevelFixture::AddShip(int64_t owner, LogicVector2 position, int32_t team, std::string_view row,
                                       int32_t upgradeLevel) {
    const LogicBattleshipData& data = RowNamed(LogicDataTables::Instance->m_lstBattleshipData, row);
    const auto ship = std::make_shared<LogicBattleship>(&data, true, team, upgradeLevel);
    ship->OwnerPlayerId = owner;
    ship->SetPosition(position);
    ship->UpdateBounds(position, 0);
    Level->AddObjectToScene(ship);
    if (owner != 0) {
        // An owner who already takes part is reused, and keeps the team it had. A second ship for
        // the same owner therefore replaces the first as the participant's ship, though both stay
        // in the scene.
        LogicLevelParticipant& player =
            Level->FindParticipant(owner) ? Level->GetParticipant(owner) : AddPlayer(owner, team);
        player.ShipDataIndex = data.DataIndex();
        player.ShipInLevelObjectID = ship->ObjectID;
    }
    return *ship;
}

// The level builds the fighter itself here, and unlike AddShip this adds no participant for the
// owner.
LogicFighter& LevelFixture::AddFighter(std::string_view row, int64_t owner, LogicVector2 position, int32_t team,
                                       int32_t upgradeLevel) {
    const LogicFighterData& data = RowNamed(LogicDataTables::Instance->m_lstFighterData, row);
    return Level->SpawnFighter(data, position, 0, owner, team, upgradeLevel, LogicGameObject::kNoObjectId, 0);
}

LogicEffectArea& LevelFixture::AddEffectArea(std::string_view row, int64_t owner, LogicVector2 position, int32_t team,
                                             int32_t upgradeLevel) {
    const LogicEffectAreaData& data = RowNamed(LogicDataTables::Instance->m_lstEffectAreas, row);
    const auto area = std::make_shared<LogicEffectArea>(data, team, upgradeLevel);
    area->InitializeAtPosition(position, owner, 0);
    Level->AddObjectToScene(area);
    return *area;
}

LogicNavPoint& LevelFixture::AddNavPoint(LogicVector2 position) {
    const auto navPoint = std::make_shared<LogicNavPoint>();
    navPoint->SetPosition(position);
    Level->AddObjectToScene(navPoint);
    return *navPoint;
}

// The copy reports to a listener of its own, so running it adds nothing to the Events and Spawned
// that a test reads.
std::unique_ptr<LogicLevel> LevelFixture::Reloaded() {
    auto copy = std::make_unique<LogicLevel>(kLevelId, m_listenerOfCopies);
    copy->LoadFromFB(Level->SaveSnapshot());
    copy->CurrentTick = Level->CurrentTick;
    return copy;
}

// Moves Level itself on by up to that many ticks. The first comparison catches what loading alone
// gets wrong, before any tick can blur it. The loop compares only checksums and stops at the first
// difference: if the two part on the 7th of 50 ticks, the last comparison reports that tick and
// not the 50th. It also compares the snapshots, which the loop leaves out.
void LevelFixture::ExpectSameAfterReload(int32_t ticks) {
    const std::unique_ptr<LogicLevel> copy = Reloaded();
    ASSERT_TRUE(SameState(*Level, *copy));
    for (int32_t i = 0; i < ticks; ++i) {
        Level->NextTick();
        copy->NextTick();
        if (Level->CalculateChecksum() != copy->CalculateChecksum()) {
            break;
        }
    }
    ASSERT_TRUE(SameState(*Level, *copy));
}

// Goes from the most telling difference to the least: first the dump entry where the two part, by
// name and value, then the checksums, then the snapshots.
testing::AssertionResult LevelFixture::SameState(const LogicLevel& a, const LogicLevel& b) {
    const auto differ = [&a] { return testing::AssertionFailure() << "On tick " << a.CurrentTick << ", "; };
    const auto dumpA = DumpOf(a);
    const auto dumpB = DumpOf(b);
    const auto [entryA, entryB] = std::ranges::mismatch(dumpA, dumpB);
    // When one dump is just the start of the other, one iterator is at its end and must not be
    // read. With 3 entries against 4 this is skipped, and the comparison of whole dumps below
    // reports the difference.
    if (entryA != dumpA.end() && entryB != dumpB.end()) {
        return differ() << entryA->first << " = " << entryA->second << " against " << entryB->first << " = "
                        << entryB->second;
    }
    if (dumpA != dumpB || a.CalculateChecksum() != b.CalculateChecksum()) {
        return differ() << "the checksums differ";
    }
    if (a.SaveSnapshot() != b.SaveSnapshot()) {
        return differ() << "the checksums agree but the snapshots differ";
    }
    return testing::AssertionSuccess();
}
