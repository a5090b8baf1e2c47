#pragma once

#include <cstdint>
#include <memory>

#include "Logic/math/LogicVector2.h"
#include "client/battle/hud/actions/ActionButton.h"
#include "engine/scene/Color.h"

namespace engine {
class Animator;
class Image;
} // namespace engine

class LogicBattleship;
class LogicModule;
class ModuleButton;
class ShipCommanderPortrait;

/// The button of one module, or of the commander's ability. Its picture fills with colour as the hydrogen comes in and
/// the cooldown runs out. A passive ability only shows its rhythm in the same way, and cannot be used.
class ModuleButtonInGame : public ActionButton {
public:
    /// None for a passive ability. It keeps its ship alive, which the button may outlast.
    std::shared_ptr<const LogicModule> Module;

    // A module's button has the first two, and the commander's the other two: each pair in colour and in grey.
    engine::Handle<ModuleButton> m_button;
    engine::Handle<ModuleButton> m_backgroundButton;
    engine::Handle<ShipCommanderPortrait> CommanderAbility;
    engine::Handle<ShipCommanderPortrait> CommanderAbilityGray;

    engine::Handle<engine::Node> SelectedFrame_Epic;
    engine::Handle<engine::Node> SelectedFrame_Sq;
    engine::Handle<engine::Image> AvailableProgress;
    engine::Handle<engine::Image> FillLine;
    engine::Handle<engine::Animator> HydrogenFullAnim;

    // For each shape of button: the line's height and the image's fill, when empty and when all but full.
    float Sq_FillLineMin = 27.3f;
    float Sq_FillLineMax = 250;
    float Sq_MinFill = 0.084f;
    float Sq_MaxFill = 0.929f;
    float Hex_FillLineMin = 16;
    float Hex_FillLineMax = 258.5f;
    float Hex_MinFill = 0.06f;
    float Hex_MaxFill = 0.933f;

    void SetModule(const LogicBattleship& ship, const LogicModule& module, int32_t slot);
    void SetCommanderAbility(const LogicBattleship& ship, const LogicModule& abilityModule);
    void SetCommanderPassiveAbility(const LogicBattleship& ship);

    int32_t SlotIndex() const { return m_slotIndex; }
    bool HasModule(int32_t dataIndex) const;
    int32_t HydrogenCost() const;
    bool IsReady() const { return m_wasReady; }
    /// It has a module, and no lesson has greyed it out.
    bool CanBeDragged() const { return m_buttonEnabled && Module; }

    void SetSelected(bool selected);
    void SetModuleButtonEnabled(bool enabled) { m_buttonEnabled = enabled; }
    void SetFillAmount(float t);
    float GetFillProgressAmount(float t) const;
    void ShowDragHint(LogicVector2 position);
    void CancelDrag();

    void OnButtonClicked();
    /// Sends the command, or tells the player why not.
    bool ActivateModuleAtPosition(LogicVector2 position);
    /// The command that was sent has had its tick.
    void OnActivationSettled() { m_pendingActivation = false; }

    void OnInitializePotentialDrag(const engine::Pointer& event) override;
    void OnBeginDrag(const engine::Pointer& event) override;
    void OnDrag(const engine::Pointer& event) override;
    void OnEndDrag(const engine::Pointer& event) override;

protected:
    void OnCreated() override;
    void Update() override;

private:
    void UseSquareShape();
    void UseHexagonalShape();
    void ShowCommander(const LogicBattleship& ship);
    void UpdateReadiness(const LogicBattleship& ship);
    float PassiveAbilityFill() const;
    void RouteToBar(void (DragHandler::*handler)(const engine::Pointer&), const engine::Pointer& event) const;

    int32_t m_slotIndex = 0;
    std::shared_ptr<const LogicBattleship> m_shipForPassiveAbilityDisplay;
    engine::Handle<engine::Node> m_SelectedIndicator;
    float m_fillLineMin = 0;
    float m_fillLineMax = 0;
    float MinFill = 0;
    float MaxFill = 1;
    bool m_buttonEnabled = true;
    bool m_wasReady = false;
    bool m_pendingActivation = false;
    /// This drag scrolls the bar.
    bool m_routeDragToParent = false;
};
