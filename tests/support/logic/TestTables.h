#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Logic/OrderedMap.h"
#include "Logic/data/LogicDataTables.h"
#include "support/logic/MemoryFiles.h"

/// A valid set of data files in memory: plausible globals at 10 ticks a second, three ship ranks, one default name,
/// English, and no other rows. A test adds what it needs:
///
///     TestTables()
///         .Global("TicksPerSecond", 20)
///         .Row("weapons", "Gun FiringRange=2000 CanTargetBS=1")
///         .Row("fighters", "Drone MaxHealth=100|120|150 OBB=50!80 PrimaryWeapon=Gun")
///         .Load();
///
/// The loaded tables and their files outlive this object. Tables are named without ".csv".
class TestTables {
public:
    TestTables();

    TestTables& Global(const std::string& key, std::string_view value);
    TestTables& Global(const std::string& key, int32_t value) { return Global(key, std::to_string(value)); }

    /// The row's name and then Column=value, all separated by spaces; "|" separates a value's levels.
    /// Naming a row again sets further cells of that row.
    TestTables& Row(const std::string& table, std::string_view cells);
    TestTables& Rows(const std::string& table, std::initializer_list<std::string_view> rows);
    TestTables& Text(std::string_view key, std::string_view text);
    /// Gives the exact text of a file, in place of any rows.
    TestTables& File(const std::string& table, std::string_view text);

    /// Makes these files the ones that LogicConfig reads, for a test in which something else loads them.
    std::shared_ptr<MemoryFiles> Install() const;
    const LogicDataTables& Load() const;

private:
    using Levels = std::vector<std::string>;
    using Cells = std::map<std::string, Levels>;
    using Table = OrderedMap<std::string, Cells>;

    static std::string ToCsv(const Table& table);

    std::map<std::string, Table> m_tables;
    std::map<std::string, std::string> m_files;
};
