/*
 * Finds the line on which a numbered table row begins, and reads it or swaps it for another,
 * working on the raw text. Both entry points load the whole file and let FindRow pick the line as
 * a view into that text.
 */
#include "client/tools/editor/CsvRowFile.h"

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/io/Files.h"
#include "client/shell/Shortcuts.h"
#include "client/shell/bridge/ShellCustomTextFileReader.h"
#include "engine/scene/FieldText.h"
#include "engine/scene/Log.h"

namespace {

std::filesystem::path TablePath(const std::string& fileName) {
    return ShellCustomTextFileReader::Locate(Tables().GetFilePath(fileName));
}

/// A line without a name is a further level of the row above it.
bool BeginsRow(std::string_view line) {
    return !engine::Trim(line.substr(0, line.find(','))).empty();
}

/// The result points into the table.
std::string_view FindRow(std::string_view table, int32_t rowIndex) {
    int32_t nextRow = 0;
    // The search starts behind the first line break, so the header is never counted. In
    // "Name,Cost", "A,1", ",2", "B,3", row 1 is "B,3", because ",2" belongs to A.
    for (size_t lineEnd = table.find('\n'); lineEnd != std::string_view::npos;
         lineEnd = table.find('\n', lineEnd + 1)) {
        const std::string_view rest = table.substr(lineEnd + 1);
        // Stopping at a carriage return keeps the line ending out of the result, so WriteRow
        // leaves it in place.
        const std::string_view line = rest.substr(0, rest.find_first_of("\r\n"));
        if (BeginsRow(line) && nextRow++ == rowIndex) {
            return line;
        }
    }
    throw std::out_of_range(fmt::format("The table has no row {}", rowIndex));
}

} // namespace

std::string CsvRowFile::ReadRow(const std::string& fileName, int32_t rowIndex) {
    const std::string table = Files::Read(TablePath(fileName));
    return std::string(FindRow(table, rowIndex));
}

void CsvRowFile::WriteRow(const std::string& fileName, const std::string& row, int32_t rowIndex) {
    const std::filesystem::path path = TablePath(fileName);
    std::string table = Files::Read(path);
    const std::string_view old = FindRow(table, rowIndex);
    if (old == row) {
        return;
    }
    // The offset is taken before the text changes, as replacing invalidates the view.
    table.replace(static_cast<size_t>(old.data() - table.data()), old.size(), row);
    Files::WriteAtomically(path, table);
    engine::LogInfo("Wrote row {} of {}", rowIndex, path.string());
}
