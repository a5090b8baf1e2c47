/*
 * Finds the English name of a language by comparing the part of its tag before the first hyphen
 * with a fixed table.
 */
#include "client/shell/platform/LanguageNames.h"

#include <utility>

std::string_view EnglishLanguageName(std::string_view languageTag) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"ar", "arabic"},     {"bg", "bulgarian"}, {"ca", "catalan"},  {"cs", "czech"},     {"da", "danish"},
        {"de", "german"},     {"el", "greek"},     {"en", "english"},  {"es", "spanish"},   {"et", "estonian"},
        {"fi", "finnish"},    {"fr", "french"},    {"he", "hebrew"},   {"hi", "hindi"},     {"hu", "hungarian"},
        {"id", "indonesian"}, {"it", "italian"},   {"ja", "japanese"}, {"ko", "korean"},    {"lt", "lithuanian"},
        {"lv", "latvian"},    {"nb", "norwegian"}, {"nl", "dutch"},    {"nn", "norwegian"}, {"pl", "polish"},
        {"pt", "portuguese"}, {"ro", "romanian"},  {"ru", "russian"},  {"sk", "slovak"},    {"sl", "slovenian"},
        {"sv", "swedish"},    {"th", "thai"},      {"tr", "turkish"},  {"uk", "ukrainian"}, {"vi", "vietnamese"},
        {"zh", "chinese"},
    };
    // Without a hyphen, find returns npos and substr keeps the whole tag. So "pt-BR" is looked up
    // as "pt" and gives "portuguese", and "fr" is looked up as it is. The comparison is exact, so
    // "EN" or "en_US" ends as "unknown".
    const std::string_view language = languageTag.substr(0, languageTag.find('-'));
    for (const auto& [code, name] : kNames) {
        if (code == language) {
            return name;
        }
    }
    return "unknown";
}
