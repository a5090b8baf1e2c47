/*
 * Fills a language from its row; a missing column leaves the text empty and raises no error.
 */
#include "Logic/data/meta/LogicLanguageData.h"

#include "Logic/data/csv/CsvRow.h"

void LogicLanguageData::Load(const CsvRow& row) {
    LogicData::Load(row);
    Code = row.GetValueAsString("Code");
    ShellLocale = row.GetValueAsString("ShellLocale");
    SteamLocale = row.GetValueAsString("SteamLocale");
    SteamCode = row.GetValueAsString("SteamCode");
}
