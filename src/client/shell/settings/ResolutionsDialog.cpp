/*
 * Lists the window sizes that the display supports and switches to the one clicked. Items and
 * dialog do not notify each other: each compares itself with the current screen size in its own
 * Update, so the highlight and the text also follow a change made elsewhere.
 */
#include "client/shell/settings/ResolutionsDialog.h"

#include <set>
#include <utility>

#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/scroll/GameScrollArea.h"
#include "engine/Engine.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ResolutionItem, Label, Background);
ENGINE_COMPONENT(ResolutionsDialog, ItemPrefab, ResolutionsArea, CurrentResText);

namespace {
constexpr int kNarrowestResolution = 800;
constexpr float kCurrentResolutionAlpha = 0.2f;
constexpr float kHoveredResolutionAlpha = 0.1f;
} // namespace

void GameUI::ShowResolutionsDialog() {
    // Closes a dialog that is still open, so that a second request does not stack another on top.
    DialogContent::CancelIfOpen(ResolutionsDialog::Instance);
    CreateDialog(Loc("TID_RESOLUTIONS_DLG"),
                 *engine::Instantiate<ResolutionsDialog>(UIAssets::ResolutionsDialogPrefab));
}

void ResolutionItem::OnCreated() {
    // Taken before Update overwrites the alpha, as the template's own value could not be recovered
    // afterwards.
    m_restingAlpha = Background->Color.a;
}

void ResolutionItem::SetResolution(glm::ivec2 size) {
    m_size = size;
    Label->SetText(fmt::format("{} x {}", size.x, size.y));
}

void ResolutionItem::OnPointerClick(const engine::Pointer&) {
    // Takes effect at once, without a confirmation.
    engine::Engine::Current().SetScreenSize(m_size);
}

void ResolutionItem::Update() {
    // The current size is tested first, so its row keeps its highlight of 0.2 even while hovered.
    if (engine::Screen::Size() == engine::Vec2(m_size)) {
        Background->SetAlpha(kCurrentResolutionAlpha);
    } else {
        Background->SetAlpha(m_isHovered ? kHoveredResolutionAlpha : m_restingAlpha);
    }
}

void ResolutionsDialog::InitializeContent() {
    Instance = this;
    // Starts from an empty list, so that filling it again does not double the rows.
    ResolutionsArea->DeleteAllItems();
    std::set<std::pair<int, int>> listed;
    for (const glm::ivec2 size : engine::Engine::Current().GetWindow().SupportedResolutions()) {
        // The width is tested before the insertion, and emplace reports false for a size already
        // listed. Given 640 x 480 once and 800 x 600 twice, the list gets a single row, 800 x 600.
        if (size.x >= kNarrowestResolution && listed.emplace(size.x, size.y).second) {
            const auto item = engine::Instantiate<ResolutionItem>(ItemPrefab);
            item->SetResolution(size);
            ResolutionsArea->AddItem(item->GetNode());
        }
    }
    Update();
}

void ResolutionsDialog::Update() {
    // The exchange stores the new size and returns the one shown before, so the text is rebuilt
    // only when the size has changed.
    if (std::exchange(m_shownSize, engine::Screen::Size()) != engine::Screen::Size()) {
        CurrentResText->SetText(Loc("TID_CURRENT_RESOLUTION", engine::Screen::Width(), engine::Screen::Height()));
    }
}
