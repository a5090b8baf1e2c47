#pragma once

#include "engine/scene/Component.h"

class DialogFrame;

/// The base of every dialog's body. GameUI::CreateDialog puts a frame around it.
class DialogContent : public engine::Component {
public:
    static constexpr float PaddingInAllAvailableScreenSize = 200;

    engine::Handle<DialogFrame> Frame;
    /// As high as the screen allows, instead of as high as the body's node.
    bool FillAllAvailableVerticalScreenSize = false;
    bool ShowOKButton = false;
    bool ShowCancelButton = false;
    bool SkipCloseSound = false;
    bool FullScreenDialog = false;

    /// Closes an open dialog as its close button would; does nothing for null. Suits a body's `Instance`.
    static void CancelIfOpen(DialogContent* body);

    /// When the frame starts, after the opener has set the body up.
    virtual void InitializeContent() {}
    virtual void OnFrameDestroyed() {}
    virtual float GetContentVerticalHeight();
};

/// An empty body of a given height.
class PlaceholderContent : public DialogContent {
public:
    float Height = 0;

    float GetContentVerticalHeight() override { return Height; }
};
