/*
 * Draws a badge as three tinted image layers looked up in the data tables. SetBadge stores the
 * indices and calls Refresh when there is something new to draw; Refresh finds the rows and hands
 * each layer its file and colour.
 */
#include "client/home/corporation/CorporationBadge.h"

#include "Logic/data/LogicDataTables.h"
#include "client/shell/Shortcuts.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(CorporationBadge, BorderImage, SymbolImage, OutlineImage);

namespace {

template <class Row>
const Row& BadgeRow(const DataTable<Row>& table, uint8_t index, uint8_t fallback) {
    // The fallback is not checked itself, so its row must exist in the table.
    return table[table.Find(index) ? index : fallback];
}

void ShowBadgeLayer(engine::Image& layer, const std::string& file, const LogicBadgeColorData& color) {
    // A row may name no file for a layer, which is then hidden and keeps its earlier picture and
    // colour.
    layer.SetEnabled(!file.empty());
    if (!file.empty()) {
        layer.SetPicture("badges/" + file);
        layer.Color = engine::Color::FromBytes(color.ValueR, color.ValueG, color.ValueB);
    }
}

} // namespace

void CorporationBadge::SetBadge(const LogicBadge& badge) {
    // BadgeToDisplay starts out as the default badge, so comparing alone would never draw that one
    // on a new component. The missing symbol picture forces the first draw.
    if (!SymbolImage->Picture || badge != BadgeToDisplay) {
        BadgeToDisplay = badge;
        Refresh();
    }
}

void CorporationBadge::Refresh() {
    constexpr LogicBadge fallback = LogicBadge::GetDefaultBadge();
    const auto& icons = Tables().m_lstBadgeIconData;
    const auto& colors = Tables().m_lstBadgeColorData;
    const auto& border = BadgeRow(icons, BadgeToDisplay.BorderIdx, fallback.BorderIdx);
    const auto& symbol = BadgeRow(icons, BadgeToDisplay.SymbolIdx, fallback.SymbolIdx);
    const auto& symbolColor = BadgeRow(colors, BadgeToDisplay.Color1Idx, fallback.Color1Idx);

    ShowBadgeLayer(*BorderImage, border.IconFile, BadgeRow(colors, BadgeToDisplay.Color2Idx, fallback.Color2Idx));
    ShowBadgeLayer(*SymbolImage, symbol.IconFile, symbolColor);
    // The outline's file comes from the border's row, but its colour is the symbol's: Color1Idx
    // tints two layers and Color2Idx one.
    ShowBadgeLayer(*OutlineImage, border.OutlineFile, symbolColor);
}
