#pragma once

#include <cstdint>
#include <string>

/// Reads and replaces the line on which a table's row begins, in the file that the game reads that table from. Every
/// other byte of the file stays as it is. Both throw when there is no such row.
namespace CsvRowFile {

std::string ReadRow(const std::string& fileName, int32_t rowIndex);
void WriteRow(const std::string& fileName, const std::string& row, int32_t rowIndex);

} // namespace CsvRowFile
