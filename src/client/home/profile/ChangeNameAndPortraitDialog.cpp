/*
 * Lets the local player edit name, portrait and two colours, and sends all four to the server in
 * one request on confirmation. The pending choice lives in m_selected, m_bgColorIdx and
 * m_bgDetailIdx. Clicks on tiles and colour arrows change these, then redraw the swatches and the
 * badge from them. The local player's own data is only read here, so closing without confirming
 * leaves nothing to undo.
 */
#include "client/home/profile/ChangeNameAndPortraitDialog.h"

#include <cmath>

#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/PlayerMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/ClientTutorialManager.h"
#include "client/home/profile/PlayerBadge.h"
#include "client/home/profile/PlayerInfoDialog.h"
#include "client/home/profile/PortraitItem.h"
#include "client/home/profile/PortraitPalette.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/scroll/GameScrollArea.h"
#include "client/ui/widgets/GameInputField.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ChangeNameAndPortraitDialog, InputField, PortraitPrefab, PortraitContainer, PortraitsArea, Badge,
                 BackgroundColorImg, DetailColorImg, BgColorArea, DetailColorArea, OnChangeBgColorClicked,
                 OnChangeDetailColorClicked);

namespace {

constexpr float kScrollToTileSeconds = 0.25f;
/// A list that has moved further than this leaves its popups behind.
constexpr float kListAtRestDistance = 1;

// A palette with one colour or none leaves nothing to choose, so its whole area is hidden. The
// swatch is still set, which keeps it right for the next portrait.
void ShowColorChooser(engine::Node& area, engine::Image& swatch, const PortraitPalette& palette, uint8_t index) {
    area.SetActive(palette.Count() > 1);
    swatch.Color = palette.At(index);
}

} // namespace

void ChangeNameAndPortraitDialog::InitializeContent() {
    if (PlayerInfoDialog::Instance) {
        PlayerInfoDialog::Instance->Frame->SetActive(false);
        // Remembered so that OnFrameDestroyed brings back only a profile that this dialog itself
        // has hidden.
        m_hidPlayerDialog = true;
    }

    const LogicHumanPlayer& player = LocalPlayer();
    Badge->RefreshFromLocalPlayer();
    InputField->SetCharacterLimit(Tables().Globals.MaxPlayerNameLength);
    InputField->SetText(player.Name);
    // A player who has not set a name yet must send a request even when nothing was edited;
    // SendChoice reads this flag.
    m_isForced = !player.NameSet;
    Frame->OnDialogConfirm = Bind(&ChangeNameAndPortraitDialog::SendChoice);

    // Must come before the check of m_selected below, since this is where the current portrait's
    // tile is found. The saved colours are copied before ShowColorChoosers reads them.
    CreateTiles();
    m_bgColorIdx = player.PortraitBgColorIdx;
    m_bgDetailIdx = player.PortraitDetailColorIdx;
    if (m_selected) {
        ScrollToSelected();
        ShowColorChoosers();
    }
}

void ChangeNameAndPortraitDialog::OnFrameDestroyed() {
    if (m_hidPlayerDialog && PlayerInfoDialog::Instance) {
        PlayerInfoDialog::Instance->Frame->SetActive(true);
    }
}

void ChangeNameAndPortraitDialog::CreateTiles() {
    for (const LogicPortraitData& portrait : Tables().m_lstPortraits) {
        // A hidden portrait gets no tile even if the player wears it. m_selected then stays empty,
        // and ChosenPortrait falls back to the player's saved index.
        if (portrait.Hide) {
            continue;
        }
        const bool isCurrent = portrait.DataIndex() == LocalPlayer().PortraitDataIdx;
        const auto tile = engine::Instantiate<PortraitItem>(PortraitPrefab, PortraitContainer);
        tile->SetItem(portrait, isCurrent);
        if (isCurrent) {
            m_selected = tile;
        }
    }
}

void ChangeNameAndPortraitDialog::OnPortraitSelected(PortraitItem& tile) {
    // Clicking the tile that is already selected keeps the colours chosen for it and only closes
    // the popups.
    if (m_selected != &tile) {
        if (m_selected) {
            m_selected->SelectedIndicator->SetActive(false);
        }
        m_selected = tile;
        tile.SelectedIndicator->SetActive(true);
        ScrollToSelected();
        // The old indices belong to the previous portrait's palettes, so they are reset before
        // ShowPreview hands them to the badge.
        UpdateColors();
        ShowPreview();
    }
    GameUI::Instance->CloseAllPopups();
}

