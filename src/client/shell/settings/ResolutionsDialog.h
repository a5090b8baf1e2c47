/*
 * Declares the dialog content that lists screen sizes, and the component that stands for one size
 * in that list. A row takes clicks and hover straight from the engine's pointer interfaces, and
 * both types have an Update of their own beside the hook that sets them up.
 */
#pragma once

#include "client/ui/dialogs/DialogContent.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Template.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class GameScrollArea;

/// One size that the screen can be given.
class ResolutionItem : public engine::Component, public engine::ClickHandler, public engine::HoverHandler {
public:
    engine::Handle<engine::Text> Label;
    engine::Handle<engine::Image> Background;

    void SetResolution(glm::ivec2 size);

    void OnPointerClick(const engine::Pointer&) override;
    void OnPointerEnter(const engine::Pointer&) override { m_isHovered = true; }
    void OnPointerExit(const engine::Pointer&) override { m_isHovered = false; }

protected:
    void OnCreated() override;
    void Update() override;

private:
    // Starts as 0 by 0, which is no size a screen can have.
    glm::ivec2 m_size{0};
    float m_restingAlpha = 0;
    // The enter and exit handlers above only record the state and change nothing on screen, so
    // whatever shows the hover has to read this flag.
    bool m_isHovered = false;
};

/// Lists the sizes that the display offers.
class ResolutionsDialog : public DialogContent {
public:
    static inline engine::Handle<ResolutionsDialog> Instance;

    engine::Template ItemPrefab;
    engine::Handle<GameScrollArea> ResolutionsArea;
    engine::Handle<engine::Text> CurrentResText;

    void InitializeContent() override;

protected:
    void Update() override;

private:
    engine::Vec2 m_shownSize{0};
};
