#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class LogicArtifactData;
class RenderObjectOverUI;

/// The card of an artifact that can be bought with crystals.
class BuyArtifactItem : public engine::Component {
public:
    engine::Handle<engine::Text> ItemName;
    engine::Handle<engine::Text> Price;
    /// On the element that the model follows.
    engine::Handle<RenderObjectOverUI> ModelRenderer;

    void SetItem(const LogicArtifactData& data);
    void OnItemClicked();

private:
    const LogicArtifactData* m_data = nullptr;
    engine::Handle<engine::Node> m_model;
};
