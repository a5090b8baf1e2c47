#pragma once

#include "Logic/data/LogicBadge.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

/// A corporation's emblem: a symbol on a shield, each in its colour.
class CorporationBadge : public engine::Component {
public:
    engine::Handle<engine::Image> BorderImage;
    engine::Handle<engine::Image> SymbolImage;
    engine::Handle<engine::Image> OutlineImage;
    LogicBadge BadgeToDisplay = LogicBadge::GetDefaultBadge();

    void SetBadge(const LogicBadge& badge);
    /// Other players choose the indices, so one that is out of range stands for that of the default badge.
    void Refresh();
};
