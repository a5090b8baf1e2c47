/*
 * Fills the dialog with a length-limited default description and, once the frame reports
 * confirmation, sends the edited text with the replay's id to the server.
 */
#include "client/home/corporation/chat/ShareReplayDialog.h"

#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/ChatMessages.h"
#include "client/shell/Shortcuts.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client/ui/widgets/GameInputField.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ShareReplayDialog, Description);

void ShareReplayDialog::InitializeContent() {
    Description->SetCharacterLimit(Tables().Globals.MaxAllianceMessageLength);
    Description->SetText(Loc("TID_SHARE_REPLAY_DEFAULT_DESCR"));
    Frame->OnDialogConfirm = Bind(&ShareReplayDialog::Share);
}

void ShareReplayDialog::Share() {
    LogicMessageShareReplay request;
    // ReplayID is read at confirmation, so whoever opens the dialog must set it before then.
    request.SSID = ReplayID;
    request.ShareMsg = Description->GetText();
    SendToServer(std::move(request));
}
