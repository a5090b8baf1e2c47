// What the menu tells of a running level: the information panel, and the labels over the battle.

#include <limits>

#include <fmt/format.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/objects/LogicBattleship.h"
#include "Logic/math/LogicMath.h"
#include "Logic/math/LogicTime.h"
#include "client/battle/camera/GameCamera.h"
#include "client/battle/hud/LevelUI.h"
#include "client/battle/map/ClientSector.h"
#include "client/battle/ships/ClientBattleship.h"
#include "client/battle/view/ClientLevel.h"
#include "client/battle/view/ViewUtils.h"
#include "client/shell/Game.h"
#include "client/shell/Main.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/audio/SFXManager.h"
#include "client/tools/debug/DebugLabel.h"
#include "client/tools/debug/DebugMenu.h"
#include "client/tools/editor/GameEditor.h"
#include "engine/Prelude.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"

namespace {

constexpr engine::Color kLabelGreen{0, 1, 0, 1};
constexpr DebugLabel::Style kDistanceStyle{
    24, {1, 1, 1, 1}, false, engine::HorizontalAlign::Left, engine::VerticalAlign::Top};
constexpr DebugLabel::Style kFighterStyle{32, kLabelGreen, true};
constexpr DebugLabel::Style kFlatFighterStyle{32, kLabelGreen, false};
constexpr DebugLabel::Style kBattleshipStyle{50, {1, 0, 0, 1}, true};
/// From the pointer to the upper left corner of the distance, 25 pixels to its left and 50 above it.
constexpr engine::Vec2 kDistanceOffset{-25, 50};

std::string DescribeSelection(const LogicBattleship& ship) {
    // The store is held in fixed point, so Ratio divides it by kOneFP for display.
    std::string text =
        fmt::format("Selected Battleship Hydro: {} Team: {} Modules: ",
                    ShellUtils::FormatDecimal(Ratio(ship.GetStoredHydroFP(), LogicMath::kOneFP)), int{ship.TeamID});
    for (const auto& module : ship.EquippedModules) {
        // FixedUpgradeLevel counts from 0 and the text from 1, so a module with a stored level of
        // 0 prints as "Name(1)".
        text += fmt::format("{}({}) ", module->GetData().Name, module->FixedUpgradeLevel + 1);
    }
    return text;
}

std::string DescribeLoadout(const LogicBattleship& ship) {
    std::string text = fmt::format("Hydro: {}\n", ship.GetStoredHydroFP() / LogicMath::kOneFP);
    for (const auto& module : ship.EquippedModules) {
        text += module->GetData().Name + '\n';
    }
    return text;
}

std::string NameAndId(const LogicGameObject& object) {
    // The name goes on a line of its own above the id. An object without a data row shows the id
    // alone.
    return fmt::format("{}{}", object.Data() ? object.Data()->Name + '\n' : "", object.ObjectID);
}

} // namespace

// Takes the flag by reference, so one method serves any switch of the menu. The image is coloured
// from the new value: green for on, red for off.
void DebugMenu::ToggleViz(bool& flag, engine::Image& status) {
    flag = !flag;
    status.Color = flag ? Main::Instance->GreenPreset : Main::Instance->RedPreset;
}

// Dereferences activeMouseDragPos, so callers must first check that a drag is going on, as
// GetDebugInfoText and CollectLabels do. Both ends are converted before the subtraction, which
// makes the result a length in the simulation's units rather than in world units.
int32_t DebugMenu::DragLength() const {
    return (ShellUtils::createLogicVector(*activeMouseDragPos) - ShellUtils::createLogicVector(mouseDownPos))
        .GetAnyLength();
}

std::string DebugMenu::GetDebugInfoText() const {
    const LogicLevel* level = Game::CurrentLevel();
    // Everything below reads from the level, so without a client level the panel gets an empty
    // text.
    if (!ClientLevel::Of(level)) {
        return {};
    }
    const LogicVector2 click = ShellUtils::createLogicVector(mouseDownPos);
    std::string text =
        fmt::format("Last click: ({0:g},{1:g}), Logic: {2},{3}, SFXPrior: {4}", mouseDownPos.x, mouseDownPos.y, click.x,
                    click.y, SFXManager::CalculateSfxPriority(mouseDownPos, *GameCamera::Instance));
    // The seconds are worked out from the tick count, so they follow the simulation and not the
    // wall clock.
    text += fmt::format("\nTick: {0}, Seconds Since Level Start: {1}", level->CurrentTick,
                        LogicMath::Div(level->CurrentTick, LogicTime::TicksPerSecond));
    if (activeMouseDragPos) {
        text += fmt::format("\nDrag Length: {0}", DragLength());
    }
    if (LevelUI::Instance && LevelUI::Instance->SelectedBattleship()) {
        text += '\n' + DescribeSelection(LevelUI::Instance->SelectedBattleship()->GetShip());
    }
    return text;
}

