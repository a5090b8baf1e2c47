#pragma once

#include <functional>
#include <memory>
#include <string>

class CsvTable;

/// Reads data files through the configured reader.
///
/// The first line holds the column titles. A line whose first cell is blank is a further level of the row above it,
/// and the first empty line ends the table.
class CsvParser {
public:
    CsvParser() = delete;

    /// With allowDebug, lines of nothing but commas and rows whose names begin with "#" are skipped.
    static std::unique_ptr<CsvTable> parseFile(const std::string& fileName, bool createNameToRowMap, bool allowDebug);

    using LineVisitor = std::function<void(const std::string& line)>;

    /// Visits the lines up to the first empty one; what the visitor throws gains the file name and line number.
    /// If there is a visitor for titles, it gets the first line, empty or not. Returns false for a file of no lines.
    static bool ReadLines(const std::string& fileName, const LineVisitor& visitTitles, const LineVisitor& visitLine);
};
