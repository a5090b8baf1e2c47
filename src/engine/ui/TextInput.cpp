/*
 * Edits a line or a wrapped paragraph held in m_text, with the caret as a byte offset into it, and
 * copies the text to Label after a change. Typing, pasting and SetText go through Insert, and the
 * deleting keys through Erase. A selection covers the whole text or nothing. LateUpdate slides the
 * label to keep the caret in view, then updates the caret and highlight, which are children of the
 * label and slide with it. Label must be set.
 */
#include "engine/ui/TextInput.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include "engine/platform/System.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 3;
/// Of the text's colour, so that the text still reads through it.
constexpr float kSelectionOpacity = 0.3f;
constexpr double kBlinkSeconds = 1;

bool StartsCharacter(char byte) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

/// What a byte of UTF-8 adds to a length in UTF-16 units: a character of four bytes takes two.
int UnitsStartedBy(char byte) {
    // Following bytes add 0, so a character is counted in full at its first byte.
    return static_cast<unsigned char>(byte) >= 0xF0 ? 2 : StartsCharacter(byte);
}

bool IsControl(char byte) {
    // The cast matters: where char is signed, the bytes of non-ASCII characters are negative and
    // would pass for control characters.
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

} // namespace

ENGINE_COMPONENT(TextInput, Label, Placeholder, CharacterLimit, Wrap, OnChanged, OnSubmit, OnEndEdit, BeginEditing);

void TextInput::OnCreated() {
    GetNode().GetOrAdd<Mask>();
    // Tags stay visible as typed, so the label's byte offsets match those in m_text.
    Label->RichText = false;
    Label->Wrap = Wrap;
    Label->MinFontSize = 0;
    SetText(Label->Value);
}

void TextInput::OnDisabled() {
    if (IsEditing()) {
        Input::SetFocus(nullptr);
    }
}

// Does not invoke OnChanged, which is left to edits by the user. The character limit still
// applies.
void TextInput::SetText(std::string_view text) {
    const std::string copy(text); // It may be a view of our own text.
    m_text.clear();
    m_caret = 0;
    m_isAllSelected = false;
    Insert(copy);
}

void TextInput::BeginEditing() {
    Input::SetFocus(this);
    MoveCaret(m_text.size());
}

void TextInput::OnPointerClick(const Pointer& pointer) {
    if (Accepts(pointer)) {
        BeginEditing();
        SelectAll(false);
        const Node& label = Label->GetNode();
        // ByteAt expects a point measured from the label's lower left corner, hence the
        // subtraction.
        MoveCaret(Label->Arranged().ByteAt(label.WorldToLocal(pointer.Position) - label.LocalRect().Position()));
    }
}

void TextInput::OnKeyPressed(Key key) {
    if (Input::IsKeyHeld(Key::Control) && OnShortcut(key)) {
        return;
    }
    // The keys handled below end the selection, and the default case restores it for the others.
    const bool wasAllSelected = std::exchange(m_isAllSelected, false);
    switch (key) {
        case Key::Left: return MoveCaret(wasAllSelected ? 0 : Before(m_caret));
        case Key::Right: return MoveCaret(wasAllSelected ? m_text.size() : After(m_caret));
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(m_text.size());
        case Key::Backspace: return wasAllSelected ? Erase(0, m_text.size()) : Erase(Before(m_caret), m_caret);
        case Key::Delete: return wasAllSelected ? Erase(0, m_text.size()) : Erase(m_caret, After(m_caret));
        case Key::Escape: return Input::SetFocus(nullptr);
        // Focus is given up first, so a listener that focuses another field keeps it there.
        case Key::Return: Input::SetFocus(nullptr); return OnSubmit.Invoke();
        default: m_isAllSelected = wasAllSelected; return;
    }
}

bool TextInput::OnShortcut(Key key) {
    switch (key) {
        case Key::A: SelectAll(!m_text.empty()); return true;
        case Key::C:
        case Key::X:
            // Without a selection the shortcut is still used up, and the clipboard keeps its
            // content.
            if (m_isAllSelected) {
                System::SetClipboardText(m_text);
            }
            if (m_isAllSelected && key == Key::X) {
                // Cleared before Erase, whose OnChanged listeners should not find an empty text
                // selected.
                m_isAllSelected = false;
                Erase(0, m_text.size());
            }
            return true;
        case Key::V: OnTextTyped(System::ClipboardText()); return true;
        default: return false;
    }
}

void TextInput::OnTextTyped(std::string_view text) {
    const std::string before = m_text;
    // The selected text goes before the insertion, so it does not count towards the character
    // limit.
    if (std::exchange(m_isAllSelected, false)) {
        m_text.clear();
        m_caret = 0;
    }
    Insert(text);
    // Text that was refused, or that replaces a selection with the same words, is not reported.
    if (m_text != before) {
        OnChanged.Invoke();
    }
}

