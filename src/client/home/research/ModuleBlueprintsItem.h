#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/ui/popups/InfoPopupToggle.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Canvas;
class CanvasGroup;
class Sound;
class Text;
} // namespace engine

class BlueprintsBar;
class KeepScrollItemWithinVisibleArea;
class LogicHumanPlayer;
class LogicModuleData;
class ModuleBlueprintsContainer;
class ModuleButton;

/// A module's card: its icon, level and blueprints, and while it is selected the buttons to inspect and to equip it.
class ModuleBlueprintsItem : public engine::Component {
public:
    engine::Handle<engine::CanvasGroup> FadeGroup;
    engine::Handle<ModuleButton> m_button;
    engine::Handle<engine::Text> ModuleLevel;
    engine::Handle<engine::Text> ModuleName;
    engine::Handle<engine::Text> SelectionModuleLevel;
    engine::Handle<engine::Node> UpgradeStatusArea;
    std::vector<engine::Handle<engine::Node>> SelectionAreas;
    /// A bare card, without level and bar.
    bool HideAllDetails = false;
    engine::Handle<engine::Node> InfoButton;
    engine::Handle<engine::Node> UpgradeButton;
    engine::Handle<BlueprintsBar> BPBar;
    engine::Handle<engine::Canvas> MyCanvas;
    engine::Handle<engine::Animator> LevelUpAnimator;
    const engine::Sound* LevelUpSound = nullptr;
    engine::Handle<KeepScrollItemWithinVisibleArea> ScrollHelper;

    void Initialize(const LogicModuleData& md, const LogicHumanPlayer& p);
    int32_t ModuleIdx() const { return m_moduleIdx; }
    void SetDiscovered(bool discovered, ModuleBlueprintsContainer* container);
    void SetShowZoneOnlyWhenClicked() { m_showZoneOnlyWhenClicked = true; }
    void SetSelected(bool selected, bool disableScroll = false);
    /// Leaves out the blueprints that are still flying towards the card.
    void SetPendingAmount(int32_t pendingAmount);

    void PlayLevelUpAnimation();
    void ResumeLevelUpAnimation(float normalizedTime);
    /// How far the effect has run, from 0 to 1, while it is shown.
    std::optional<float> LevelUpProgress() const;

    void OnButtonClicked();
    void OnInfoClicked();
    void OnEquipClicked();

private:
    const LogicModuleData& Module() const;

    int32_t m_moduleIdx = 0;
    InfoPopupToggle m_popup;
    bool m_discovered = false;
    engine::Handle<ModuleBlueprintsContainer> m_container;
    bool m_showZoneOnlyWhenClicked = false;
};
