#pragma once

#include <cstdint>

#include "client/ui/dialogs/DialogContent.h"

class GameInputField;

/// Asks for a line to go with a replay, and posts both to the corporation's stream.
class ShareReplayDialog : public DialogContent {
public:
    engine::Handle<GameInputField> Description;
    /// The level id of the match.
    int64_t ReplayID = 0;

    void InitializeContent() override;

private:
    void Share();
};