// Builds the list anew on each call, from two independent sources. The drag length needs the menu
// open or an editor running, while the labels of the level need the menu closed.
std::vector<DebugLabel> DebugMenu::CollectLabels() const {
    std::vector<DebugLabel> labels;
    if (activeMouseDragPos && (m_showDebugMenu || GameEditor::Instance)) {
        labels.push_back(
            {std::to_string(DragLength()), engine::Input::MousePosition() + kDistanceOffset, kDistanceStyle});
    }
    const LogicLevel* level = Game::CurrentLevel();
    // AddLevelLabels dereferences both the level and GameCamera::Instance without a check of its
    // own, so these conditions must hold before the call.
    if (EnableDebugMenu() && !m_showDebugMenu && DebugAreaRoot->IsActive() && ClientLevel::Of(level) &&
        GameCamera::Instance) {
        AddLevelLabels(*level, labels);
    }
    return labels;
}

// Each switch adds its labels independently of the others. With both m_battleshipViz and
// m_modulesViz on, a battleship gets two labels at the same screen position, told apart by their
// style.
void DebugMenu::AddLevelLabels(const LogicLevel& level, std::vector<DebugLabel>& labels) const {
    const engine::Camera& camera = GameCamera::Instance->GetCamera();
    // Places the text at the view's position on the screen. A null view is skipped, which lets
    // callers pass the result of a failed cast or lookup straight in.
    const auto labelView = [&](const ClientObject* view, std::string text, const DebugLabel::Style& style) {
        if (view) {
            labels.push_back({std::move(text), camera.WorldToScreen(view->GetNode().WorldPosition()), style});
        }
    };
    // Walks all objects of the level once per call, so each switch that is on costs another pass.
    const auto labelEach = [&](ObjectKind kind, const DebugLabel::Style& style, const auto& describe) {
        level.IterateThroughAllGameObjects([&](const LogicGameObject& object) {
            if (object.Kind() == kind) {
                // The cast gives null for an object that has no listener, or whose listener is not
                // a ClientObject, and labelView then adds nothing.
                labelView(dynamic_cast<const ClientObject*>(object.Listener), describe(object), style);
            }
        });
    };
    const auto id = [](const LogicGameObject& object) { return std::to_string(object.ObjectID); };

    if (m_fighterViz) {
        labelEach(ObjectKind::Fighter, kFighterStyle, NameAndId);
    }
    if (m_battleshipViz) {
        labelEach(ObjectKind::Battleship, kFighterStyle, id);
    }
    if (m_modulesViz) {
        // The result of ObjectCast is dereferenced at once. That relies on labelEach handing over
        // only objects whose kind is Battleship.
        labelEach(ObjectKind::Battleship, kBattleshipStyle,
                  [](const LogicGameObject& ship) { return DescribeLoadout(*ObjectCast<LogicBattleship>(&ship)); });
    }
    if (m_projectilesViz) {
        labelEach(ObjectKind::Projectile, kFlatFighterStyle, NameAndId);
    }
    if (m_navPointsViz) {
        labelEach(ObjectKind::NavPoint, kFlatFighterStyle, id);
    }
    if (m_sectorViz) {
        // Sectors come from the grid and not from the walk over game objects, so they need their
        // own loop and lookup of the view. A sector with q 2 and r -1 is labelled "(2, -1)".
        for (const LogicSector& sector : level.HexGrid.Sectors) {
            labelView(ClientSector::Of(&sector), fmt::format("({}, {})", int{sector.q}, int{sector.r}),
                      kFlatFighterStyle);
        }
    }
}

void DebugMenu::Draw(const engine::DrawContext& context) {
    // Over every layer of the interface, the menu's own panels included.
    engine::DrawContext onTop = context;
    onTop.Sort = {engine::SortingLayer::UI, std::numeric_limits<int32_t>::max()};
    // Labels are placed in screen coordinates, so the menu's own scale is passed along for drawing
    // them.
    const float pixelsPerUnit = GetNode().WorldScale().x;
    for (const DebugLabel& label : CollectLabels()) {
        label.Draw(onTop, pixelsPerUnit);
    }
}
