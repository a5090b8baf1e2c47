/*
 * Draws a beam by showing one charge stage's nodes and hiding those of the others. UpdateVisuals
 * turns amount and mode into a stage index, applies it to the state, start and end lists, then
 * stretches that stage's lines from source to target. Hiding takes the same path with an index
 * that matches nothing.
 */
#include "client/battle/weapons/DirectDamageModel.h"

#include "client/battle/effects/TintWithPlayerColor.h"
#include "client/battle/view/ViewUtils.h"
#include "engine/render/world/Line.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(DirectDamageModel, DamageStates, LineRenderers, StartFx, EndFx);

namespace {

// Larger than any index in the lists, so ShowOnlyStage hides every node when given it.
constexpr size_t kNoStage = SIZE_MAX;

void ShowOnlyStage(const std::vector<engine::Handle<engine::Node>>& nodes, size_t stage) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        SetShown(nodes[i], i == stage);
    }
}

void MoveStage(const std::vector<engine::Handle<engine::Node>>& nodes, size_t stage, engine::Vec2 position) {
    if (stage < nodes.size()) {
        nodes[stage]->SetWorldPosition(position);
    }
}

} // namespace

void DirectDamageModel::UpdateVisuals(int32_t amount, LogicVector2 source, LogicVector2 target, int32_t mode) {
    // An amount of 30 with mode 1 shows entry 1; an amount of 0 or a negative mode shows nothing.
    const size_t stage = amount > 0 && mode >= 0 ? static_cast<size_t>(mode) : kNoStage;
    ShowOnlyStage(DamageStates, stage);
    ShowOnlyStage(StartFx, stage);
    ShowOnlyStage(EndFx, stage);
    // Also ends the call for a hidden beam, since kNoStage lies past the end of the list.
    if (stage >= LineRenderers.size()) {
        return;
    }
    for (const auto& line : LineRenderers[stage]->GetAllInChildren<engine::Line>()) {
        line->SetEnds(ToWorld(source), ToWorld(target));
    }
    MoveStage(StartFx, stage, ToWorld(source));
    MoveStage(EndFx, stage, ToWorld(target));
}

void DirectDamageModel::SetPlayerColor(engine::Color color) {
    for (const auto& part : TintWithPlayerColor::InitializeAll(*this)) {
        part->SetShaderTintColor(color);
    }
}

void DirectDamageModel::OnOwnerShipDisabled() {
    ShowOnlyStage(DamageStates, kNoStage);
}
