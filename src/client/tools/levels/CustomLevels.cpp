/*
 * Fills the editor's test levels with ships and fighters, after the map has been made and the
 * local player added. Most of them take the ship, modules and turrets from GameEditor::Instance,
 * so an editor must exist by then. Ships are created with an owner first and then placed, which
 * ties them to that owner's participant; both participants must therefore be in the level before
 * their ships. If the map lacks a sector that a test needs, the error is logged and the level is
 * left without the ships meant for it.
 */
#include "client/tools/levels/CustomLevels.h"

#include <array>
#include <stdexcept>

#include "Logic/LogicCallbacks.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/ai/LogicAIHandler.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/level/objects/LogicFighter.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/shell/Shortcuts.h"
#include "client/tools/editor/EditorSettings.h"
#include "client/tools/editor/GameEditor.h"

namespace {

constexpr const char* kOwnName = "You";
constexpr const char* kOtherName = "Other guy";
constexpr const char* kUnsuitableMap = "Select a proper map for this level";
constexpr int32_t kStartingHydroFP = 60000;
// Angles are in thousandths of a degree, so 180000 is half a turn.
constexpr int32_t kFullTurnFP = 360000;

int64_t OwnId() {
    return LocalPlayer().Id();
}

// The opponent is no real player; the next number merely has to differ from the local player's id.
int64_t OtherId() {
    return OwnId() + 1;
}

void AddNamedParticipant(LogicLevel& level, int64_t playerId, const char* name) {
    LogicLevelParticipant participant;
    participant.Player.PlayerID = playerId;
    participant.Player.PlayerName = name;
    level.AddParticipant(std::move(participant));
}

// Ships have no team here, so the owner's id is what tells the sides apart. It must be set before
// Place, which finds the participant by it.
std::shared_ptr<LogicBattleship> CreateShip(const LogicBattleshipData& row, int32_t upgradeLevel, int64_t owner) {
    auto ship = std::make_shared<LogicBattleship>(&row, true, LogicGameObject::kNoTeam, upgradeLevel);
    ship->OwnerPlayerId = owner;
    return ship;
}

std::shared_ptr<LogicBattleship> CreateOwnShip() {
    const GameEditor& editor = *GameEditor::Instance;
    const auto& row = ChosenBy("OwnBattleshipIdx", editor.OwnBattleshipIdx, Tables().m_lstBattleshipData);
    return CreateShip(row, UpgradeLevelFrom("OwnBattleshipLevel", editor.OwnBattleshipLevel, row), OwnId());
}

// Returns a ship that is fully equipped but not yet in the level; the caller places it. The
// opponent must already be a participant unless its modules are overridden.
std::shared_ptr<LogicBattleship> CreateEnemyShip(LogicLevel& level) {
    const GameEditor& editor = *GameEditor::Instance;
    const auto& row = ChosenBy("EnemyBattleshipIdx", editor.EnemyBattleshipIdx, Tables().m_lstBattleshipData);
    auto ship = CreateShip(row, UpgradeLevelFrom("EnemyBattleshipLevel", editor.EnemyBattleshipLevel, row), OtherId());
    ship->AIHandler = std::make_unique<LogicAIHandler>(*ship);
    ship->SetStoredHydroFP(kStartingHydroFP);
    if (editor.OverrideEnemyBSBotModules) {
        editor.EquipSelectedEnemyOverrideModulesOnShip(*ship);
    } else {
        LogicLevelParticipant& enemy = level.GetParticipant(OtherId());
        LogicRandom rng(GameEditor::SeedFromClock());
        // The hook receives the participant's own lists by reference, so what it writes there
        // stays with the participant.
        GameEditor::InitModulesForShipAndPlayerFunc(*ship, enemy.InstalledModulesPerSlot, enemy.ModuleUpgradeLevels,
                                                    level, rng);
    }
    editor.EquipSelectedTurretsOnShip(*ship, true);
    return ship;
}

// The object id is read only after the ship has joined the scene. The bounds come last, from the
// same position and heading, so that they match where the ship now stands.
void Place(LogicLevel& level, const std::shared_ptr<LogicBattleship>& ship, LogicVector2 position, int32_t headingFP) {
    ship->SetPosition(position);
    level.AddObjectToScene(ship);
    level.GetParticipant(ship->OwnerPlayerId).ShipInLevelObjectID = ship->ObjectID;
    ship->GetMoveScript().SetHeadingAngleFP(headingFP);
    ship->UpdateBounds(position, headingFP);
}

// Callers may chain a call onto the result even when they pass a temporary pointer, since that
// lives until the end of the full expression. The reference itself owns nothing.
LogicBattleship& LaunchOwnShip(LogicLevel& level, const std::shared_ptr<LogicBattleship>& ship, LogicVector2 position) {
    Place(level, ship, position, 0);
    GameEditor::Instance->EquipSelectedModulesOnShip(*ship);
    GameEditor::Instance->EquipSelectedTurretsOnShip(*ship, false);
    return *ship;
}

void AddFighter(LogicLevel& level, const LogicFighterData& row, int64_t owner, LogicVector2 position) {
    const auto fighter = std::make_shared<LogicFighter>(&row, true, LogicGameObject::kNoTeam, 0);
    fighter->OwnerPlayerId = owner;
    fighter->SetInitialPosition(position, level, LogicGameObject::kNoObjectId);
    level.AddObjectToScene(fighter);
}

/// Logs the error when the map lacks the sector.
bool IsOnMap(const LogicSector* sector) {
    // This logs and does not throw, so the caller has to stop placing things itself.
    if (!sector) {
        LogicCallbacks::Instance->LogError(kUnsuitableMap);
    }
    return sector != nullptr;
}

} // namespace

