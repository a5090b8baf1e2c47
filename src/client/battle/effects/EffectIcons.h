#pragma once

#include "engine/scene/Component.h"

/// Keeps its visible children in a centred row.
class EffectIconsContainer : public engine::Component {
public:
    float ChildY = 0.103f;
    float SeparationX = 0.2f;

    void RearrangeChildren();

protected:
    void OnStarted() override { RearrangeChildren(); }
};

/// A status icon. Its row closes up whenever it comes or goes.
class EffectIcon : public engine::Component {
public:
    engine::Handle<EffectIconsContainer> Container;

protected:
    void OnEnabled() override { Rearrange(); }
    void OnDisabled() override { Rearrange(); }

private:
    void Rearrange();
};
