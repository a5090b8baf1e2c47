#pragma once

#include <string_view>

/// The English name, in lower case, of a language such as "de-AT"; "unknown" for one that is not listed.
std::string_view EnglishLanguageName(std::string_view languageTag);
