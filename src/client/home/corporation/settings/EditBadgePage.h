#pragma once

#include "Logic/data/LogicBadge.h"
#include "client/ui/dialogs/DialogContent.h"
#include "engine/scene/Template.h"

namespace engine {
class Image;
} // namespace engine

class CorporationBadge;
class CreateOrEditAlliancePage;
class GameScrollArea;
class LogicBadgeColorData;
class LogicBadgeIconData;

/// A symbol or border to choose in the badge editor.
class BadgeIcon : public engine::Component {
public:
    engine::Handle<engine::Image> Image;

    const LogicBadgeIconData& Data() const { return *m_iconData; }
    void SetData(const LogicBadgeIconData& data);
    void SetSelected(bool selected);
    void OnButtonClicked();

private:
    const LogicBadgeIconData* m_iconData = nullptr;
};

/// A colour to choose in the badge editor.
class BadgeColor : public engine::Component {
public:
    engine::Handle<engine::Node> Selection;

    const LogicBadgeColorData& Data() const { return *m_colorData; }
    void SetData(const LogicBadgeColorData& data);
    void SetSelected(bool selected) { Selection->SetActive(selected); }
    void OnButtonClicked();

private:
    const LogicBadgeColorData* m_colorData = nullptr;
};

/// The badge editor: a preview above a symbol, a border and a colour for each.
class EditBadgePage : public DialogContent {
public:
    static inline engine::Handle<EditBadgePage> Instance;

    engine::Handle<engine::Node> EditBadgePlaceholder;
    engine::Template IconPrefab;
    engine::Template ColorPrefab;
    engine::Handle<GameScrollArea> SymbolsContainer;
    engine::Handle<GameScrollArea> BordersContainer;
    engine::Handle<engine::Node> Color1Container;
    engine::Handle<engine::Node> Color2Container;

    void InitializeBadge(CreateOrEditAlliancePage& sourcePage, const LogicBadge& badge);
    void OnBadgeIconClicked(BadgeIcon& icon);
    void OnBadgeColorClicked(BadgeColor& color);
    void OnConfirm();

protected:
    void OnStarted() override;

private:
    CorporationBadge& CurrentBadge();
    void Populate();
    /// Makes the item the chosen one of its kind, in place of the one before.
    template <class Item>
    void Select(Item& item, engine::Handle<Item>& selected, uint8_t LogicBadge::*index);

    engine::Handle<CorporationBadge> m_badge;
    engine::Handle<CreateOrEditAlliancePage> m_sourcePage;
    engine::Handle<BadgeIcon> SelectedSymbol;
    engine::Handle<BadgeIcon> SelectedBorder;
    engine::Handle<BadgeColor> SelectedColor1;
    engine::Handle<BadgeColor> SelectedColor2;
};
