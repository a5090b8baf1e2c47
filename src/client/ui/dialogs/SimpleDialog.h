#pragma once

#include <string>

#include "client/ui/dialogs/DialogContent.h"

namespace engine {
class Text;
}

/// A body that is only a text.
class SimpleDialog : public DialogContent {
public:
    engine::Handle<engine::Text> TextField;

    void InitSimpleDialog(const std::string& text);
};
