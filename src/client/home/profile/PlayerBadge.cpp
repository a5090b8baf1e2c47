/*
 * Draws a portrait from up to three tinted pictures and puts the ring for the experience level
 * around it. The public setters differ in where their values come from and end in Refresh, except
 * for bots, which get a fixed look.
 */
#include "client/home/profile/PlayerBadge.h"

#include <algorithm>

#include "Logic/data/LogicDataTables.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/home/profile/PortraitPalette.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/UIAssets.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(PlayerBadge, Icon, Background, Detail);

namespace {

constexpr int kLevelsPerRing = 10;
constexpr int kLevelsPerColor = 600;

void ShowPortraitLayer(engine::Image& layer, const std::string& picture, engine::Color color) {
    // A portrait may lack this layer. It is then hidden, so that the previous portrait's picture
    // does not stay behind.
    layer.SetActive(!picture.empty());
    if (!picture.empty()) {
        layer.SetPicture("portraits/" + picture);
        layer.Color = color;
    }
}

} // namespace

engine::Color PlayerBadge::GetColorForXPLevel(int xpLevel) {
    const auto colors = UIAssets::PortraitBarColors();
    // One colour covers 600 levels: level 1300 gives index 2. Levels past the end keep the last
    // colour, and negative ones count as 0. The colour list must not be empty.
    return colors[std::min(static_cast<size_t>(std::max(xpLevel, 0) / kLevelsPerColor), colors.size() - 1)];
}

void PlayerBadge::Refresh(uint8_t portraitDataIdx, uint8_t bgColorIdx, uint8_t detailColorIdx, int32_t xp,
                          const Images& coloredWithPortrait) {
    const auto& portraits = Tables().m_lstPortraits;
    const LogicPortraitData& portrait = portraits[portraits.Find(portraitDataIdx) ? portraitDataIdx : 0];
    Icon->SetPicture("portraits/" + portrait.Icon);
    ShowPortraitLayer(*Background, portrait.Background, PortraitPalette(portrait.BackgroundColors).At(bgColorIdx));
    ShowPortraitLayer(*Detail, portrait.Detail, PortraitPalette(portrait.DetailColors).At(detailColorIdx));

    const int level = LogicHumanPlayer::GetOneBasedXPLevel(std::max(xp, 0));
    // Rings count from 1 and change every ten levels: level 9 has ring 1, level 10 ring 2 and
    // level 37 ring 4.
    ShowRing(level / kLevelsPerRing + 1);
    for (const auto& image : coloredWithPortrait) {
        image->Color = GetColorForXPLevel(level);
    }
}

void PlayerBadge::RefreshFromPlayerInfo(const LogicPlayerInfo& player, const Images& coloredWithPortrait) {
    // Ids of zero or less stand for bots; the extra images keep their colour for them.
    if (player.PlayerID <= 0) {
        SetForBot();
        return;
    }
    Refresh(player.PortraitDataIdx, player.PortraitBgColorIdx, player.PortraitDetailColorIdx, player.PlayerXP,
            coloredWithPortrait);
}

void PlayerBadge::RefreshFromLocalPlayer(const Images& coloredWithPortrait) {
    const LogicHumanPlayer& player = LocalPlayer();
    Refresh(player.PortraitDataIdx, player.PortraitBgColorIdx, player.PortraitDetailColorIdx, player.XP,
            coloredWithPortrait);
}

void PlayerBadge::SetCustomPortrait(uint8_t dataIndex, uint8_t bgColor, uint8_t detailColor) {
    Refresh(dataIndex, bgColor, detailColor, LocalPlayer().XP);
}

void PlayerBadge::SetForBot() {
    Icon->SetPicture("portraits/rogueBattleship_portrait");
    Background->SetActive(false);
    Detail->SetActive(false);
    ShowRing(1);
}

void PlayerBadge::ShowRing(int number) {
    if (XPIndicator && number == m_xpIndicatorID) {
        return;
    }
    m_xpIndicatorID = number;
    if (XPIndicator) {
        XPIndicator->Destroy();
    }
    const std::string ring = fmt::format("xp_levels/player_Xp_{}", number);
    // A ring without a template leaves the badge bare, and the next refresh looks for it again.
    XPIndicator = engine::TemplateExists(ring) ? engine::Instantiate(ring, &GetNode()) : nullptr;
    FitRing();
}

void PlayerBadge::FitRing() {
    if (XPIndicator) {
        // A badge 82 wide gets a ring at scale 0.5.
        XPIndicator->SetScale(GetBadgeScale());
    }
}
