#pragma once

#include "engine/ui/Graphic.h"

/// An invisible touch area.
class EmptyRaycastTarget : public engine::Graphic {
public:
    static constexpr bool kIsElement = true;
};
