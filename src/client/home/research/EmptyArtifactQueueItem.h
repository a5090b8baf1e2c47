#pragma once

#include "client/ui/popups/InfoPopupToggle.h"
#include "engine/scene/Component.h"

/// The place of a research reward that is not there, which explains itself when tapped.
class EmptyArtifactQueueItem : public engine::Component {
public:
    int SlotIndex = -1;

    void OnItemClicked();

private:
    InfoPopupToggle m_popup;
};