void ChangeNameAndPortraitDialog::UpdateColors() {
    m_bgColorIdx = 0;
    m_bgDetailIdx = 0;
    if (m_selected) {
        ShowColorChoosers();
    }
}

void ChangeNameAndPortraitDialog::OnChangeBgColorClicked(bool increment) {
    StepColor(m_bgColorIdx, &LogicPortraitData::BackgroundColors, increment);
}

void ChangeNameAndPortraitDialog::OnChangeDetailColorClicked(bool increment) {
    StepColor(m_bgDetailIdx, &LogicPortraitData::DetailColors, increment);
}

// Serves both colour layers: `index` is the member to change and `layer` names the palette of the
// selected portrait that it points into. With no tile selected or an empty palette the index stays
// as it is.
void ChangeNameAndPortraitDialog::StepColor(uint8_t& index, std::vector<int32_t> LogicPortraitData::*layer,
                                            bool increment) {
    GameUI::Instance->CloseAllPopups();
    if (!m_selected) {
        return;
    }
    if (const PortraitPalette palette(m_selected->Entry().*layer); palette.Count() > 0) {
        index = palette.Step(index, increment);
        ShowColorChoosers();
        ShowPreview();
    }
}

void ChangeNameAndPortraitDialog::ScrollToSelected() {
    // The position among the siblings is used instead of the data index, because hidden portraits
    // have no tile. If portrait 1 of 0, 1 and 2 is hidden, portrait 2 is the second tile, at index
    // 1.
    PortraitsArea->ScrollToItem_Horiz(m_selected->GetNode().SiblingIndex(), kScrollToTileSeconds, 0);
}

void ChangeNameAndPortraitDialog::ShowColorChoosers() {
    const LogicPortraitData& portrait = m_selected->Entry();
    ShowColorChooser(*BgColorArea, *BackgroundColorImg, PortraitPalette(portrait.BackgroundColors), m_bgColorIdx);
    ShowColorChooser(*DetailColorArea, *DetailColorImg, PortraitPalette(portrait.DetailColors), m_bgDetailIdx);
}

void ChangeNameAndPortraitDialog::ShowPreview() {
    Badge->SetCustomPortrait(ChosenPortrait(), m_bgColorIdx, m_bgDetailIdx);
}

uint8_t ChangeNameAndPortraitDialog::ChosenPortrait() const {
    return m_selected ? static_cast<uint8_t>(m_selected->Entry().DataIndex()) : LocalPlayer().PortraitDataIdx;
}

void ChangeNameAndPortraitDialog::Update() {
    // The distance is measured from where the list last closed the popups, not from the previous
    // frame, so slow scrolling adds up: three steps of 0.4 make 1.2 and close them. A list resting
    // at 0 is exactly 1 away from the initial -1, which is not enough.
    if (const float x = PortraitContainer->X(); std::abs(x - m_scrollX) > kListAtRestDistance) {
        m_scrollX = x;
        GameUI::Instance->CloseAllPopups();
    }
}

void ChangeNameAndPortraitDialog::SendChoice() {
    // A refusal can arrive while this dialog still fades, and must be able to bring up another.
    if (Instance == this) {
        Instance = nullptr;
    }

    LogicMessageChangePlayerNameAndPortrait request;
    request.RequestedName = InputField->GetText();
    request.RequestedPortraitIndex = ChosenPortrait();
    request.RequestedPortraitBgColor = m_bgColorIdx;
    request.RequestedPortraitDetailColor = m_bgDetailIdx;

    const LogicHumanPlayer& player = LocalPlayer();
    // Compared before the request is moved from, as the name is read out of it.
    const bool isUnchanged = request.RequestedName == player.Name && ChosenPortrait() == player.PortraitDataIdx &&
                             m_bgColorIdx == player.PortraitBgColorIdx &&
                             m_bgDetailIdx == player.PortraitDetailColorIdx;
    if (m_isForced || !isUnchanged) {
        SendToServer(std::move(request));
        // Only a player whose name is still unset moves the tutorial on; later edits leave it
        // alone.
        if (!player.NameSet) {
            ClientTutorialManager::OnPlayerNameSent();
        }
    }
}
