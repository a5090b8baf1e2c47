#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class PopupBase;

/// Counts down to the server's maintenance, above everything else.
class MaintenanceArea : public engine::Component {
public:
    engine::Handle<engine::Text> MaintenanceTime;

    void OnMaintenanceInfoClicked();

protected:
    void Update() override;

private:
    engine::Handle<PopupBase> m_popup;
};
