/*
 * Declares a dialog that keeps a pointer to the artifact on show, from which a purchase later
 * takes its price and index.
 */
#pragma once

#include "client/ui/dialogs/DialogContent.h"

namespace engine {
class Text;
}

class LogicArtifactData;
class RenderObjectOverUI;

/// Shows an artifact up close, and sells it.
class ArtifactInfoDialog : public DialogContent {
public:
    engine::Handle<RenderObjectOverUI> ArtifactRenderer;
    engine::Handle<engine::Node> ArtifactPos;
    engine::Handle<engine::Text> ArtifactName;
    engine::Handle<engine::Text> Description;
    engine::Handle<engine::Text> CostDisplay;

    void SetItem(const LogicArtifactData& data);
    void OnBuyClicked();

private:
    // Not owned. Null until SetItem, and the data has to outlive the dialog.
    const LogicArtifactData* m_data = nullptr;
};
