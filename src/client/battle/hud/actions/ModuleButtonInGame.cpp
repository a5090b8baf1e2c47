/*
 * Turns a module's state into a fill level and turns taps and drags into commands. One of the
 * three setters binds the button to a ship. From then on, Update either shows a passive ability's
 * cycle or works out readiness from hydrogen and cooldown, and both paths end in SetFillAmount.
 * Selection, drags and highlights go through the shared LevelUI, keyed by m_slotIndex. A sent
 * command holds the fill at zero until OnActivationSettled is called.
 */
#include "client/battle/hud/actions/ModuleButtonInGame.h"

#include <algorithm>
#include <cmath>

#include "Logic/data/simulation/LogicBattleshipData.h"
#include "Logic/data/simulation/LogicModuleData.h"
#include "Logic/data/simulation/LogicPassiveAbilityData.h"
#include "Logic/level/commands/LogicCommandActivateModule.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/math/LogicMath.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/hud/TutorialFingerIndicator.h"
#include "client/battle/input/MapPointer.h"
#include "client/battle/view/ViewUtils.h"
#include "client/home/combat/ShipCommanderPortrait.h"
#include "client/home/modules/ModuleButton.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/GameUI.h"
#include "client_lib/ClientApplication.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ModuleButtonInGame, m_button, m_backgroundButton, CommanderAbility, CommanderAbilityGray,
                 SelectedFrame_Epic, SelectedFrame_Sq, AvailableProgress, FillLine, HydrogenFullAnim, Sq_FillLineMin,
                 Sq_FillLineMax, Sq_MinFill, Sq_MaxFill, Hex_FillLineMin, Hex_FillLineMax, Hex_MinFill, Hex_MaxFill,
                 OnButtonClicked);

namespace {

constexpr float kDisabledButtonAlpha = 0.2f;
constexpr engine::Color kSquareFillLineColor = engine::Color::FromBytes(196, 245, 255);
constexpr engine::Color kHexagonalFillLineColor = engine::Color::FromBytes(255, 231, 178);

} // namespace

void ModuleButtonInGame::OnCreated() {
    m_levelUI = GetInParents<LevelUI>();
    FillLine->SetActive(false);
    // Gives SetFillAmount its limits and SetSelected its frame before a setter has run. SetModule
    // replaces them for a hexagonal button, while the commander setters leave the shape alone.
    UseSquareShape();
}

void ModuleButtonInGame::UseSquareShape() {
    m_fillLineMin = Sq_FillLineMin;
    m_fillLineMax = Sq_FillLineMax;
    MinFill = Sq_MinFill;
    MaxFill = Sq_MaxFill;
    FillLine->Color = kSquareFillLineColor;
    m_SelectedIndicator = SelectedFrame_Sq;
}

void ModuleButtonInGame::UseHexagonalShape() {
    m_fillLineMin = Hex_FillLineMin;
    m_fillLineMax = Hex_FillLineMax;
    MinFill = Hex_MinFill;
    MaxFill = Hex_MaxFill;
    FillLine->Color = kHexagonalFillLineColor;
    m_SelectedIndicator = SelectedFrame_Epic;
}

void ModuleButtonInGame::SetModule(const LogicBattleship& ship, const LogicModule& module, int32_t slot) {
    // The pointer shares ownership of the ship but points at the module, so the module has to be
    // one that lives as long as that ship does.
    Module = {ship.shared_from_this(), &module};
    m_slotIndex = slot;
    if (module.GetData().Rarity == ModuleButton::kRare) {
        UseHexagonalShape();
    }
    m_button->InitializeModuleButton(module.GetData());
    m_backgroundButton->InitializeModuleButton(module.GetData());
}

void ModuleButtonInGame::SetCommanderAbility(const LogicBattleship& ship, const LogicModule& abilityModule) {
    Module = {ship.shared_from_this(), &abilityModule};
    ShowCommander(ship);
}

void ModuleButtonInGame::SetCommanderPassiveAbility(const LogicBattleship& ship) {
    // Module stays unset here, which is what makes HydrogenCost return 0, CanBeDragged refuse and
    // a click show a message instead of selecting.
    m_shipForPassiveAbilityDisplay = {ship.shared_from_this(), &ship};
    ShowCommander(ship);
}

void ModuleButtonInGame::ShowCommander(const LogicBattleship& ship) {
    m_slotIndex = LogicModule::SHIP_ABILITY_MODULE_IDX;
    CommanderAbility->SetPortrait(*ship.GetBattleshipData());
    CommanderAbilityGray->SetPortrait(*ship.GetBattleshipData());
}

