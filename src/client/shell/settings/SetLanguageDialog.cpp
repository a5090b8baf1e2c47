/*
 * Fills a dialog with one row for each language in the data tables, followed by three debug rows,
 * and handles a tap on a row. Each row carries its own language code, which is compared with the
 * configured one both to colour the current language and to decide what a tap does.
 */
#include "client/shell/settings/SetLanguageDialog.h"

#include "Logic/LogicConfig.h"
#include "Logic/data/LogicDataTables.h"
#include "client/shell/Game.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(LanguageItem, DisplayText, OnItemClicked);
ENGINE_COMPONENT(SetLanguageDialog, ItemPrefab, ItemsContainer);

void LanguageItem::OnItemClicked() {
    // Choosing the language already in use just closes the dialog, without a question.
    if (LanguageCode == LogicConfig::LanguageCode) {
        DialogContent::CancelIfOpen(SetLanguageDialog::Instance);
        return;
    }
    // The code is copied into the callback, so the answer does not depend on this row still being
    // there.
    GameUI::Instance->ShowConfirmDialog(Loc("TID_CHANGE_LANGUAGE_CONFIRM"),
                                        [code = LanguageCode] { Game::Instance->ChangeLanguage(code); });
}

void SetLanguageDialog::OnStarted() {
    Instance = this;
    for (const LogicLanguageData& language : Tables().m_lstLanguages) {
        AddLanguage(language.Name, language.Code);
    }
    AddLanguage("[DEBUG] Double Len en", "double");
    AddLanguage("[DEBUG] Longest", "longest");
    AddLanguage("[DEBUG] Codes", "codes");
}

void SetLanguageDialog::AddLanguage(const std::string& name, const std::string& code) {
    const auto item = engine::Instantiate<LanguageItem>(ItemPrefab, ItemsContainer);
    item->DisplayText->SetText(name);
    item->LanguageCode = code;
    if (code == LogicConfig::LanguageCode) {
        item->DisplayText->Color = engine::ThemeColor("gold");
    }
}
