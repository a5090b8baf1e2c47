#pragma once

#include <string>

#include "engine/scene/Node.h"

class GenericInfoPopup;

/// The one info popup of an element that explains itself: a tap opens it, and the next tap closes it again.
class InfoPopupToggle {
public:
    /// An open popup with another text is replaced.
    void Toggle(const std::string& text, engine::Node& anchor);
    void Close();
    /// Empty while it is closed.
    engine::Handle<GenericInfoPopup> Popup() const { return m_popup; }

private:
    engine::Handle<GenericInfoPopup> m_popup;
};
