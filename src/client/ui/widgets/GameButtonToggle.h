#pragma once

#include <functional>
#include <string>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class LocalizedLabel;

/// A box to tick, whose owner may refuse the change.
class GameButtonToggle : public engine::Component {
public:
    bool Checked = false;
    engine::Handle<engine::Image> CheckImg;
    engine::Color CheckedColor;
    engine::Color UncheckedColor;
    /// Is given the state that the player asks for, and says whether to take it.
    std::function<bool(bool)> OnClickedCallback;
    engine::Handle<LocalizedLabel> Loc;
    engine::Handle<engine::Text> Label;

    void SetChecked(bool checked);
    void SetLabel(const std::string& label);
    void OnButtonClicked();

protected:
    void OnStarted() override;
};
