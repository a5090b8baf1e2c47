/*
 * Declares the dialog that lists key bindings and the row that edits one of them. Rows are made
 * through AddItem, which gives them their binding; until then a row has none and cannot take a
 * key.
 */
#pragma once

#include <memory>
#include <string>

#include "client/shell/settings/KeyBinding.h"
#include "client/ui/dialogs/DialogContent.h"
#include "engine/scene/Template.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class GameScrollArea;

/// An action and its key. It pulses while it waits for a new key.
class ConfigureKeysItem : public engine::Component {
public:
    engine::Handle<engine::Text> Description;
    engine::Handle<engine::Text> KeyText;
    engine::Handle<engine::Image> Pulse;
    // The row itself only clears this; setting it starts the pulse.
    bool IsInEditMode = false;

    void SetBinding(std::shared_ptr<KeyBinding> binding, bool allowModifiers);
    void OnKeyBindingPressed(const KeyStroke& e);
    void OnKeyBindingCancelled();

protected:
    void Update() override;

private:
    void EndEditing();

    // Shared, not copied: a new key is written into this very object, so other holders see it
    // without being told.
    std::shared_ptr<KeyBinding> m_binding;
    bool m_allowModifiers = false;
    float m_editSeconds = 0;
};

/// Lists the keys that actions are bound to.
class ConfigureKeysDialog : public DialogContent {
public:
    static inline engine::Handle<ConfigureKeysDialog> Instance;

    engine::Template ItemPrefab;
    // Optional: without it, AddSeparator adds nothing.
    engine::Template SeparatorPrefab;
    engine::Handle<GameScrollArea> Container;

    ConfigureKeysItem& AddItem(const std::string& description, std::shared_ptr<KeyBinding> binding,
                               bool allowModifiers);
    void AddSeparator();

protected:
    // Registers the dialog on creation, replacing any earlier one as Instance.
    void OnCreated() override { Instance = this; }
};
