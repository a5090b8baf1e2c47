/*
 * Fills a dialog with one artifact's model, texts and price, and turns a tap on buy into a request
 * to the server. SetItem has to run before a tap can be handled, because the price and the index
 * are read through the pointer it stores.
 */
#include "client/home/resources/ArtifactInfoDialog.h"

#include "Logic/data/meta/LogicArtifactData.h"
#include "Logic/messages/RewardMessages.h"
#include "client/home/resources/ArtifactModel.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/models/RenderObjectOverUI.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ArtifactInfoDialog, ArtifactRenderer, ArtifactPos, ArtifactName, Description, CostDisplay,
                 OnBuyClicked);

void ArtifactInfoDialog::SetItem(const LogicArtifactData& data) {
    m_data = &data;
    ArtifactModel::ShowCloseUp(data, *ArtifactRenderer, *ArtifactPos);
    ArtifactName->SetKey(data.TID);
    // Turrets win over ship experience if both flags are set; with neither set the text speaks of
    // blueprints.
    Description->SetKey(data.IsTurret   ? "TID_ARTIFACT_HOLDS_TURRETS"
                        : data.IsShipXP ? "TID_ARTIFACT_HOLDS_SHIP_XP"
                                        : "TID_ARTIFACT_HOLDS_BLUEPRINTS");
    CostDisplay->SetText(ShellUtils::FormatPriceForDisplay(data.PurchaseCost));
}

void ArtifactInfoDialog::OnBuyClicked() {
    // When the check refuses the spend, nothing is sent and the dialog stays open.
    if (!GameUI::Instance->CheckForPremiumCurrencySpend(m_data->PurchaseCost)) {
        return;
    }
    LogicMessageBuyArtifact request;
    request.ArtifactDataIdx = m_data->DataIndex();
    SendToServer(request);
    Frame->OnCancelled();
}