bool ModuleButtonInGame::HasModule(int32_t dataIndex) const {
    return Module && Module->GetData().DataIndex() == dataIndex;
}

int32_t ModuleButtonInGame::HydrogenCost() const {
    return Module ? Module->GetData().HydrogenCost : 0;
}

void ModuleButtonInGame::Update() {
    // A passive ability leaves before the readiness step, which reads Module. For such a button
    // m_wasReady is not updated, so IsReady stays false.
    if (m_shipForPassiveAbilityDisplay) {
        SetFillAmount(PassiveAbilityFill());
        return;
    }
    if (const LogicBattleship* ship = m_levelUI->OwnShip()) {
        UpdateReadiness(*ship);
        UpdateRise(m_selected);
    }
    PlaceDragRoot(m_buttonEnabled ? 1 : kDisabledButtonAlpha);
}

// The fill is the smaller of the paid share and the cooled share, so the slower of the two
// decides. With a cost of 4 and 3 hydrogen, paid is 0.75; with 60 of 120 cooldown ticks left,
// cooled is 0.5, and the button shows 0.5. Module must be set.
void ModuleButtonInGame::UpdateReadiness(const LogicBattleship& ship) {
    const int32_t cost = HydrogenCost();
    // A free module counts as fully paid, which also avoids dividing by zero.
    const float paid = cost > 0 ? m_levelUI->GetAvailableHydro(ship) / static_cast<float>(cost) : 1;
    const float cooled = 1 - Ratio(Module->GetCooldownTicksCounter(), Module->GetData().CooldownTicks);
    const float fill = m_pendingActivation ? 0 : std::min(paid, cooled);
    SetFillAmount(fill);

    const bool isReady = fill >= 1;
    // Plays on the change from not ready to ready, not on each frame spent ready. Dropping to zero
    // for a pending activation arms it again.
    if (isReady && !m_wasReady) {
        HydrogenFullAnim->SetEnabled(true);
        HydrogenFullAnim->Restart();
    }
    m_wasReady = isReady;
    // The colour follows the hydrogen alone, so a module that is affordable but still cooling down
    // has the normal text colour. A commander's button may have no m_button.
    if (m_button && m_button->HydroCostText) {
        m_button->HydroCostText->Color = engine::ThemeColor(paid >= 1 ? "text" : "enemy");
    }
}

// Fills up while the ability waits and drains while it is active. With a period of 200 ticks and
// 50 to go, the result is 0.75; once active, with 25 of 100 ticks left, it is 0.25.
float ModuleButtonInGame::PassiveAbilityFill() const {
    const LogicBattleship& ship = *m_shipForPassiveAbilityDisplay;
    const LogicPassiveAbilityData* ability = ship.GetBattleshipData()->PassiveAbility;
    // A negative value means that the ship gave no fill of its own, so 0 remains a valid custom
    // fill.
    int32_t customFillFP = -1;
    if (!ship.IsPassiveAbilityActive(customFillFP)) {
        const int32_t period = ability ? ability->PeriodTicks : 0;
        return period > 0 ? 1 - Ratio(ship.GetAbilityTicksUntilPassiveActivation(), period) : 0;
    }
    if (customFillFP >= 0) {
        return Ratio(customFillFP, LogicMath::kOneFP);
    }
    const int32_t length = ability ? ability->PassiveActivationLengthTicks : 0;
    // An active ability without a length has nothing to count down and shows as full.
    return length > 0 ? Ratio(ship.GetAbilityTicksToStayActivated(), length) : 1;
}

// Below 1, t is mapped into the limits of the current shape. For a square button, 0.5 gives an
// image fill of 0.084 + 0.5 * 0.845 = 0.5065 and a line height of 138.65. At 1 the image jumps
// past MaxFill to completely full and the line disappears.
void ModuleButtonInGame::SetFillAmount(float t) {
    const bool isFull = t >= 1;
    AvailableProgress->FillAmount = isFull ? 1 : GetFillProgressAmount(t);
    FillLine->SetActive(!isFull);
    FillLine->GetNode().SetY(engine::Lerp(m_fillLineMin, m_fillLineMax, t));
}

float ModuleButtonInGame::GetFillProgressAmount(float t) const {
    return engine::Lerp(MinFill, MaxFill, t);
}

void ModuleButtonInGame::SetSelected(bool selected) {
    m_selected = selected;
    m_SelectedIndicator->SetActive(selected);
    m_levelUI->UpdateHighlightsImmediately();
}

