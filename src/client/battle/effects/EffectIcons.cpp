/*
 * Spaces the active children of a node evenly about x = 0, and does so again when an icon is
 * enabled or disabled.
 */
#include "client/battle/effects/EffectIcons.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(EffectIconsContainer, ChildY, SeparationX);
ENGINE_COMPONENT(EffectIcon, Container);

void EffectIconsContainer::RearrangeChildren() {
    auto icons = GetNode().Children();
    std::erase_if(icons, [](const engine::Node* icon) { return !icon->IsActive(); });
    // Three icons 0.2 apart start at 0.2 * (1 - 3) / 2 = -0.2, followed by 0 and 0.2.
    float x = SeparationX * (1 - static_cast<float>(icons.size())) / 2;
    for (const auto& icon : icons) {
        icon->SetLocalPosition(engine::Vec2(x, ChildY));
        x += SeparationX;
    }
}

void EffectIcon::Rearrange() {
    if (Container) {
        Container->RearrangeChildren();
    }
}
