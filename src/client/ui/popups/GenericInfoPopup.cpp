/*
 * Closes an info popup once it has drifted too far vertically, and runs the callback of the
 * variant with a button.
 */
#include "client/ui/popups/GenericInfoPopup.h"

#include <cmath>

#include "client/shell/ShellUtils.h"
#include "client/ui/widgets/GameButton.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(GenericInfoPopup, Text);
ENGINE_COMPONENT(PopupWithButton, Button, OnButtonPressed);

void GenericInfoPopup::UpdatePopup() {
    UpdateTransform();
    // The first update only records the top. Later ones compare with it, adding KeepOnScreen's own
    // shift: a top of 100 and a shift of 20 make 120 the next reference.
    const float top = ShellUtils::GetUISpaceRect(*TransformToKeepOnScreen).y;
    if (!m_lastY) {
        m_lastY = top;
    } else if (std::abs(top - *m_lastY) > MaxYMovementToKeepOpen) {
        ClosePopup();
    }
    *m_lastY += KeepOnScreen().y;
}

void PopupWithButton::OnButtonPressed() {
    // The copy keeps the function alive if the call replaces the callback or destroys the popup.
    if (const auto callback = ButtonPressCallback) {
        callback();
    }
}
