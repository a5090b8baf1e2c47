/*
 * Sets the number of visible characters each late update from a fraction, rounded down: 0.5 of 7
 * gives 3.
 */
#include "client/ui/widgets/TextReveal.h"

#include "engine/Prelude.h"

ENGINE_COMPONENT(TextReveal, NormCharactersVisible);

void TextReveal::OnStarted() {
    Get<engine::Text>()->MaxVisibleCharacters = 0;
}

void TextReveal::LateUpdate() {
    engine::Text& text = *Get<engine::Text>();
    text.MaxVisibleCharacters = static_cast<int>(NormCharactersVisible * static_cast<float>(text.CharacterCount()));
}
