#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class Image;
class Text;
} // namespace engine

class KeepScrollItemWithinVisibleArea;

/// What the cards of turrets and of boosts have in common. A selected one unfolds its buttons over its neighbours.
class StorageCard : public engine::Component {
public:
    engine::Handle<engine::Image> Icon;
    std::vector<engine::Handle<engine::Node>> SelectionAreas;
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Canvas> MyCanvas;
    engine::Handle<KeepScrollItemWithinVisibleArea> ScrollHelper;

    void SetSelected(bool selected);
    /// The item's place in the player's list.
    int InventoryIndex() const { return m_inventoryIndex; }

protected:
    int m_inventoryIndex = 0;
};
