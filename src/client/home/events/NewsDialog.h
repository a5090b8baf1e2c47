#pragma once

#include "client/ui/dialogs/DialogContent.h"

/// The news, which are written in its template.
class NewsDialog : public DialogContent {
public:
    engine::Handle<engine::Node> DownloadButton;

    void InitializeContent() override;
    void OnClickVKButton();
};
