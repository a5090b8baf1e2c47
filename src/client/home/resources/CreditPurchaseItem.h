#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class RenderObjectOverUI;

/// A pack of credits that is bought with crystals.
class CreditPurchaseItem : public engine::Component {
public:
    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> CrystalPrice;
    engine::Handle<engine::Text> CreditReward;
    /// On the element that the model follows.
    engine::Handle<RenderObjectOverUI> ModelRenderer;

    /// `i` is an index into the global CRPurchaseRewards.
    void SetOffer(int32_t i);
    void OnItemClicked();

private:
    int32_t Credits() const;
    int32_t Crystals() const;

    int32_t m_offer = 0;
    engine::Handle<engine::Node> m_model;
};
