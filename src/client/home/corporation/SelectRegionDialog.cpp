/*
 * Lets the player pick a region from a scrolling list and hands the choice to a callback. The body
 * gets its options first, then InitializeContent fills the rows. A press only stores the region
 * and cancels the frame; OnFrameDestroyed reports it.
 */
#include "client/home/corporation/SelectRegionDialog.h"

#include <algorithm>

#include "Logic/Text.h"
#include "Logic/data/LogicDataTables.h"
#include "client/shell/Main.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/scroll/GameScrollArea.h"
#include "client/ui/widgets/GameButton.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(SelectRegionDialog, RegionItemPrefab, ScrollContainer, Container);

namespace {

constexpr int kGeneralRegion = 0;

struct RegionComparer {
    bool operator()(const LogicRegionData* a, const LogicRegionData* b) const {
        return IsAlphabeticallyBefore(a->Name, b->Name);
    }
};

} // namespace

void GameUI::ShowSelectRegionLanguageDialog(RegionCallback cb, bool showAnyOption) {
    // One cancelled here before a press still holds kNoRegion, so its callback does not run.
    DialogContent::CancelIfOpen(SelectRegionDialog::Instance);
    const auto body = engine::Instantiate<SelectRegionDialog>(UIAssets::SelectRegionPrefab);
    body->Callback = std::move(cb);
    body->ShowAnyOption = showAnyOption;
    CreateDialog(Loc("TID_SELECT_REGION_DIALOG"), *body);
}

void SelectRegionDialog::InitializeContent() {
    Instance = this;
    if (ShowAnyOption) {
        AddAnyOption();
    }
    std::vector<const LogicRegionData*> others;
    for (const LogicRegionData& region : Tables().m_lstRegions) {
        if (region.DataIndex() == kGeneralRegion) {
            // Added during this pass, so it precedes the sorted rows wherever it stands in the
            // table. Rows 1 "Norway", 0 and 2 "Brazil" come out as 0, 2, 1.
            AddRegion(region);
        } else {
            others.push_back(&region);
        }
    }
    std::stable_sort(others.begin(), others.end(), RegionComparer());
    for (const LogicRegionData* region : others) {
        AddRegion(*region);
    }
    // The position is static and outlives the dialog: the list opens where the last one was left,
    // or at 0 the first time.
    Container->SetY(SelectRegionDialogScrollPos);
}

void SelectRegionDialog::AddAnyOption() {
    AddRow(Loc("TID_CORP_REGION_ANY"), kAnyRegion, Main::Instance->BluePreset_Light);
}

void SelectRegionDialog::AddRegion(const LogicRegionData& region) {
    const bool isGeneral = region.DataIndex() == kGeneralRegion;
    AddRow(region.Name, region.DataIndex(), isGeneral ? Main::Instance->GreenPreset_Light : engine::ThemeColor("text"));
}

void SelectRegionDialog::AddRow(const std::string& name, int region, engine::Color color) {
    const auto row = engine::Instantiate<GameButton>(RegionItemPrefab, Container);
    row->SetLabel(name);
    row->Text->Color = color;
    row->MyButton->OnClick.Add(this, [this, region] {
        // While the frame is closing, a press on another row must not replace the choice already
        // made.
        if (!Frame->IsClosing()) {
            m_region = region;
            Frame->OnCancelled();
        }
    });
}

void SelectRegionDialog::OnFrameDestroyed() {
    SelectRegionDialogScrollPos = ScrollContainer->GetScrollPosY();
    // kAnyRegion passes this test, so the callback has to tell -2 from a table index.
    if (m_region != kNoRegion && Callback) {
        Callback(m_region);
    }
}
