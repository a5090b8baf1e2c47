/*
 * Passes the address given in a template's event unchanged to the system.
 */
#include "client/shell/platform/OpenUrl.h"

#include "engine/platform/System.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(OpenUrl, OpenURL);

void OpenUrl::OpenURL(const std::string& url) {
    engine::System::OpenLink(url);
}
