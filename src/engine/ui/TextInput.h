#pragma once

#include <string>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/ui/Control.h"

namespace engine {

class Text;

/// A field to type into. A click starts the editing; Return, Escape or a press elsewhere ends it. Control with A
/// selects the whole text, which what is typed or pasted then replaces, and which Control with C or X copies or cuts.
class TextInput : public Control, public ClickHandler, public KeyboardHandler {
public:
    /// Shows the text, and slides to keep the caret in view.
    Handle<Text> Label;
    /// Shown while the field is empty.
    Handle<Node> Placeholder;
    /// In UTF-16 units; 0 for none.
    int CharacterLimit = 0;
    /// Whether the text wraps. It never holds line breaks.
    bool Wrap = false;

    /// After every change that the player makes.
    Signal<> OnChanged;
    /// On Return, after OnEndEdit.
    Signal<> OnSubmit;
    /// Whenever the player ends the editing, in whichever way.
    Signal<> OnEndEdit;

    const std::string& GetText() const { return m_text; }
    /// Cuts the text to the limit, and tells nobody.
    void SetText(std::string_view text);

    bool IsEditing() const { return Input::Focus() == this; }
    void BeginEditing();

    void OnPointerClick(const Pointer& pointer) override;
    void OnKeyPressed(Key key) override;
    void OnTextTyped(std::string_view text) override;
    void OnFocusLost() override;

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void LateUpdate() override;

private:
    void Insert(std::string_view text);
    void Erase(size_t from, size_t to);
    void MoveCaret(size_t byte);
    size_t Before(size_t byte) const;
    size_t After(size_t byte) const;
    void ShowText();
    void ShowCaret();
    void ShowSelection();
    void SelectAll(bool selected);
    /// Whether it took the key, which was pressed together with Control.
    bool OnShortcut(Key key);

    std::string m_text;
    /// In bytes.
    size_t m_caret = 0;
    double m_caretMovedAt = 0;
    Handle<Node> m_caretNode;
    bool m_isAllSelected = false;
    Handle<Node> m_selectionNode;
    /// How far the label has been moved from its place.
    Vec2 m_slide{0};
};

} // namespace engine
