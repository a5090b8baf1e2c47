#pragma once

#include <string>
#include <vector>

#include "Logic/data/LogicDataTables.h"

/// Loads the game's own tables with their English texts, and makes them the current ones.
const LogicDataTables& LoadShippedTables();
/// The same for a folder laid out as the game's own, which holds a "csv" folder.
const LogicDataTables& LoadTables(const std::string& dataFolder);
/// Loads them only if there are no tables yet, and so leaves those of a running client alone.
void EnsureTablesAreLoaded();

/// The names of the level rows that players can queue for, in table order.
std::vector<std::string> MultiplayerLevelNames();
