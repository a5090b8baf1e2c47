#pragma once

#include <string>

#include "Logic/data/LogicData.h"

/// A language that the texts come in. The row's name is what the player sees.
class LogicLanguageData : public LogicData {
public:
    /// Names the file of texts.
    std::string Code;
    /// The device language that selects this one.
    std::string ShellLocale;
    std::string SteamLocale;
    std::string SteamCode;

    void Load(const CsvRow& row) override;
};
