#pragma once

#include "client/ui/popups/PopupBase.h"
#include "engine/scene/Template.h"

class ModuleInfoDialog;
class ZoneIndicator;

/// The modules that are found in a zone, and the zone that follows it. It waits behind a module's dialog, so that the
/// player can go through them all.
class ZoneInfoPopup : public PopupBase {
public:
    engine::Handle<ZoneIndicator> Zone;
    engine::Handle<engine::Node> ModulesContainer;
    /// A button with a ModuleButton in it.
    engine::Template ModulePrefab;
    engine::Handle<ZoneIndicator> NextZone;
    /// Hidden for the last zone.
    engine::Handle<engine::Node> NextZoneIndicators;

    void SetZone(int oneBasedZone);
    void UpdatePopup() override;

private:
    void ShowModule(int moduleIdx);

    engine::Handle<ModuleInfoDialog> m_moduleDialog;
};
