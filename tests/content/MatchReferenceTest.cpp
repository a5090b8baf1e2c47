#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "Logic/io/Files.h"
#include "support/TempFolder.h"

namespace {

using Lines = std::vector<std::string>;

/// CI compares every match of the reference; the first seed of each level is enough to see it fail.
constexpr int kSeeds = 1;

Lines SplitLines(const std::string& text) {
    Lines lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

/// Keeps the empty cells at the end of a row, as the file has them.
Lines SplitCells(const std::string& row) {
    Lines cells;
    for (size_t start = 0;;) {
        const size_t end = row.find(',', start);
        cells.push_back(row.substr(start, end - start));
        if (end == std::string::npos) {
            return cells;
        }
        start = end + 1;
    }
}

/// The lines that the reference does not have. Printing these, and not the whole reference, keeps a failure short.
Lines NotInReference(const Lines& lines) {
    const Lines reference =
        SplitLines(Files::Read(std::filesystem::path(build_paths::kTests) / "reference/bot-matches.txt"));
    Lines missing;
    std::ranges::copy_if(lines, std::back_inserter(missing), [&](const std::string& line) {
        return std::ranges::find(reference, line) == reference.end();
    });
    return missing;
}

/// Runs the matches tool on the tables of a folder as CI runs it, and fails the test unless it succeeds.
Lines RunMatches(const std::filesystem::path& dataFolder) {
    const std::string command = fmt::format("'{}/tessaryn-matches' --data '{}' checksums --seeds {}",
                                            build_paths::kPrograms, dataFolder.string(), kSeeds);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "Cannot run " << command;
        return {};
    }
    std::string output;
    char buffer[4096];
    for (size_t size = 0; (size = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        output.append(buffer, size);
    }
    EXPECT_EQ(pclose(pipe), 0) << command;
    return SplitLines(output);
}

/// Changes one cell of a table file, found by the name of its row and the header of its column.
void ChangeCell(const std::filesystem::path& file, const std::string& row, const std::string& column,
                const std::string& from, const std::string& to) {
    Lines lines = SplitLines(Files::Read(file));
    const Lines header = SplitCells(lines.at(0));
    const auto index = static_cast<size_t>(std::ranges::find(header, column) - header.begin());
    const auto line = std::ranges::find_if(lines, [&](const std::string& text) { return text.starts_with(row + ","); });
    ASSERT_LT(index, header.size()) << file << " has no column " << column;
    ASSERT_NE(line, lines.end()) << file << " has no row " << row;

    Lines cells = SplitCells(*line);
    ASSERT_EQ(cells.at(index), from) << "The shipped tables have moved; change another cell";
    cells[index] = to;
    *line = fmt::format("{}", fmt::join(cells, ","));
    Files::WriteAtomically(file, fmt::format("{}\n", fmt::join(lines, "\n")));
}

TEST(MatchReferenceTest, HoldsForTheShippedTablesAndFailsForOneChangedCell) {
    const std::filesystem::path shipped = std::filesystem::path(build_paths::kAssets) / "LogicData";
    const Lines lines = RunMatches(shipped);
    ASSERT_THAT(lines, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(NotInReference(lines), testing::IsEmpty());

    // The first fighter's gun reaches a little less far.
    const TempFolder copy;
    std::filesystem::copy(shipped, copy.Path(), std::filesystem::copy_options::recursive);
    ChangeCell(copy / "csv/weapons.csv", "WaspGun", "FiringRange", "900", "800");
    const Lines changed = RunMatches(copy.Path());
    EXPECT_THAT(changed, testing::SizeIs(lines.size()));
    EXPECT_THAT(NotInReference(changed), testing::Not(testing::IsEmpty()));
}

} // namespace
