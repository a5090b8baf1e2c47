#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

class LogicPlayerInfo;

/// A player's portrait in their colours, inside the ring of their experience level.
class PlayerBadge : public engine::Component {
public:
    using Images = std::vector<engine::Handle<engine::Image>>;

    /// The width at which a badge has scale 1.
    static constexpr float kFullWidth = 164;

    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Image> Background;
    engine::Handle<engine::Image> Detail;
    engine::Handle<engine::Node> XPIndicator;

    static engine::Color GetColorForXPLevel(int xpLevel);
    float GetBadgeScale() const { return GetNode().Width() / kFullWidth; }

    /// The indices may come from another player: one that is out of range stands for the first choice. The images take
    /// the colour of the experience level.
    void Refresh(uint8_t portraitDataIdx, uint8_t bgColorIdx, uint8_t detailColorIdx, int32_t xp,
                 const Images& coloredWithPortrait = {});
    void RefreshFromPlayerInfo(const LogicPlayerInfo& player, const Images& coloredWithPortrait = {});
    void RefreshFromLocalPlayer(const Images& coloredWithPortrait = {});
    /// Shows how the local player would look.
    void SetCustomPortrait(uint8_t dataIndex, uint8_t bgColor, uint8_t detailColor);
    void SetForBot();

protected:
    /// A layout may give the badge its width only after it has been filled.
    void LateUpdate() override { FitRing(); }

private:
    void ShowRing(int number);
    void FitRing();

    int m_xpIndicatorID = 0;
};
