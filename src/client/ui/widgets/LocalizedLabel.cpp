/*
 * Looks up a string by its key and writes it into a text, on start and again when code changes the
 * key.
 */
#include "client/ui/widgets/LocalizedLabel.h"

#include "Logic/data/LogicDataTables.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(LocalizedLabel, LocStringId, TMField, ReplaceDoubleQuotes);

void LocalizedLabel::ApplyLocalizedString() {
    // Without a field, loaded tables or a key, the text keeps what it showed before.
    if (!TMField || !LogicDataTables::Instance || !LocStringId) {
        return;
    }
    const std::string text = Loc(LocStringId.Key);
    SetText(ReplaceDoubleQuotes ? ShellUtils::ReplaceSingleQuotesWithDoubleQuotes(text) : text);
}

void LocalizedLabel::changeLocalizedString(const std::string& newStringId) {
    LocStringId.Key = newStringId;
    ApplyLocalizedString();
}

void LocalizedLabel::SetText(const std::string& text) {
    TMField->SetText(text);
}
