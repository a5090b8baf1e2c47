/*
 * Checks that the names in templates and source code lead to something that exists, so that a
 * misspelt key fails here and not on the screen. The first test lets the engine load the
 * templates, with a lookup in the shipped tables as the judge of text keys. The second reads the
 * sources as plain text through LiteralsIn and needs no engine.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "BuildPaths.h"
#include "Logic/io/Files.h"
#include "support/engine/Driver.h"
#include "support/logic/ShippedTables.h"

namespace {

/// The string literals of a source file that begin so.
std::vector<std::string> LiteralsIn(const std::filesystem::path& file, const std::string& prefix) {
    const std::string code = Files::Read(file);
    std::vector<std::string> literals;
    for (size_t open = code.find('"' + prefix); open != std::string::npos;) {
        const size_t close = code.find('"', open + 1);
        literals.push_back(code.substr(open + 1, close - open - 1));
        // Goes on behind the closing quote, which could otherwise pass for the start of the next
        // literal.
        open = code.find('"' + prefix, close + 1);
    }
    return literals;
}

} // namespace

TEST(Templates, AllLoadAndNameOnlyTextsThatExist) {
    engine::Driver driver;
    const LogicDataTables& tables = LoadShippedTables();
    // The tables answer an unknown key with an empty text, so a key whose text is empty counts as
    // missing too.
    const auto isTextKey = [&](std::string_view key) { return !tables.GetLocString(key).empty(); };
    EXPECT_THAT(engine::CheckTemplates(isTextKey), testing::IsEmpty());
}

TEST(Templates, TheCodeNamesOnlyTextsAndTemplatesThatExist) {
    const LogicDataTables& tables = LoadShippedTables();
    const std::filesystem::path assets = build_paths::kAssets;
    const std::filesystem::path sources = assets.parent_path() / "src";

    for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
        if (file.is_regular_file()) {
            for (const std::string& key : LiteralsIn(file, "TID_")) {
                // A stem is completed by a number, and a column of a table may be named like a key.
                const bool isColumn = file.path().string().find("/Logic/data/") != std::string::npos;
                // A key such as "TID_EXAMPLE_" is looked up as "TID_EXAMPLE_1", so the first of a
                // numbered series stands for the rest.
                EXPECT_TRUE(isColumn || !tables.GetLocString(key.ends_with('_') ? key + "1" : key).empty())
                    << key << " in " << file;
            }
        }
    }
    for (const std::string& path : LiteralsIn(sources / "client/ui/UIAssets.h", "")) {
        // Templates are named by a path with a slash and without an extension. The quoted headers
        // have slashes too, but end in ".h".
        const bool isTemplate = path.find('/') != std::string::npos && !path.ends_with(".h");
        EXPECT_TRUE(!isTemplate || std::filesystem::exists(assets / "templates" / (path + ".xml"))) << path;
    }
}