void CustomLevel_Battleship::Populate(LogicLevel& level) {
    constexpr int32_t kHydrogenPerSecondFP = 20000;
    constexpr int32_t kHydrogenCapacity = 100;
    constexpr int32_t kBotPercent = 100000;

    // The generator has already added the local player, so here it only gets a name.
    level.GetParticipant(OwnId()).Player.PlayerName = kOwnName;
    LaunchOwnShip(level, CreateOwnShip(), {}).SetStoredHydroFP(kStartingHydroFP);
    AddNamedParticipant(level, OtherId(), kOtherName);
    level.InitializeHydrogen(kHydrogenPerSecondFP, kHydrogenCapacity, kBotPercent);
}

void CustomLevel_BattleshipVsBattleship::Populate(LogicLevel& level) {
    AddNamedParticipant(level, OwnId(), kOwnName);
    AddNamedParticipant(level, OtherId(), kOtherName);

    // The two ships stand on opposite sides of the central sector. Without this sector nothing is
    // placed; without the northern one, the player's ship stays alone.
    const LogicSector* south = level.HexGrid.GetSector(0, -1);
    if (!IsOnMap(south)) {
        return;
    }
    LaunchOwnShip(level, CreateOwnShip(), south->GetCenterPosition(level.HexGrid)).SetStoredHydroFP(kStartingHydroFP);

    const LogicSector* north = level.HexGrid.GetSector(0, 1);
    if (IsOnMap(north)) {
        // Half a turn, 180000, sets the enemy's heading opposite to the 0 of the player's ship.
        Place(level, CreateEnemyShip(level), north->GetCenterPosition(level.HexGrid), kFullTurnFP / 2);
    }
}

void CustomLevel_BattleshipVsFighters::Populate(LogicLevel& level) {
    constexpr int32_t kFirstHeadingFP = -90000;
    constexpr int32_t kHeadingStepFP = 7500;
    constexpr int32_t kRingRadius = 4000;

    AddNamedParticipant(level, OwnId(), kOwnName);
    AddNamedParticipant(level, OtherId(), kOtherName);
    LaunchOwnShip(level, CreateOwnShip(), {});

    const GameEditor& editor = *GameEditor::Instance;
    const LogicFighterData& row =
        ChosenBy("BattleshipVFighters_FighterType", editor.BattleshipVFighters_FighterType, Tables().m_lstFighterData);
    // Fighters stand 7.5 degrees apart, starting at -90: number 0 gets -90000, number 12 gets 0,
    // and 48 of them close the ring. Number 48 gets 270000, the same direction as number 0, so
    // later ones share places. A count of zero or less adds none.
    for (int32_t i = 0; i < editor.BattleshipVFighters_NumFighters; ++i) {
        // The sine table ends soon after one turn.
        const int32_t headingFP = (kFirstHeadingFP + kHeadingStepFP * i) % kFullTurnFP;
        LogicVector2 position = LogicVector2::CreateUnitVectorFromGameHeadingAngle(headingFP);
        position.MultiplyByScalarFP(kRingRadius);
        AddFighter(level, row, OtherId(), position);
    }
}

// The host must have installed this hook, as calling an empty std::function throws
// std::bad_function_call.
void CustomLevel_StressTest::Populate(LogicLevel& level) {
    GameEditor::CreateStressTestLevelFunc(level, OwnId());
}

// Uses the first ship of the table without upgrades instead of the chosen one, though
// LaunchOwnShip still gives it the chosen modules and turrets. kShipPosition only picks the
// sector; the ship stands at its centre.
void CustomLevel_PenetrationTest::Populate(LogicLevel& level) {
    constexpr LogicVector2 kShipPosition{0, -5000};
    constexpr LogicVector2 kSwarmCenter{1000, 0};
    constexpr int32_t kSwarmRadius = 10;
    constexpr int32_t kSwarmSize = 250;

    AddNamedParticipant(level, OwnId(), kOwnName);
    const LogicSector* sector = level.HexGrid.GetSectorAtPosition(kShipPosition);
    if (!IsOnMap(sector)) {
        return;
    }
    LaunchOwnShip(level, CreateShip(Tables().GetShipByIndex(0), 0, OwnId()), sector->GetCenterPosition(level.HexGrid));

    const std::array types{Tables().GetFighterByName("Wasp")};
    // Only the first entry is checked, so any type added to the list needs a check of its own
    // before the loop dereferences it.
    if (!types.front()) {
        throw std::runtime_error("fighters.csv has no row named Wasp");
    }
    // Drawn from the level's random numbers rather than the clock, so the swarm follows from the
    // level's seed.
    LogicRandom rng = level.CreateNewRandom();
    for (int32_t i = 0; i < kSwarmSize; ++i) {
        const LogicFighterData& type = *types.at(static_cast<size_t>(rng.Next(static_cast<int32_t>(types.size()))));
        LogicVector2 offset = LogicVector2::CreateUnitVectorFromGameHeadingAngle(rng.Next(kFullTurnFP));
        offset.MultiplyByScalarFP(kSwarmRadius);
        // The swarm belongs to the local player, just like the ship.
        AddFighter(level, type, OwnId(), kSwarmCenter + offset);
    }
}
