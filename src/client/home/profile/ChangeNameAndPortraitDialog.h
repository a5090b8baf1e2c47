#pragma once

#include <cstdint>
#include <vector>

#include "client/ui/dialogs/DialogContent.h"
#include "engine/scene/Template.h"

namespace engine {
class Image;
}

class GameInputField;
class GameScrollArea;
class LogicPortraitData;
class PlayerBadge;
class PortraitItem;

/// Lets the player choose a name, a portrait and its two colours. It is the server that judges the name.
class ChangeNameAndPortraitDialog : public DialogContent {
public:
    /// From its creation until it is confirmed or gone.
    static inline engine::Handle<ChangeNameAndPortraitDialog> Instance;

    engine::Handle<GameInputField> InputField;
    engine::Template PortraitPrefab;
    engine::Handle<engine::Node> PortraitContainer;
    engine::Handle<GameScrollArea> PortraitsArea;
    engine::Handle<PlayerBadge> Badge;
    engine::Handle<engine::Image> BackgroundColorImg;
    engine::Handle<engine::Image> DetailColorImg;
    engine::Handle<engine::Node> BgColorArea;
    engine::Handle<engine::Node> DetailColorArea;

    void InitializeContent() override;
    void OnFrameDestroyed() override;

    void OnPortraitSelected(PortraitItem& tile);
    void OnChangeBgColorClicked(bool increment);
    void OnChangeDetailColorClicked(bool increment);
    /// Goes back to the first colours of the selected portrait.
    void UpdateColors();

protected:
    void OnCreated() override { Instance = this; }
    void Update() override;

private:
    void CreateTiles();
    void StepColor(uint8_t& index, std::vector<int32_t> LogicPortraitData::*layer, bool increment);
    void ScrollToSelected();
    void ShowColorChoosers();
    void ShowPreview();
    uint8_t ChosenPortrait() const;
    void SendChoice();

    /// Empty while the player keeps a portrait that is not on offer.
    engine::Handle<PortraitItem> m_selected;
    uint8_t m_bgColorIdx = 0;
    uint8_t m_bgDetailIdx = 0;
    bool m_isForced = false;
    bool m_hidPlayerDialog = false;
    float m_scrollX = -1;
};
