#pragma once

#include <cstddef>

#include "Logic/messages/RewardMessages.h"
#include "client/home/rewards/SharedRewardItems.h"
#include "client/ui/popups/PopupBase.h"
#include "engine/scene/Template.h"

namespace engine {
class Animator;
class Sound;
} // namespace engine

class RenderObjectOverUI;

/// Blueprints out of an artifact, with the module's name.
class ArtifactRewardItem_Module : public SharedRewardItem_Module {
public:
    engine::Handle<engine::Text> ModuleName;
};

/// An artifact bursts open over the whole screen, and what it held appears piece by piece. Experience for ships is
/// shown by overlays of its own, one after another.
class ArtifactRewardsPopup : public PopupBase {
public:
    static inline engine::Handle<ArtifactRewardsPopup> Instance;

    engine::Handle<engine::Node> GridContainer;
    engine::Handle<RenderObjectOverUI> ArtifactRenderer;
    engine::Handle<engine::Node> ArtifactRoot;
    engine::Handle<engine::Text> ArtifactName;
    /// Each has a clip that makes it appear.
    engine::Template CreditPrefab;
    engine::Template CrystalPrefab;
    engine::Template ModulePrefab;
    engine::Template BoostPrefab;
    engine::Template TurretPrefab;
    /// Its cues call ProceedToNextStage.
    engine::Handle<engine::Animator> Opening;
    const engine::Sound* OpeningSound = nullptr;
    const engine::Sound* RevealSound = nullptr;

    void SetArtifactResults(const LogicMessageArtifactRewards& message);
    void OnButtonClicked();
    void ProceedToNextStage();

protected:
    void OnCreated() override { Instance = this; }
    void Update() override;

private:
    enum Stage : int { kClosed = -1, kOpening, kOpen };

    void AddCurrencies();
    void AddEquipment();
    void AddBlueprints();
    engine::Routine RevealItems();
    void ShowNextShipXP();
    bool IsCovered() const;

    LogicMessageArtifactRewards m_msg;
    size_t m_shipXPIndex = 0;
    int m_stage = kClosed;
};
