/*
 * Puts the given text into the body's single text field.
 */
#include "client/ui/dialogs/SimpleDialog.h"

#include "engine/Prelude.h"

ENGINE_COMPONENT(SimpleDialog, TextField);

void SimpleDialog::InitSimpleDialog(const std::string& text) {
    TextField->SetText(text);
}
