/*
 * Declares a dialog body whose tick box can decide whether the frame shows its OK button.
 */
#pragma once

#include <functional>
#include <string>

#include "client/ui/dialogs/DialogContent.h"

namespace engine {
class Text;
}

class GameButtonToggle;

/// A question that the player can confirm only after ticking a box.
class ConfirmDialogWithToggle : public DialogContent {
public:
    using SimpleCallback = std::function<void()>;

    engine::Handle<GameButtonToggle> Toggle;
    engine::Handle<engine::Text> ToggleText;
    engine::Handle<engine::Text> TextField;
    // When false, this class leaves the OK button alone.
    bool HideOKButtonWithToggle = true;
    SimpleCallback OnDialogConfirm;
    // Runs when the frame is destroyed, whichever way the dialog was closed.
    SimpleCallback OnDialogDestroyed;
    SimpleCallback OnNoPressed;

    void InitConfirmDialog(const std::string& text, SimpleCallback callback, SimpleCallback cb_NoPressed);
    void OnConfirm();
    void InitializeContent() override { RefreshOKButton(); }
    void OnFrameDestroyed() override;

protected:
    // DialogFrame::OnStarted sets the OK button again after InitializeContent, so the toggle has
    // to be applied afterwards as well.
    void LateUpdate() override { RefreshOKButton(); }

private:
    void RefreshOKButton();
};
