#pragma once

#include <functional>
#include <string>

#include "client/ui/dialogs/DialogContent.h"
#include "engine/scene/Color.h"
#include "engine/scene/Template.h"

class GameScrollArea;
class LogicRegionData;

/// The list of regions: the general one first, the others by name.
class SelectRegionDialog : public DialogContent {
public:
    using RegionCallback = std::function<void(int)>;

    /// What a region can be besides a row of the table.
    static constexpr int kNoRegion = -1;
    static constexpr int kAnyRegion = -2;

    static inline engine::Handle<SelectRegionDialog> Instance;

    engine::Template RegionItemPrefab;
    engine::Handle<GameScrollArea> ScrollContainer;
    engine::Handle<engine::Node> Container;
    /// Runs when the dialog has closed, if a region was chosen.
    RegionCallback Callback;
    bool ShowAnyOption = false;

    void InitializeContent() override;
    void OnFrameDestroyed() override;

private:
    void AddAnyOption();
    void AddRegion(const LogicRegionData& region);
    void AddRow(const std::string& name, int region, engine::Color color);

    static inline float SelectRegionDialogScrollPos = 0;

    int m_region = kNoRegion;
};
