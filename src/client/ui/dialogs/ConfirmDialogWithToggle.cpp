/*
 * Fills in the question, runs the confirm callback and ties the frame's OK button to the tick box.
 */
#include "client/ui/dialogs/ConfirmDialogWithToggle.h"

#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/widgets/GameButtonToggle.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ConfirmDialogWithToggle, Toggle, ToggleText, TextField, HideOKButtonWithToggle, OnConfirm);

void ConfirmDialogWithToggle::InitConfirmDialog(const std::string& text, SimpleCallback callback,
                                                SimpleCallback cb_NoPressed) {
    TextField->SetText(text);
    OnDialogConfirm = std::move(callback);
    OnNoPressed = std::move(cb_NoPressed);
}

void ConfirmDialogWithToggle::OnConfirm() {
    // A second press while the dialog slides out must not run the callback again.
    if (Frame->IsClosing()) {
        return;
    }
    if (const SimpleCallback callback = OnDialogConfirm) {
        callback();
    }
    // Closes through the cancel path, so the frame's own OnDialogCancel runs after a confirmation
    // too.
    Frame->OnCancelled();
}

void ConfirmDialogWithToggle::OnFrameDestroyed() {
    // Emptied before the call, so it runs at most once.
    if (const SimpleCallback callback = std::exchange(OnDialogDestroyed, nullptr)) {
        callback();
    }
}

void ConfirmDialogWithToggle::RefreshOKButton() {
    // Frame is null until the body has been put in one.
    if (HideOKButtonWithToggle && Frame) {
        Frame->OKButton->SetActive(Toggle->Checked);
    }
}
