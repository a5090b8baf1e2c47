#pragma once

#include "client/ui/popups/InfoPopupToggle.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

class LogicPortraitData;

/// One portrait on offer in the appearance editor. A locked one tells what opens it.
class PortraitItem : public engine::Component {
public:
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Node> SelectedIndicator;
    engine::Handle<engine::Node> LockedIndicator;
    engine::Handle<engine::Node> PopupRoot;

    void SetItem(const LogicPortraitData& entry, bool selected);
    const LogicPortraitData& Entry() const { return *m_entry; }
    void OnItemClicked();

private:
    const LogicPortraitData* m_entry = nullptr;
    bool m_locked = false;
    InfoPopupToggle m_popup;
};