void TextInput::SelectAll(bool selected) {
    m_isAllSelected = selected;
    MoveCaret(m_text.size());
}

void TextInput::OnFocusLost() {
    m_isAllSelected = false;
    // A field that is hidden or destroyed must not hand in what was left in it.
    if (IsActiveAndEnabled() && !GetNode().IsDoomed()) {
        OnEndEdit.Invoke();
    }
}

void TextInput::Insert(std::string_view text) {
    std::string accepted;
    int length = std::transform_reduce(m_text.begin(), m_text.end(), 0, std::plus(), UnitsStartedBy);
    for (const char byte : text) {
        length += UnitsStartedBy(byte);
        // A character exceeds the limit at its first byte, so none is cut in half: at length 4 of
        // 5, one that takes two units is left out whole. A limit of 0 or less means none.
        if (length > CharacterLimit && CharacterLimit > 0) {
            break;
        }
        accepted += IsControl(byte) ? ' ' : byte;
    }
    m_text.insert(m_caret, accepted);
    // MoveCaret clamps to the length of m_text, so the insertion has to come first.
    MoveCaret(m_caret + accepted.size());
    ShowText();
}

void TextInput::Erase(size_t from, size_t to) {
    // Backspace at the start and Delete at the end arrive as empty ranges, and report no change.
    if (from < to) {
        m_text.erase(from, to - from);
        MoveCaret(from);
        ShowText();
        OnChanged.Invoke();
    }
}

void TextInput::MoveCaret(size_t byte) {
    m_caret = std::min(byte, m_text.size());
    // Restarts the blinking, so the caret is visible right after it moves.
    m_caretMovedAt = Time::UnscaledNow();
}

size_t TextInput::Before(size_t byte) const {
    // Steps back over following bytes: from offset 3 in "aé", byte 2 is skipped and the result is
    // 1. Offset 0 stays 0.
    while (byte > 0 && !StartsCharacter(m_text[--byte])) {
    }
    return byte;
}

size_t TextInput::After(size_t byte) const {
    // At the end this reads the terminating zero of the string, which counts as a start and ends
    // the loop.
    while (byte < m_text.size() && !StartsCharacter(m_text[++byte])) {
    }
    return byte;
}

void TextInput::ShowText() {
    Label->SetText(m_text);
    if (Placeholder) {
        Placeholder->SetActive(m_text.empty());
    }
}

void TextInput::LateUpdate() {
    Node& label = Label->GetNode();
    Vec2 slide{0};
    if (IsEditing()) {
        const Rect caret = Label->Arranged().CaretAt(m_caret);
        // The smallest shift that brings the caret inside: in a label 200 wide, a caret ending at
        // 253 gives -53, and one starting at -20 gives 20.
        slide = glm::min(glm::max(slide, -caret.Min()), label.Size() - caret.Max());
        // Wrapped text slides only up and down, a single line only sideways.
        slide[Wrap ? 0 : 1] = 0;
    }
    // Taking off the previous slide keeps it from adding up, and preserves a position that other
    // code has given the label.
    label.SetAnchoredPosition(label.AnchoredPosition() + slide - m_slide);
    m_slide = slide;
    ShowCaret();
    ShowSelection();
}

void TextInput::ShowSelection() {
    const bool isShown = IsEditing() && m_isAllSelected;
    if (!m_selectionNode && !isShown) {
        return;
    }
    if (!m_selectionNode) {
        m_selectionNode = Node::Create("selection", &Label->GetNode());
        // Anchored at the lower left corner, from which the arranged text is measured.
        m_selectionNode->SetAnchor({0, 0});
        Image& highlight = m_selectionNode->Add<Image>();
        highlight.Color = Label->Color;
        highlight.Color.a *= kSelectionOpacity;
    }
    const Rect covered = Label->Arranged().Bounds();
    m_selectionNode->SetSize(covered.Size());
    m_selectionNode->SetAnchoredPosition(covered.Center());
    m_selectionNode->SetActive(isShown);
}

void TextInput::ShowCaret() {
    if (!m_caretNode && !IsEditing()) {
        return;
    }
    if (!m_caretNode) {
        m_caretNode = Node::Create("caret", &Label->GetNode());
        m_caretNode->SetAnchor({0, 0});
        m_caretNode->Add<Image>().Color = Label->Color;
    }
    const Rect caret = Label->Arranged().CaretAt(m_caret);
    m_caretNode->SetSize({kCaretWidth, caret.height});
    m_caretNode->SetAnchoredPosition(caret.Center());
    // Lit in the first half of each period: 1.3 seconds after a move the remainder is 0.3, so it
    // shows.
    const bool isLit = std::fmod(Time::UnscaledNow() - m_caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    m_caretNode->SetActive(IsEditing() && isLit);
}

} // namespace engine
