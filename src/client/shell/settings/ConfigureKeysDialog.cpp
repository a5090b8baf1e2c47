/*
 * Shows key bindings as rows and changes a binding when a new key arrives. The dialog creates the
 * rows and hands each its shared binding. A row in edit mode pulses until a key press or a
 * cancellation ends the editing, and both ways refresh the key's text from the binding.
 */
#include "client/shell/settings/ConfigureKeysDialog.h"

#include <algorithm>
#include <cmath>

#include "client/ui/scroll/GameScrollArea.h"
#include "engine/Prelude.h"

ENGINE_COMPONENT(ConfigureKeysItem, Description, KeyText, Pulse);
ENGINE_COMPONENT(ConfigureKeysDialog, ItemPrefab, SeparatorPrefab, Container);

void ConfigureKeysItem::SetBinding(std::shared_ptr<KeyBinding> binding, bool allowModifiers) {
    m_binding = std::move(binding);
    m_allowModifiers = allowModifiers;
    EndEditing();
}

void ConfigureKeysItem::OnKeyBindingPressed(const KeyStroke& e) {
    // Where modifiers are not allowed, those held are dropped and the key still counts: Shift+A is
    // stored as plain A.
    m_binding->Change(e.Key, m_allowModifiers && e.shift, m_allowModifiers && e.alt, m_allowModifiers && e.control);
    EndEditing();
}

void ConfigureKeysItem::OnKeyBindingCancelled() {
    EndEditing();
}

void ConfigureKeysItem::EndEditing() {
    // Reads the text back from the binding, so a cancelled edit shows the old key again. The
    // binding must already be set.
    KeyText->SetText(m_binding->GetDisplayValue());
    IsInEditMode = false;
}

void ConfigureKeysItem::Update() {
    constexpr float kPeakAlpha = 0.25f;
    constexpr float kRadiansPerSecond = 5.5f;
    // Starting from zero makes each edit begin at the peak, as the cosine of 0 is 1.
    m_editSeconds = IsInEditMode ? m_editSeconds + engine::Time::UnscaledDelta() : 0;
    Pulse->SetEnabled(IsInEditMode);
    // The negative half of the wave is cut off, so the glow is dark for half of each cycle of
    // about 1.14 seconds (2π / 5.5). After 0.2 seconds the alpha is 0.25 * cos(1.1), about 0.11.
    Pulse->SetAlpha(std::max(0.0f, kPeakAlpha * std::cos(kRadiansPerSecond * m_editSeconds)));
}

ConfigureKeysItem& ConfigureKeysDialog::AddItem(const std::string& description, std::shared_ptr<KeyBinding> binding,
                                                bool allowModifiers) {
    ConfigureKeysItem& item = *engine::Instantiate<ConfigureKeysItem>(ItemPrefab);
    item.Description->SetText(description);
    item.SetBinding(std::move(binding), allowModifiers);
    Container->AddItem(item.GetNode());
    return item;
}

void ConfigureKeysDialog::AddSeparator() {
    if (SeparatorPrefab) {
        Container->AddItem(*engine::Instantiate(SeparatorPrefab));
    }
}
