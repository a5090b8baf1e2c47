/*
 * Leads the player through linking a device, one page at a time. The active page is itself the
 * dialog's state: Update and the back button ask the pages which of them is showing. On the old
 * device the path runs from the platform choice to a code request, and SetCode later fills the
 * page that is already open. On the new device it runs through an optional warning to the code
 * entry, whose text goes to the server.
 */
#include "client/shell/platform/LinkDeviceDialog.h"

#include <cctype>

#include "Logic/messages/AccountMessages.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client/shell/Main.h"
#include "client/shell/ShellUtils.h"
#include "client/shell/Shortcuts.h"
#include "client/shell/audio/SFXManager.h"
#include "client/ui/GameUI.h"
#include "client/ui/UIAssets.h"
#include "client/ui/dialogs/DialogFrame.h"
#include "client_lib/ClientApplication.h"
#include "client_lib/ClientUtils.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(LinkDeviceDialog, FirstPage, PlatformSelectionPage, LinkInfo_IOS, LinkInfo_Android, LinkInfo_Steam,
                 ViewCodePage, EnterCodePage, SamePlatformText, ViewCodeField, SecondsRemaining, EnterCodeInputField,
                 OnBackButtonClicked, OnThisIsOldDeviceClicked, OnThisIsNewDeviceClicked, OnSameDeviceTypeButtonClicked,
                 OnOtherDeviceTypeButtonClicked, OnSubmitCodeClicked);

namespace {
/// Up to here a player has too little to lose to be warned.
constexpr int32_t kLastLevelWithoutWarning = 2;
} // namespace

void GameUI::ShowLinkAnotherDeviceDialog(bool isRestoringAccount) {
    DialogContent::CancelIfOpen(LinkDeviceDialog::Instance);
    auto& body = *engine::Instantiate<LinkDeviceDialog>(UIAssets::LinkDeviceDialogPrefab);
    // OnStarted reads this flag to choose the first page, so it must be set before the dialog
    // starts.
    body.StartsWithCodeEntry = isRestoringAccount;
    CreateDialog(Loc("TID_ACCOUNT_LINK_BTN"), body, isRestoringAccount);
}

void LinkDeviceDialog::OnStarted() {
    Instance = this;
    ShowPage(StartsWithCodeEntry ? EnterCodePage : FirstPage);
    SamePlatformText->SetKey("TID_LINK_DEVICE_TYPE_ANDROID");
}

void LinkDeviceDialog::Update() {
    if (!ViewCodePage->IsActive()) {
        return;
    }
    // The countdown runs only while the code page is showing. The label is hidden one Update after
    // the time runs out, since this line sees the value left by the previous one.
    SecondsRemaining->SetActive(m_secondsRemaining > 0);
    if (m_secondsRemaining > 0) {
        m_secondsRemaining -= engine::Time::UnscaledDelta();
        // The cast drops the fraction, so 59.9 shows as 59, and a small overshoot such as -0.01
        // still shows as 0.
        const auto seconds = static_cast<int32_t>(m_secondsRemaining);
        SecondsRemaining->SetText(ClientUtils::getFormattedTime(seconds, true, false, false));
    }
}

void LinkDeviceDialog::ShowPage(const engine::Node* page) {
    // Every page must be in this list: one left out would stay visible beside the others, and
    // passing it here would hide all the listed ones.
    for (const auto& each : {FirstPage, PlatformSelectionPage, LinkInfo_IOS, LinkInfo_Android, LinkInfo_Steam,
                             ViewCodePage, EnterCodePage}) {
        each->SetActive(each == page);
    }
}

void LinkDeviceDialog::SetCode(const std::string& code, int32_t secondsRemaining) {
    std::string grouped = code;
    // Goes from back to front, because inserting at 4 first would shift the later group.
    // "abcdefghijkl" becomes "abcdefgh ijkl" and then "abcd efgh ijkl". A group start at or past
    // the end is skipped, so eight characters get one blank and none trailing, and an empty code
    // stays empty.
    for (const size_t groupStart : {8u, 4u}) {
        if (groupStart < code.size()) {
            grouped.insert(groupStart, " ");
        }
    }
    ViewCodeField->SetText(grouped);
    m_secondsRemaining = static_cast<float>(secondsRemaining);
}

void LinkDeviceDialog::OnBackButtonClicked() {
    if (FirstPage->IsActive()) {
        Frame->OnCancelled();
    } else if (LinkInfo_IOS->IsActive() || LinkInfo_Android->IsActive() || LinkInfo_Steam->IsActive()) {
        // The platform pages are the only ones two steps deep. From the others, back leads to the
        // first page, even if the dialog began with code entry.
        ShowPage(PlatformSelectionPage);
    } else {
        ShowPage(FirstPage);
    }
}

void LinkDeviceDialog::OnThisIsOldDeviceClicked() {
    Sfx().OnButtonClicked();
    ShowPage(PlatformSelectionPage);
}

void LinkDeviceDialog::OnThisIsNewDeviceClicked() {
    Sfx().OnButtonClicked();
    // A device that restores its account may still be logging in.
    const int32_t level = HasLocalPlayer() ? LogicHumanPlayer::GetOneBasedXPLevel(LocalPlayer().XP) : 1;
    // Without a local player the level is 1, so this branch returns before LocalPlayer() is used
    // below. Level 2 still passes without a warning; level 3 is warned.
    if (level <= kLastLevelWithoutWarning) {
        ShowPage(EnterCodePage);
        return;
    }
    const std::string warning = ShellUtils::ReplaceColorBlock(Loc("TID_LINK_DEVICE_WARNING", LocalPlayer().Name, level),
                                                              Main::Instance->YellowPreset_Light);
    GameUI::Instance->ShowConfirmDialog(warning, Bind([this] { ShowPage(EnterCodePage); }));
}

void LinkDeviceDialog::OnSameDeviceTypeButtonClicked() {
    ShowPage(LinkInfo_Android);
}

void LinkDeviceDialog::OnOtherDeviceTypeButtonClicked() {
    LogicMessageRequestNewLinkCode request;
    request.Platform = ClientApplication::PlatformId;
    SendToServer(std::move(request));
    // Empties the page before it is shown, so that a code from an earlier request is not taken for
    // the new one. Zero seconds also hides the countdown until the next SetCode.
    SetCode({}, 0);
    ShowPage(ViewCodePage);
}

void LinkDeviceDialog::OnSubmitCodeClicked() {
    LogicMessageLinkToDeviceWithCode request;
    // The characters are read as unsigned because std::tolower is undefined for negative values
    // other than EOF. Blanks are dropped, as the code is displayed in groups: "ABCD efgh" is sent
    // as "abcdefgh".
    for (const unsigned char typed : EnterCodeInputField->GetText()) {
        if (typed != ' ') {
            request.Code += static_cast<char>(std::tolower(typed));
        }
    }
    SendToServer(std::move(request));
}
