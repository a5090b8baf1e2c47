/*
 * Offers one pack of credits for crystals, with reward and price both worked out from the pack's
 * index. SetOffer stores the index and fills the card; a tap checks the crystals, sends the index
 * to the server and notes where the credits animation starts.
 */
#include "client/home/resources/CreditPurchaseItem.h"

#include <string>

#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/RewardMessages.h"
#include "client/home/HomeUI.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/models/RenderObjectOverUI.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(CreditPurchaseItem, Title, CrystalPrice, CreditReward, ModelRenderer, OnItemClicked);

namespace {

constexpr float kCreditPackScale = 80;

} // namespace

int32_t CreditPurchaseItem::Credits() const {
    // An index outside the table makes at() throw.
    return Tables().Globals.CRPurchaseRewards.at(static_cast<size_t>(m_offer));
}

int32_t CreditPurchaseItem::Crystals() const {
    // The price is not stored with the pack but computed from its credits, so a change to the
    // reward table changes the price too.
    return Tables().Globals.GetNumPremiumCurrencyForCredits(Credits());
}

void CreditPurchaseItem::SetOffer(int32_t i) {
    m_offer = i;
    Title->SetKey("TID_CR_ITEM_" + std::to_string(i));
    CrystalPrice->SetText(ShellUtils::FormatPriceForDisplay(Crystals()));
    CreditReward->SetText(ShellUtils::FormatPriceForDisplay(Credits()));
    if (!m_model) {
        // Titles count from 0 and models from 1: offer 0 has the key TID_CR_ITEM_0 and the model
        // credit_pack_1.
        m_model = ModelRenderer->Initialize("artifacts/credit_pack_" + std::to_string(i + 1), ModelRenderer->GetNode(),
                                            kCreditPackScale);
    }
}

void CreditPurchaseItem::OnItemClicked() {
    if (!GameUI::Instance->CheckForPremiumCurrencySpend(Crystals())) {
        return;
    }
    LogicMessagePurchaseCredits request;
    request.OfferIndex = m_offer;
    SendToServer(request);
    HomeUI::CreditsAnimationStartPos = GetNode().WorldRect().Center();
}
