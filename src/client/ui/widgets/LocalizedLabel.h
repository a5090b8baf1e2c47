#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/TextKey.h"

namespace engine {
class Text;
}

/// Fills a text with a localised string when it starts, unless it has been disabled by then.
class LocalizedLabel : public engine::Component {
public:
    engine::TextKey LocStringId;
    engine::Handle<engine::Text> TMField;
    /// Turns each pair of single quotes into a double quote.
    bool ReplaceDoubleQuotes = false;

    void ApplyLocalizedString();
    void changeLocalizedString(const std::string& newStringId);
    void SetText(const std::string& text);
    void HideField() { SetText({}); }

protected:
    void OnStarted() override { ApplyLocalizedString(); }
};
