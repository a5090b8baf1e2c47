/*
 * Shows one artifact on a card with name, price and model, and opens its info dialog on a tap.
 * SetItem has to come first, because the tap passes on the data that it stored; the purchase
 * itself is left to the dialog.
 */
#include "client/home/resources/BuyArtifactItem.h"

#include "Logic/data/meta/LogicArtifactData.h"
#include "client/home/resources/ArtifactInfoDialog.h"
#include "client/home/resources/ArtifactModel.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/models/RenderObjectOverUI.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(BuyArtifactItem, ItemName, Price, ModelRenderer, OnItemClicked);

namespace {

constexpr float kShelfArtifactScale = 80;
constexpr float kShelfArtifactDepth = 1000;

} // namespace

void BuyArtifactItem::SetItem(const LogicArtifactData& data) {
    m_data = &data;
    ItemName->SetKey(data.TID);
    Price->SetText(ShellUtils::FormatPriceForDisplay(data.PurchaseCost));
    m_model = ModelRenderer->Initialize(ArtifactModel::PathOf(data), ModelRenderer->GetNode(), kShelfArtifactScale);
    if (m_model) {
        // Keeps x and y as the renderer placed them and replaces only the depth, so a model at
        // (10, 20, 0) ends up at (10, 20, 1000).
        m_model->SetLocalPosition(engine::Vec3(engine::Vec2(m_model->LocalPosition()), kShelfArtifactDepth));
    }
}

void BuyArtifactItem::OnItemClicked() {
    const auto dialog = engine::Instantiate<ArtifactInfoDialog>(UIAssets::ArtifactInfoDialogPrefab);
    GameUI::Instance->CreateDialog(Loc("TID_BUY_ARTIFACT_DLG"), *dialog);
    dialog->SetItem(*m_data);
}
