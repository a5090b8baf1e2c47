#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

/// One line of a list of statistics. Every line looks alike, alternate or not.
class StatItem : public engine::Component {
public:
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Text> Value;

    void SetItemInfo(const std::string& name, const std::string& value, bool isAltItem = false);
};
