/*
 * Turns the lines of a data file into a CsvTable. ReadLines fetches and numbers the lines, and
 * parseFile gives it two visitors, one that adds columns and one that adds rows or levels to the
 * same table. An error thrown by a visitor passes through DataError::Locate and ends the parse.
 */
#include "Logic/data/csv/CsvParser.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "Logic/LogicConfig.h"
#include "Logic/data/DataError.h"
#include "Logic/data/csv/CsvCell.h"
#include "Logic/data/csv/CsvTable.h"

namespace {

bool IsBlank(const std::string& cell) {
    return CsvCell::Trim(cell).empty();
}

bool IsDebugLine(const std::vector<std::string>& cells) {
    // Split returns at least one piece, so front() is valid even for an empty line.
    return std::ranges::all_of(cells, IsBlank) || CsvCell::Trim(cells.front()).starts_with('#');
}

} // namespace

std::unique_ptr<CsvTable> CsvParser::parseFile(const std::string& fileName, bool createNameToRowMap, bool allowDebug) {
    auto table = std::make_unique<CsvTable>();
    // The row that further levels belong to. AddRow may move the rows in memory, so this is
    // replaced with each new row and never kept past one.
    CsvRow* currentRow = nullptr;

    const auto addColumns = [&](const std::string& line) {
        int32_t index = 0;
        for (const std::string& title : CsvCell::Split(line, ',')) {
            table->AddColumn({title, index++});
        }
    };
    const auto addLine = [&](const std::string& line) {
        std::vector<std::string> cells = CsvCell::Split(line, ',');
        // Has to come before the test for levels, or a line of commas would be added to the
        // current row as a level of blank cells.
        if (allowDebug && IsDebugLine(cells)) {
            return;
        }
        if (!IsBlank(cells.front())) {
            currentRow = &table->AddRow({*table, std::move(cells)}, createNameToRowMap);
        } else if (currentRow) {
            currentRow->AddLevel(std::move(cells));
        } else {
            throw DataError("A level comes before the first named row");
        }
    };

    if (!ReadLines(fileName, addColumns, addLine)) {
        throw DataError("Cannot read column titles in " + fileName);
    }
    return table;
}

bool CsvParser::ReadLines(const std::string& fileName, const LineVisitor& visitTitles, const LineVisitor& visitLine) {
    ITextFileReader& reader = *LogicConfig::CustomTextReader;
    reader.open(fileName);
    const TextFileCloser closer(reader);

    int32_t lineNumber = 0;
    while (const std::optional<std::string> line = reader.readLine()) {
        // An empty visitTitles counts as false, and then the first line goes to visitLine like the
        // others.
        const bool isTitles = ++lineNumber == 1 && visitTitles;
        if (line->empty() && !isTitles) {
            break;
        }
        const LineVisitor& visit = isTitles ? visitTitles : visitLine;
        DataError::Locate(fmt::format("{}, line {}", fileName, lineNumber), [&] { visit(*line); });
    }
    // The count includes an empty line that ended the loop, so only a file without a first line
    // gives false.
    return lineNumber > 0;
}
