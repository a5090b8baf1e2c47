#pragma once

#include <cstdint>
#include <vector>

#include "Logic/OrderedMap.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
} // namespace engine

class StreamEntryBase;

/// How many members gave an entry each reaction. It shows only while there are some.
class ReactionsDisplay : public engine::Component {
public:
    /// By reaction index.
    std::vector<engine::Handle<engine::Node>> ReactionAreas;
    std::vector<engine::Handle<engine::Text>> ReactionNumbers;

    void Refresh(const OrderedMap<int64_t, uint8_t>& reactions);
};

/// The row of reactions in an entry's menu. Choosing the one already given takes it back.
class ReactionsButtons : public engine::Component {
public:
    void SetStreamEntry(StreamEntryBase& view);
    void OnReactionButtonClicked(int reactionIdx);

private:
    engine::Handle<StreamEntryBase> m_streamEntry;
};
