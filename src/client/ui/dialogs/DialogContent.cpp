/*
 * Supplies what the dialog bodies share: closing through the frame, and the height that the frame
 * fits itself to.
 */
#include "client/ui/dialogs/DialogContent.h"

#include "client/ui/GameUI.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(DialogContent, FillAllAvailableVerticalScreenSize, ShowOKButton, ShowCancelButton, SkipCloseSound,
                 FullScreenDialog);
ENGINE_COMPONENT(PlaceholderContent, Height);

void DialogContent::CancelIfOpen(DialogContent* body) {
    // A body without a frame is not open as a dialog, so it is left alone.
    if (body && body->Frame) {
        body->Frame->OnCancelled();
    }
}

float DialogContent::GetContentVerticalHeight() {
    if (FillAllAvailableVerticalScreenSize) {
        // The padding counts at top and bottom: a reference height of 1920 gives 1520.
        return static_cast<float>(GameUI::UIReferenceHeight) - 2 * PaddingInAllAvailableScreenSize;
    }
    return GetNode().Height();
}
