#pragma once

#include "engine/scene/Component.h"

/// A layer of the combat page that covers the whole screen, wherever its parent lies. It hangs by its top-left corner
/// from the parent's.
class CombatPageUI : public engine::Component {
protected:
    void OnCreated() override;

private:
    void CoverScreen();
};
