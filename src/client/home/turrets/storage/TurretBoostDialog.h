#pragma once

#include "client/ui/dialogs/DialogContent.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class LogicTurretBoost;

/// Says what a stored boost does, and leads to the ship to use it.
class TurretBoostDialog : public DialogContent {
public:
    engine::Handle<engine::Text> BoostName;
    engine::Handle<engine::Text> BoostDescription;
    engine::Handle<engine::Image> BoostImage;

    void SetBoost(const LogicTurretBoost& rl, int indexInInventory);
    void OnApplyBoostButtonPressed();
    float GetContentVerticalHeight() override { return kHeight; }

private:
    static constexpr float kHeight = 1200;

    int m_boostIdx = 0;
};
