/*
 * Decides whether a purchase can go ahead and asks the player where needed. ConfirmCreditsSpend
 * compares the price with the stored credits, then runs the callback at once, asks for
 * confirmation, or offers to cover the gap with crystals. The two dialogs for credits keep the
 * callback until their button is clicked. Nothing is deducted here; that is left to the callback.
 */
#include "client/home/resources/SpendingDialogs.h"

#include <utility>

#include "Logic/data/LogicDataTables.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/HomeUI.h"
#include "client/home/resources/PageResources.h"
#include "client/shell/Main.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/widgets/GameButton.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ConfirmCreditsSpendDialog, Description, ConfirmButton, CreditCostText, OnConfirmButtonClicked);
ENGINE_COMPONENT(BuyMissingResourcesDialog, Description, ConfirmButton, PCCostText, OnConfirmButtonClicked);
ENGINE_COMPONENT(NotEnoughCrystalsDialog, OnConfirmButtonClicked);

void GameUI::ConfirmCreditsSpend(int bcAmount, ConfirmBCCallback cb,
                                 const std::string& extraConfirmTextIfWeAlreadyHaveTheCredits) {
    // Zero or less means that the credits suffice. With a price of 500 and 320 stored, 180 are
    // missing, and just those are priced in crystals.
    const int32_t missing = bcAmount - LocalPlayer().StoredCredits();
    if (missing > 0) {
        // Has to come before InitDialog, which overwrites Instance with the new dialog.
        DialogContent::CancelIfOpen(BuyMissingResourcesDialog::Instance);
        const auto dialog = engine::Instantiate<BuyMissingResourcesDialog>(UIAssets::BuyCreditsContent);
        dialog->InitDialog(missing, std::move(cb));
        CreateDialog(Loc("TID_NOT_ENOUGH_CR_TITLE"), *dialog);
    } else if (!extraConfirmTextIfWeAlreadyHaveTheCredits.empty()) {
        DialogContent::CancelIfOpen(ConfirmCreditsSpendDialog::Instance);
        const auto dialog = engine::Instantiate<ConfirmCreditsSpendDialog>(UIAssets::ConfirmCreditSpendContent);
        dialog->InitDialog(bcAmount, extraConfirmTextIfWeAlreadyHaveTheCredits, std::move(cb));
        CreateDialog(Loc("TID_CONFIRM_POPUP"), *dialog);
    } else {
        // Runs before this method returns, unlike in the branches above. The callback must not be
        // empty, as calling an empty std::function throws.
        cb();
    }
}

// Only compares, and having exactly the price is enough. On false, the dialog about missing
// crystals has already been created.
bool GameUI::CheckForPremiumCurrencySpend(int pcAmount) {
    if (LocalPlayer().PremiumCurrency() >= pcAmount) {
        return true;
    }
    CreateDialog(Loc("TID_NOT_ENOUGH_PC_TITLE"),
                 *engine::Instantiate<NotEnoughCrystalsDialog>(UIAssets::NotEnoughCrystalsDialogPrefab));
    return false;
}

void ConfirmCreditsSpendDialog::InitDialog(int32_t creditsToSpend, const std::string& description,
                                           std::function<void()> action) {
    Instance = this;
    m_cb = std::move(action);
    Description->SetText(description);
    CreditCostText->SetText(ShellUtils::FormatPriceForDisplay(creditsToSpend));
}

void ConfirmCreditsSpendDialog::OnConfirmButtonClicked() {
    m_cb();
    Frame->OnConfirm();
}

void BuyMissingResourcesDialog::InitDialog(int32_t amountOfResourceMissing, std::function<void()> action) {
    Instance = this;
    m_resourceAmountRequired = amountOfResourceMissing;
    m_cb = std::move(action);
    // CrystalsRequired reads m_resourceAmountRequired, so that has to be set first.
    PCCostText->SetText(ShellUtils::FormatPriceForDisplay(CrystalsRequired()));

    const std::string text =
        Loc("TID_MISSING_RES_DLG_BUY_MISSING_CR", ShellUtils::FormatPriceForDisplay(amountOfResourceMissing));
    Description->SetText(ShellUtils::ReplaceColorBlock(ShellUtils::ReplaceSingleQuotesWithDoubleQuotes(text),
                                                       Main::Instance->YellowPreset_Light));
}

int32_t BuyMissingResourcesDialog::CrystalsRequired() const {
    return Tables().Globals.GetNumPremiumCurrencyForCredits(m_resourceAmountRequired);
}

void BuyMissingResourcesDialog::OnConfirmButtonClicked() {
    // Checks against the crystals held now, not those held when the dialog opened. If they fall
    // short, the action does not run, but this dialog is confirmed all the same.
    if (GameUI::Instance->CheckForPremiumCurrencySpend(CrystalsRequired())) {
        m_cb();
    }
    Frame->OnConfirm();
}

void NotEnoughCrystalsDialog::OnConfirmButtonClicked() {
    if (const auto home = HomeUI::Instance) {
        home->OnPageClicked(HomeUI::kResourcesPage);
        home->ResourcesPage->ScrollToAddCrystals();
    }
    Frame->OnConfirm();
}
