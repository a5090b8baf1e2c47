/*
 * Defines a command that carries a debug action's number and a fixed set of parameters. The sender
 * picks the action in the constructor and fills in the parameters, and the whole set is packaged
 * whichever action it is. On a level the command ends at its check, which refuses it without
 * giving a reason.
 */
#pragma once

#include "Logic/level/commands/LogicCommand.h"

/// What the debug menu sends. It can be built, sent and read, but is never valid, so no level acts on it.
class LogicCommandDebugCommand : public LogicCommand {
public:
    // The chosen value is packaged with the command, so sender and receiver must agree on the
    // numbers. Renumbering an entry would change what already written commands mean, so a new
    // entry needs a number of its own.
    enum class DebugCommandType : int32_t {
        TIME_Fast_Forward_5_Sec = 0,
        TIME_Fast_Forward_20_Sec = 1,
        TIME_Fast_Forward_1_Min = 2,
        TIME_FAST_Forward_30_Min = 3,
        TIME_FAST_Forward_1_Hr = 4,
        MATCH_TEST_FFA = 5,
        MATCH_TEST_2VS2 = 6,
        MATCH_TEST_CTS = 7,
        MATCH_TEST_SIEGE = 8,
        MATCH_TEST_ASSAULT = 9,
        LEVEL_End_Match = 10,
        LEVEL_Win_SP_Match = 11,
        LEVEL_Destroy_One_Enemy_BS = 12,
        LEVEL_Destroy_All_Enemy_BS = 13,
        LEVEL_Clear_Fighters = 14,
        LEVEL_Destroy_Selected_BS = 15,
        CURRENCY_Add_Crystals = 16,
        CURRENCY_Add_Credits = 17,
        CURRENCY_Clear_All = 18,
        CURRENCY_Refresh_Daily_Deals = 19,
        CURRENCY_Add_Reward_ShiPXP = 20,
        CURRENCY_Add_Reward_Turret_Small = 21,
        CURRENCY_Add_Reward_Turret_Large = 22,
        PROGRESSION_Simulate_1st_Place_Match = 23,
        PROGRESSION_Simulate_2nd_Place_Match = 24,
        PROGRESSION_Simulate_3rd_Place_Match = 25,
        PROGRESSION_Simulate_Lost_Match = 26,
        PROGRESSION_ADD_33_RP = 27,
        PROGRESSION_Add_Blueprints = 28,
        PROGRESSION_All_Modules_To_Lv_1 = 29,
        PROGRESSION_All_Modules_To_Lv_10 = 30,
        PROGRESSION_All_Modules_To_Lv_15 = 31,
        PROGRESSION_XP_LEVEL_UP = 32,
        PROGRESSION_XP_LEVEL_DOWN = 33,
        PROGRESSION_ADD_500_SHIP_XP = 34,
        PROGRESSION_UNLOCK_ALL_BATTLESHIPS = 35,
        PROGRESSION_ADD_150_INFLUENCE = 36,
        PROGRESSION_REMOVE_150_INFLUENCE = 37,
        MODULES_UNLOCK_ALL = 38,
        MODULES_ADD_10_COMMON_BLUEPRINTS = 39,
        MODULES_ADD_10_RARE_BLUEPRINTS = 40,
        TURRETS_ADD_QUALITY_1 = 41,
        TURRETS_ADD_QUALITY_2 = 42,
        TURRETS_ADD_QUALITY_3 = 43,
        TURRETS_ADD_QUALITY_4 = 44,
        TURRETS_ADD_QUALITY_5 = 45,
        TURRETS_CLEAR_INVENTORY = 46,
        TURRETS_UPGRADE_ALL = 47,
        TURRETS_BOOSTS_ADD_ALL = 48,
        TURRETS_BOOSTS_CLEAR_INVENTORY = 49,
        MATCHMAKING_Force_Start_Match = 50,
        ADD_MODULE = 51,
        SET_ZONE = 52,
        AWARD_ARTIFACT = 53,
        TUTORIAL_Finish_Tutorial = 54,
        SET_BATTLESHIP_LEVEL = 55,
        SPAWN_FIGHTER = 56,
        SPAWN_AOE = 57,
    };

    // Must differ from the type ids of the other commands, because the generator tells them apart
    // by it in one switch.
    static constexpr int32_t kType = 9999;
    /// Whether the client offers its debug menu.
    static inline bool ENABLE_DEBUG_COMMANDS = false;

    // Parameters that the sender sets directly. One that is left alone travels as 0, so a receiver
    // cannot tell an unset parameter from a real 0.
    int32_t DataIndex = 0;
    int64_t LongParam = 0;
    int32_t SpawnX = 0;
    int32_t SpawnY = 0;
    int32_t IntParam = 0;

    // Needed by the generator, which first makes an empty command and then lets `Unpackage` fill
    // it.
    LogicCommandDebugCommand() = default;
    explicit LogicCommandDebugCommand(DebugCommandType type) : m_type(type) {}

    DebugCommandType Type() const { return m_type; }
    void SetSelectedObjectId(int32_t objectId) { m_selectedObjectId = objectId; }

    // `ErrorTID` stays empty, and `LogicCommandManager::ExecuteCommand` returns before it would
    // execute or record the command.
    bool IsValidCommandForLevel(LogicLevel& /*level*/, int64_t /*playerId*/) override { return false; }
    int32_t GetCommandType() const override { return kType; }
    void Package(BinaryWriter& writer) const override;
    void Unpackage(BinaryReader& reader) override;

private:
    std::string_view TypeName() const override { return "LogicCommandDebugCommand"; }

    // Value-initialized to 0, which is also the number of `TIME_Fast_Forward_5_Sec`, so a
    // default-built command already names an action.
    DebugCommandType m_type{};
    int32_t m_selectedObjectId = 0;
};
