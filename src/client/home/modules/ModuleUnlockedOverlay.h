#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class LogicModuleData;
class ModuleButton;

/// The full-screen notice of a newly discovered module. As it ends, the module's card flies to the research page.
/// It ends on a tap anywhere, or else by itself after its lifetime.
class ModuleUnlockedOverlay : public engine::Component {
public:
    engine::Handle<ModuleButton> MB;
    engine::Handle<engine::Text> ModuleName;

    static void CreateForModule(const LogicModuleData& md, float lifetimeSec);

    /// Also while it fades away.
    void OnOverlayClicked() { m_isTapped = true; }

protected:
    void Update() override;

private:
    const LogicModuleData* m_module = nullptr;
    float m_lifetime = 0;
    bool m_isTapped = false;
    /// Its lifetime is over, or it was tapped, and its card has flown.
    bool m_hasEnded = false;
};
