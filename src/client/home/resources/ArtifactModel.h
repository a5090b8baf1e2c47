#pragma once

#include <string>

#include "engine/scene/Node.h"

class LogicArtifactData;
class RenderObjectOverUI;

/// What the screens that show an artifact's model share.
namespace ArtifactModel {

std::string PathOf(const LogicArtifactData& artifact);
/// Shows it large and moving on an element.
void ShowCloseUp(const LogicArtifactData& artifact, RenderObjectOverUI& renderer, engine::Node& element);

} // namespace ArtifactModel
