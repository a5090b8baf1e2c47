#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

/// The emblem and the number of a zone.
class ZoneIndicator : public engine::Component {
public:
    engine::Handle<engine::Text> ArenaTitle;
    engine::Handle<engine::Image> ArenaIcon;

    /// Zones count from 1.
    void SetPlayerZone(bool fullZoneName, int zoneIdx);
};
