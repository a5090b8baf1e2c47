#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Lets a template's button open a web page: `onClick="OpenUrl.OpenURL(https://example.org)"`.
class OpenUrl : public engine::Component {
public:
    void OpenURL(const std::string& url);
};
