/*
 * Declares a picker entry that takes a module's data row through SetModule and holds an index that
 * starts at 0.
 */
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class LogicModuleData;
class ModuleButton;

/// One module in the picker.
class PickInstallModuleItem : public engine::Component {
public:
    engine::Handle<ModuleButton> Button;
    engine::Handle<engine::Text> Label;

    void SetModule(const LogicModuleData& row);
    void OnButtonClicked();

private:
    int m_moduleIndex = 0;
};
