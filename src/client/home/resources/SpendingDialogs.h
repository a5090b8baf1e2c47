#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "client/ui/dialogs/DialogContent.h"

// What GameUI::ConfirmCreditsSpend and GameUI::CheckForPremiumCurrencySpend open.

namespace engine {
class Text;
}

class GameButton;

/// Asks before credits that the player has are spent.
class ConfirmCreditsSpendDialog : public DialogContent {
public:
    static inline engine::Handle<ConfirmCreditsSpendDialog> Instance;

    engine::Handle<engine::Text> Description;
    engine::Handle<GameButton> ConfirmButton;
    engine::Handle<engine::Text> CreditCostText;

    void InitDialog(int32_t creditsToSpend, const std::string& description, std::function<void()> action);
    void OnConfirmButtonClicked();

private:
    std::function<void()> m_cb;
};

/// Offers to cover missing credits with crystals. The server makes the exchange as part of the action's own request.
class BuyMissingResourcesDialog : public DialogContent {
public:
    static inline engine::Handle<BuyMissingResourcesDialog> Instance;

    engine::Handle<engine::Text> Description;
    engine::Handle<GameButton> ConfirmButton;
    engine::Handle<engine::Text> PCCostText;

    void InitDialog(int32_t amountOfResourceMissing, std::function<void()> action);
    void OnConfirmButtonClicked();

private:
    int32_t CrystalsRequired() const;

    int32_t m_resourceAmountRequired = 0;
    std::function<void()> m_cb;
};

/// Says that crystals are missing, and leads to where more are explained.
class NotEnoughCrystalsDialog : public DialogContent {
public:
    void OnConfirmButtonClicked();
};
