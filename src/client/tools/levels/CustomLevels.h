#pragma once

// The editor's test levels. Each fills a level that has its map and the local participant, with the ships that
// GameEditor::Instance describes.

class LogicLevel;

/// The own ship, alone and with hydrogen to spare.
struct CustomLevel_Battleship {
    static void Populate(LogicLevel& level);
};

/// The own ship against one that a bot flies.
struct CustomLevel_BattleshipVsBattleship {
    static void Populate(LogicLevel& level);
};

/// The own ship in a ring of enemy fighters.
struct CustomLevel_BattleshipVsFighters {
    static void Populate(LogicLevel& level);
};

/// Whatever the host has for testing the game under load.
struct CustomLevel_StressTest {
    static void Populate(LogicLevel& level);
};

/// A swarm that starts in one spot, for watching how fighters push each other apart.
struct CustomLevel_PenetrationTest {
    static void Populate(LogicLevel& level);
};
