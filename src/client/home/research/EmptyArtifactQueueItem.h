#pragma once

#include "engine/scene/Component.h"

class GenericInfoPopup;

/// The place of a research reward that is not there, which explains itself when tapped.
class EmptyArtifactQueueItem : public engine::Component {
public:
    int SlotIndex = -1;

    void OnItemClicked();

private:
    engine::Handle<GenericInfoPopup> m_popup;
};
