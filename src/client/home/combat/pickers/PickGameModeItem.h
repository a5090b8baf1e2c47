#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine

class LogicLevelData;

/// One mode in the picker.
class PickGameModeItem : public engine::Component {
public:
    /// The picture in "modes" that is named after the level. The ranked item keeps its own.
    engine::Handle<engine::Image> Portrait;
    engine::Handle<engine::CanvasGroup> FadeGroup;
    engine::Handle<engine::Text> Label;
    engine::Handle<engine::Text> Description;
    bool Ranked = false;

    void Init(const LogicLevelData& row);
    bool IsAllowed() const;
    void OnItemClicked();

private:
    const LogicLevelData* m_entry = nullptr;
};
