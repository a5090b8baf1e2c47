#pragma once

#include <string>

#include "client/ui/popups/InfoPopupToggle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class LogicArtifactData;
class SimpleRTRenderer;

/// An artifact that is drawn into an image, so that it is masked and faded like any other.
class ArtifactDisplayItem : public engine::Component {
public:
    engine::Template ItemRendererPrefab;
    engine::Handle<engine::Image> RenderImageContainer;
    /// May be left out.
    engine::Handle<engine::Text> ArtifactDisplayName;

    /// Hides the model's parts that have the tag, if one is given. Returns the model.
    engine::Handle<engine::Node> SetArtifactToRender(const LogicArtifactData& data, const std::string& disableTag = {});
    void OnGenericInfoClicked();

protected:
    void OnCreated() override;
    void Update() override;
    void OnDestroyed() override;

private:
    engine::Handle<SimpleRTRenderer> m_itemRenderer;
    InfoPopupToggle m_popup;
};
