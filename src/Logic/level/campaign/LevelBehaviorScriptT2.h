#pragma once

#include "Logic/level/campaign/GuidedCampaignScript.h"

/// The second tutorial: the player learns to move, to fend off a heavy fighter and to attack an enemy that fires back.
class LevelBehaviorScriptT2 final : public GuidedCampaignScript {
public:
    static constexpr uint8_t kScriptType = 2;

    LevelBehaviorScriptT2();

    uint8_t GetScriptType() const override { return kScriptType; }
    void OnFighterDestroyed(const LogicFighter& f) override;
    std::string GetCameraIntroAnimation() const override { return "camera_T2_intro"; }
    int32_t GetCameraIntroEndTick() const override { return 113; }
    void LoadFromBinary(BinaryReader& reader) override;
    void SaveToBinary(BinaryWriter& writer) const override;

private:
    void OnStageTick(LogicLevel& lvl) override;
    void PlayScene(LogicLevel& lvl) override;
    bool CountPlacement(int32_t moduleId) override;

    int32_t m_arrowsDeployed = 0;
    int32_t m_waspsDeployed = 0;
};
