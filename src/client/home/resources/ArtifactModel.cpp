/*
 * Builds the resource path of an artifact's model and starts a large, animated view of it through
 * a renderer that the caller supplies.
 */
#include "client/home/resources/ArtifactModel.h"

#include "Logic/data/meta/LogicArtifactData.h"
#include "client/ui/models/RenderObjectOverUI.h"
#include "engine/scene/animation/Animator.h"

namespace ArtifactModel {

constexpr float kCloseUpScale = 150;

std::string PathOf(const LogicArtifactData& artifact) {
    return "artifacts/" + artifact.Prefab;
}

void ShowCloseUp(const LogicArtifactData& artifact, RenderObjectOverUI& renderer, engine::Node& element) {
    const auto model = renderer.Initialize(PathOf(artifact), element, kCloseUpScale);
    // Without a model or without an animator in it, nothing is enabled.
    if (const auto animator = model ? model->GetInChildren<engine::Animator>() : nullptr) {
        animator->SetEnabled(true);
    }
}

} // namespace ArtifactModel
