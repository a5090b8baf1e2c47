#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

/// A bar that fills from the left, with a marker at the end of the filled part.
class Fillbar : public engine::Component {
public:
    engine::Handle<engine::Image> Fillimage;
    /// Anchored at the bar's left end; may be left out.
    engine::Handle<engine::Node> PosIndicator;

    void SetFillAmount(float amount);
    float GetFillAmount() const;

protected:
    /// A row or column gives the bar its width only after it has been filled.
    void LateUpdate() override { PlaceIndicator(); }

private:
    void PlaceIndicator();
};