void ModuleButtonInGame::ShowDragHint(LogicVector2 position) {
    m_levelUI->FingerIndicator->ShowAnimation(GetNode(), position);
}

void ModuleButtonInGame::OnButtonClicked() {
    if (!m_buttonEnabled) {
        return;
    }
    if (Module) {
        // A second click on the selected module clears the selection.
        m_levelUI->SetSelectedModule(m_levelUI->SelectedModuleSlot() == m_slotIndex ? LevelUI::kNoSlot : m_slotIndex);
    } else {
        GameUI::Instance->AddHUDMessage(Loc("TID_COMMANDER_ABILITY_PASSIVE"), true);
    }
}

// Returns true once the command has been sent. Readiness is not a condition here: the command
// carries a future tick, calculated from the ship and the cost.
bool ModuleButtonInGame::ActivateModuleAtPosition(LogicVector2 position) {
    const LogicBattleship* ship = m_levelUI->OwnShip();
    if (!m_buttonEnabled || !Module || !ship) {
        return false;
    }
    if (MapPointer::IsFarOffAnyMap(position) || !Module->RangeCheck(m_levelUI->GetLogicLevel(), *ship, position)) {
        GameUI::Instance->AddHUDMessage(Loc("TID_INVALID_MODULE_ACTIVATION_POS"), true);
        m_levelUI->FlashValidModulePlacementSectors();
        return false;
    }
    const auto command = std::make_shared<LogicCommandActivateModule>(m_slotIndex, position);
    command->FutureTickToScheduleOn =
        LogicCommandActivateModule::Client_CalculateFutureTickForCommandToSucceed(*ship, HydrogenCost());
    if (!ClientApplication::Instance->SendClientCommand(command)) {
        return false;
    }
    // These steps wait for a successful send, so a refused command leaves no ghost, no reserved
    // hydrogen and no emptied button behind.
    m_levelUI->CreatePendingGhostForSlot(m_slotIndex, Module->GetData().DataIndex());
    m_levelUI->AddPendingHydro(HydrogenCost());
    m_pendingActivation = true;
    return true;
}

void ModuleButtonInGame::RouteToBar(void (DragHandler::*handler)(const engine::Pointer&),
                                    const engine::Pointer& event) const {
    // The search starts at the parent because this button handles drags too and would otherwise
    // find itself.
    engine::Send(engine::FindHandler<DragHandler>(GetNode().Parent()), handler, event);
}

void ModuleButtonInGame::OnInitializePotentialDrag(const engine::Pointer& event) {
    if (event.IsPrimary() && CanBeDragged()) {
        // A cancelled drag stays cancelled until the next press, so its remaining events are
        // ignored.
        m_dragCancelled = false;
    }
}

void ModuleButtonInGame::OnBeginDrag(const engine::Pointer& event) {
    if (!event.IsPrimary() || !m_buttonEnabled) {
        return;
    }
    // The direction is decided once, at the start, and holds for the whole drag. With scrolling
    // enabled, a first movement of (8, 3) scrolls the bar, while (3, 8) or an even (5, 5) drags
    // the module.
    m_routeDragToParent = m_levelUI->EnableModuleHorizScrolling && std::abs(event.Delta.x) > std::abs(event.Delta.y);
    if (m_routeDragToParent) {
        RouteToBar(&DragHandler::OnBeginDrag, event);
    }
}

void ModuleButtonInGame::OnDrag(const engine::Pointer& event) {
    if (!event.IsPrimary() || !m_buttonEnabled) {
        return;
    }
    if (m_routeDragToParent) {
        RouteToBar(&DragHandler::OnDrag, event);
    } else if (Module && !m_dragCancelled) {
        m_levelUI->PointerIDToModuleSlot[event.Id] = m_slotIndex;
        m_levelUI->ProcessDrag(event, m_slotIndex);
        // Refreshes the highlights at once while the button does not yet count as dragging, and
        // not again for each later movement.
        if (!IsDragging()) {
            m_levelUI->UpdateHighlightsImmediately();
        }
        FollowPointer(event);
    }
}

void ModuleButtonInGame::OnEndDrag(const engine::Pointer& event) {
    if (!event.IsPrimary() || !m_buttonEnabled) {
        return;
    }
    StopDragging();
    if (m_routeDragToParent) {
        RouteToBar(&DragHandler::OnEndDrag, event);
    } else if (Module && !m_dragCancelled) {
        m_levelUI->ProcessDragEnded(event);
    }
}

void ModuleButtonInGame::CancelDrag() {
    if (CanBeDragged()) {
        StopDragging();
        m_dragCancelled = true;
    }
}
