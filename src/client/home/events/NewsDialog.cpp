#include "client/home/events/NewsDialog.h"

#include "client/shell/settings/WebLinks.h"
#include "engine/platform/System.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(NewsDialog, OnClickVKButton);

void NewsDialog::OnClickVKButton() {
    engine::System::OpenLink(WebLinks::Load().Velkoris);
}
