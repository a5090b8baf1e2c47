#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

class ModuleBlueprintsItem;
class ModuleButton;

/// A module's icon on its way to a slot that it was put in, or with new blueprints to its card on the research page.
class UIAnimatedElementModuleBlueprints : public engine::Component {
public:
    static constexpr float TimeToScale = 0.2f;
    static constexpr float TimeToWait = 1;

    /// These slots look empty until their icon has landed, or is gone.
    static inline std::set<int> PendingModuleSlotsWithIncomingAnimation;

    engine::Handle<ModuleButton> DisplayModule;
    /// Faint copies of the icon, which trail behind it to blur its motion.
    std::vector<engine::Handle<engine::Image>> Afterimages;
    /// In screen pixels.
    engine::Vec2 ssOrigin{0};

    /// Does nothing without a home screen.
    static void CreateEquippedModuleAnimation(int32_t moduleID, const engine::Node& source, int equippedSlotTarget);

    /// Also shows the module and calls InitMotionMaterials.
    void SetAnimationParams(engine::Vec2 ssStartPosition, engine::Node& myParent, int32_t moduleId,
                            int32_t blueprintsAmount);
    void InitMotionMaterials();
    void CalculateTotalTravelTime(const engine::Node& target);

protected:
    void Update() override;
    void OnDestroyed() override;

private:
    static constexpr int kToResearchPage = -1;

    engine::Handle<ModuleBlueprintsItem> FindResearchItem() const;
    engine::Handle<engine::Node> FindTarget() const;
    void Grow();
    void Wait(const engine::Node* target);
    void Travel(const engine::Node& target);
    /// The smear is in fractions of the icon, toward where it goes; a sharpness of 1 hides it.
    void ShowMotion(engine::Vec2 smear, float sharpness);

    int32_t m_moduleId = 0;
    int32_t m_blueprintsAmount = 0;
    int m_equippedSlotIndex = kToResearchPage;
    bool m_scaled = false;
    bool m_waited = false;
    float m_totalTravelTime = 1;
    float m_travelTimer = 0;
    float m_finalScaleTarget = 1;
    float t = 0;
};
