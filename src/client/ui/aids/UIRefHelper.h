#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

/// Lays a designer's picture over a screen, to compare the two.
class UIRefHelper : public engine::Component {
public:
    engine::Handle<engine::Image> RefImage;

    void ToggleRefImage();
    void CycleRefImageAlpha();

private:
    int m_alphaStep = 0;
};
