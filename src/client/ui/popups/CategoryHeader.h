#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/TextKey.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class GenericInfoPopup;
class PopupBase;

/// The heading of a section, which can explain the section in a popup.
class CategoryHeader : public engine::Component {
public:
    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Button> MyButton;
    engine::TextKey DescriptionPopupTID;
    engine::Handle<engine::Node> PopupRoot;
    /// The mark that tells the player that there is an explanation.
    engine::Handle<engine::Node> PopupHint;
    engine::Handle<PopupBase> ParentPopup;

    void SetHintTID(const std::string& tid);
    void OnInfoButtonClicked();

protected:
    void OnStarted() override { ShowHint(static_cast<bool>(DescriptionPopupTID)); }
    void OnDestroyed() override;

private:
    void ShowHint(bool shown);

    engine::Handle<GenericInfoPopup> m_popup;
};
