#pragma once

#include "engine/scene/Component.h"

class ModuleButton;
class PageCombat;

/// One module slot of the selected ship. A tap opens the module picker, or installs the module that is waiting for a
/// slot.
class ModuleButton_Equip : public engine::Component {
public:
    engine::Handle<ModuleButton> MDButton;
    engine::Handle<engine::Node> EmptyMark;

    /// A row below 0 empties the slot.
    void SetModule(int dataIdx, int slotIdx);
    bool IsEmpty() const { return m_empty; }
    void OnButtonClicked();

protected:
    void Update() override { ShowModuleUnlessInFlight(); }

private:
    void ShowModuleUnlessInFlight();
    void InstallWaitingModule(PageCombat& page);

    int m_slotIdx = 0;
    bool m_empty = true;
};
