#pragma once

#include "engine/scene/Component.h"

/// Shows the text on its node letter by letter, as a clip raises NormCharactersVisible from 0 to 1.
class TextReveal : public engine::Component {
public:
    float NormCharactersVisible = 0;

protected:
    void OnStarted() override;
    void LateUpdate() override;
};
