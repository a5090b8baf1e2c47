/*
 * Opens an address from the web links, and hides the download button when that same address is
 * empty.
 */
#include "client/home/events/NewsDialog.h"

#include "client/shell/settings/WebLinks.h"
#include "engine/Prelude.h"
#include "engine/platform/System.h"

ENGINE_COMPONENT(NewsDialog, DownloadButton, OnClickVKButton);

void NewsDialog::InitializeContent() {
    DownloadButton->SetActive(!WebLinks::Load().Velkoris.empty());
}

void NewsDialog::OnClickVKButton() {
    engine::System::OpenLink(WebLinks::Load().Velkoris);
}
