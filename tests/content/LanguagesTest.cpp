/*
 * Holds the text file of each listed language against the English one. ReadMarkup turns a file
 * into a map from key to markup and reports malformed lines on the way. The test then takes each
 * English key out of the translated map, so that whatever remains there has no English
 * counterpart.
 */
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "support/logic/ShippedTables.h"

namespace {

/// For each key of a language's file, the placeholders and tags in its text.
std::map<std::string, std::multiset<std::string>> ReadMarkup(const LogicDataTables& tables, const std::string& code) {
    // The text needs at least one character, so an empty translation fails as a bad line.
    const std::regex entry(R"re("(\w+)","(.+)")re");
    const std::regex markup(R"(\{\d+\}|<[^>]*>)");
    // A multiset lets a translation reorder its markup but not drop or double it: "{0} of {1}"
    // equals "{1}: {0}", while "{0} {0}" differs.
    std::map<std::string, std::multiset<std::string>> byKey;
    std::ifstream file(tables.GetFilePath("loc_strings_" + code + ".csv"));
    for (std::string line; std::getline(file, line);) {
        // An empty line is a fault too: the game stops reading there.
        if (std::smatch parts; std::regex_match(line, parts, entry)) {
            const auto [place, isNew] = byKey.try_emplace(parts[1]);
            EXPECT_TRUE(isNew) << code << " repeats " << place->first;
            place->second.insert(std::sregex_token_iterator(parts[2].first, parts[2].second, markup), {});
        } else {
            EXPECT_TRUE(line.starts_with("//")) << code << " has the line '" << line << "'";
        }
    }
    return byKey;
}

TEST(Languages, AllHaveTheKeysPlaceholdersAndTagsOfEnglish) {
    const LogicDataTables& tables = LoadShippedTables();
    const auto english = ReadMarkup(tables, "en");
    for (const LogicLanguageData& language : tables.m_lstLanguages) {
        auto translated = ReadMarkup(tables, language.Code);
        for (const auto& [key, markup] : english) {
            if (const auto translation = translated.extract(key)) {
                EXPECT_EQ(translation.mapped(), markup) << language.Name << ", " << key;
            } else {
                ADD_FAILURE() << language.Name << " lacks " << key;
            }
        }
        for (const auto& [key, markup] : translated) {
            ADD_FAILURE() << "Only " << language.Name << " has " << key;
        }
    }
}

} // namespace
