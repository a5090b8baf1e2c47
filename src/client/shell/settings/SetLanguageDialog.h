#pragma once

#include <string>

#include "client/ui/dialogs/DialogContent.h"
#include "engine/scene/Template.h"

namespace engine {
class Text;
}

/// One language to choose.
class LanguageItem : public engine::Component {
public:
    engine::Handle<engine::Text> DisplayText;
    std::string LanguageCode;

    void OnItemClicked();
};

/// Lists the languages. Choosing another one reloads the game.
class SetLanguageDialog : public DialogContent {
public:
    static inline engine::Handle<SetLanguageDialog> Instance;

    engine::Template ItemPrefab;
    engine::Handle<engine::Node> ItemsContainer;

protected:
    void OnStarted() override;

private:
    void AddLanguage(const std::string& name, const std::string& code);
};
