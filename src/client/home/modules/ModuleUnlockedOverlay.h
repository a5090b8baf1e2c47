#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class LogicModuleData;
class ModuleButton;

/// The full-screen notice of a newly discovered module. As it ends, the module's card flies to the research page.
class ModuleUnlockedOverlay : public engine::Component {
public:
    engine::Handle<ModuleButton> MB;
    engine::Handle<engine::Text> ModuleName;

    static void CreateForModule(const LogicModuleData& md, float lifetimeSec);

    void OnOverlayClicked() { m_lifetime = 0; }

protected:
    void Update() override;

private:
    const LogicModuleData* m_module = nullptr;
    float m_lifetime = 0;
};
