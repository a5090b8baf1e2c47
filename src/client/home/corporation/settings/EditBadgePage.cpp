/*
 * Builds the badge editor and returns its result to the page that opened it.
 * ShowEditCorpBadgeDialog puts the starting badge in the preview, and this must happen before
 * OnStarted, as Populate reads it there to mark the matching items. Initial marks and clicks take
 * the same path through Select, which keeps the highlighted items and the preview in step. The
 * source page gets the badge only on confirmation.
 */
#include "client/home/corporation/settings/EditBadgePage.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "client/home/corporation/CorporationBadge.h"
#include "client/home/corporation/settings/CreateOrEditAlliancePage.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/scroll/GameScrollArea.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(BadgeIcon, Image, OnButtonClicked);
ENGINE_COMPONENT(BadgeColor, Selection, OnButtonClicked);
ENGINE_COMPONENT(EditBadgePage, EditBadgePlaceholder, IconPrefab, ColorPrefab, SymbolsContainer, BordersContainer,
                 Color1Container, Color2Container);

namespace {

/// Rows of layer 0 are for the symbol, all others for the border.
bool IsForBorder(const auto& row) {
    return row.Layer != 0;
}

void ScrollIntoView(GameScrollArea& area, const BadgeIcon* icon) {
    if (icon) {
        // With width 100, position 500 and a maximum of 800 the target is -400; position 50 gives
        // 50, which is clamped to 0. The inner min keeps the lower bound at or below 0 even for a
        // negative GetMaxX, since std::clamp needs its bounds in order.
        const float x = icon->GetNode().Width() - icon->GetNode().X();
        area.ScrollTo_X(std::clamp(x, std::min(-area.GetMaxX(), 0.0f), 0.0f));
    }
}

} // namespace

void GameUI::ShowEditCorpBadgeDialog(CreateOrEditAlliancePage& sourcePage, const LogicBadge& initBadge) {
    DialogContent::CancelIfOpen(EditBadgePage::Instance);
    const auto body = engine::Instantiate<EditBadgePage>(UIAssets::EditCorpBadgeDialogPrefab);
    body->InitializeBadge(sourcePage, initBadge);
    CreateDialog(Loc("TID_CREATE_CORP_BADGE"), *body)->OnDialogConfirm = body->Bind(&EditBadgePage::OnConfirm);
}

void BadgeIcon::SetData(const LogicBadgeIconData& data) {
    // Only the address is kept, so the row must outlive the icon, and Data() must not be called
    // before this is set.
    m_iconData = &data;
    Image->SetPicture("badges/" + data.IconFile);
    SetSelected(false);
}

void BadgeIcon::SetSelected(bool selected) {
    const float brightness = selected ? 1 : 0.35f;
    Image->Color = {brightness, brightness, brightness, 1};
}

void BadgeIcon::OnButtonClicked() {
    GetInParents<EditBadgePage>()->OnBadgeIconClicked(*this);
}

void BadgeColor::SetData(const LogicBadgeColorData& data) {
    m_colorData = &data;
    Get<engine::Image>()->Color = engine::Color::FromBytes(data.ValueR, data.ValueG, data.ValueB);
    SetSelected(false);
}

void BadgeColor::OnButtonClicked() {
    GetInParents<EditBadgePage>()->OnBadgeColorClicked(*this);
}

CorporationBadge& EditBadgePage::CurrentBadge() {
    // Made on first use, because InitializeBadge needs the preview before OnStarted has run.
    if (!m_badge) {
        m_badge = ShellUtils::CreateCorporationBadge(*EditBadgePlaceholder, 1);
    }
    return *m_badge;
}

void EditBadgePage::InitializeBadge(CreateOrEditAlliancePage& sourcePage, const LogicBadge& badge) {
    m_sourcePage = sourcePage;
    CurrentBadge().SetBadge(badge);
}

void EditBadgePage::OnStarted() {
    Instance = this;
    Populate();
    // Positions and widths are read a frame after Populate creates the icons. A handle is empty if
    // no row matched, and ScrollIntoView then does nothing.
    After(engine::NextFrame(), [this] {
        ScrollIntoView(*SymbolsContainer, SelectedSymbol);
        ScrollIntoView(*BordersContainer, SelectedBorder);
    });
}

void EditBadgePage::Populate() {
    // A copy, because each match below goes through Select, which writes to the preview's badge
    // while the loops run.
    const LogicBadge initial = CurrentBadge().BadgeToDisplay;
    for (const LogicBadgeIconData& row : Tables().m_lstBadgeIconData) {
        const auto icon = engine::Instantiate<BadgeIcon>(
            IconPrefab, (IsForBorder(row) ? BordersContainer : SymbolsContainer)->Container);
        icon->SetData(row);
        if (row.DataIndex() == (IsForBorder(row) ? initial.BorderIdx : initial.SymbolIdx)) {
            OnBadgeIconClicked(*icon);
        }
    }
    for (const LogicBadgeColorData& row : Tables().m_lstBadgeColorData) {
        const auto color =
            engine::Instantiate<BadgeColor>(ColorPrefab, IsForBorder(row) ? Color2Container : Color1Container);
        color->SetData(row);
        if (row.DataIndex() == (IsForBorder(row) ? initial.Color2Idx : initial.Color1Idx)) {
            OnBadgeColorClicked(*color);
        }
    }
}

template <class Item>
void EditBadgePage::Select(Item& item, engine::Handle<Item>& selected, uint8_t LogicBadge::*index) {
    // The old item is cleared first. When the chosen item is clicked again, the other order would
    // leave it unselected.
    if (selected) {
        selected->SetSelected(false);
    }
    selected = item;
    item.SetSelected(true);

    LogicBadge badge = CurrentBadge().BadgeToDisplay;
    // The member pointer picks which of the four indices to write; the rest of the badge keeps its
    // values. The row's index must lie within 0 to 255 to survive the cast.
    badge.*index = static_cast<uint8_t>(item.Data().DataIndex());
    CurrentBadge().SetBadge(badge);
}

void EditBadgePage::OnBadgeIconClicked(BadgeIcon& icon) {
    if (IsForBorder(icon.Data())) {
        Select(icon, SelectedBorder, &LogicBadge::BorderIdx);
    } else {
        Select(icon, SelectedSymbol, &LogicBadge::SymbolIdx);
    }
}

void EditBadgePage::OnBadgeColorClicked(BadgeColor& color) {
    if (IsForBorder(color.Data())) {
        Select(color, SelectedColor2, &LogicBadge::Color2Idx);
    } else {
        Select(color, SelectedColor1, &LogicBadge::Color1Idx);
    }
}

void EditBadgePage::OnConfirm() {
    // If the source page has gone, the handle is empty and the edited badge is dropped.
    if (m_sourcePage) {
        m_sourcePage->OnBadgeEditDoneClicked(CurrentBadge().BadgeToDisplay);
    }
}
