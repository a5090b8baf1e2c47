// One table file as a download would bring it, read on its own over the shipped tables. The first byte of an input
// picks the file. Reading a whole set for each input would be dozens of times slower, and would read the other files
// again as they were.

#include <filesystem>
#include <sstream>

#include "BuildPaths.h"
#include "FuzzTarget.h"
#include "Logic/LogicConfig.h"
#include "Logic/data/LogicDataTables.h"
#include "Logic/data/csv/CsvCell.h"
#include "Logic/io/Bytes.h"
#include "Logic/io/Files.h"
#include "support/logic/MemoryFiles.h"

namespace {

constexpr auto& kFileNames = LogicDataTables::s_csvFilenames;
/// Short inputs run many times faster, and a change to one of a few rows is more likely to matter.
constexpr size_t kPieceBytes = 1024;

/// Whether the file has no title line.
bool IsTextFile(std::string_view name) {
    return name.starts_with("loc_strings_");
}

/// Whether a line carries on the row above, as a further level of it.
bool IsLevelLine(const std::string& line) {
    return CsvCell::Trim(CsvCell::Split(line, ',').front()).empty();
}

/// The file in pieces of a few whole rows, each with the title line. A piece of the globals would lack keys.
std::vector<std::string> Pieces(std::string_view name) {
    const std::string text = Files::Read(std::filesystem::path(build_paths::kAssets) / "LogicData/csv" / name);
    if (name == "globals.csv") {
        return {text};
    }
    std::istringstream lines(text);
    std::string titles;
    if (!IsTextFile(name)) {
        std::getline(lines, titles);
        titles += '\n';
    }
    std::vector<std::string> pieces;
    std::string piece = titles;
    for (std::string line; std::getline(lines, line);) {
        if (piece.size() >= titles.size() + kPieceBytes && !IsLevelLine(line)) {
            pieces.push_back(std::exchange(piece, titles));
        }
        piece += line + '\n';
    }
    pieces.push_back(piece);
    return pieces;
}

} // namespace

std::vector<Input> MakeSamples() {
    std::vector<Input> samples;
    for (size_t file = 0; file < kFileNames.size(); ++file) {
        for (const std::string& piece : Pieces(kFileNames[file])) {
            Input& sample = samples.emplace_back(1, static_cast<uint8_t>(file));
            sample.insert(sample.end(), piece.begin(), piece.end());
        }
    }
    return samples;
}

void Consume(std::span<const uint8_t> input) {
    if (input.empty()) {
        return;
    }
    const std::string_view name = kFileNames[input[0] % kFileNames.size()];
    const auto files = std::make_shared<MemoryFiles>();
    files->Texts[std::string(name)] = AsText(input.subspan(1));
    LogicConfig::CustomTextReader = files;
    LogicDataTables::CheckFile(name);
}
