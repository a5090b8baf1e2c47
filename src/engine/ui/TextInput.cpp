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
constexpr double kBlinkSeconds = 1;

bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

/// What a byte of UTF-8 adds to a length in UTF-16 units: a character of four bytes takes two.
int UnitsStartedBy(char byte) {
    return static_cast<unsigned char>(byte) >= 0xF0 ? 2 : StartsCharacter(byte);
}

bool IsControl(char byte) {
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

} // namespace

ENGINE_COMPONENT(TextInput, Label, Placeholder, CharacterLimit, Wrap, OnChanged, OnSubmit, OnEndEdit, BeginEditing);

void TextInput::OnCreated() {
    GetNode().GetOrAdd<Mask>();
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

void TextInput::SetText(std::string_view text) {
    const std::string copy(text); // It may be a view of our own text.
    m_text.clear();
    m_caret = 0;
    Insert(copy);
}

void TextInput::BeginEditing() {
    Input::SetFocus(this);
    MoveCaret(m_text.size());
}

void TextInput::OnPointerClick(const Pointer& pointer) {
    if (Accepts(pointer)) {
        BeginEditing();
        const Node& label = Label->GetNode();
        MoveCaret(Label->Arranged().ByteAt(label.WorldToLocal(pointer.Position) - label.LocalRect().Position()));
    }
}

void TextInput::OnKeyPressed(Key key) {
    switch (key) {
        case Key::Left: return MoveCaret(Before(m_caret));
        case Key::Right: return MoveCaret(After(m_caret));
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(m_text.size());
        case Key::Backspace: return Erase(Before(m_caret), m_caret);
        case Key::Delete: return Erase(m_caret, After(m_caret));
        case Key::Escape: return Input::SetFocus(nullptr);
        case Key::Return: Input::SetFocus(nullptr); return OnSubmit.Invoke();
        case Key::V:
            if (Input::IsKeyHeld(Key::Control)) {
                OnTextTyped(System::ClipboardText());
            }
            return;
        default: return;
    }
}

void TextInput::OnTextTyped(std::string_view text) {
    const size_t sizeBefore = m_text.size();
    Insert(text);
    if (m_text.size() != sizeBefore) {
        OnChanged.Invoke();
    }
}

void TextInput::OnFocusLost() {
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
        if (length > CharacterLimit && CharacterLimit > 0) {
            break;
        }
        accepted += IsControl(byte) ? ' ' : byte;
    }
    m_text.insert(m_caret, accepted);
    MoveCaret(m_caret + accepted.size());
    ShowText();
}

void TextInput::Erase(size_t from, size_t to) {
    if (from < to) {
        m_text.erase(from, to - from);
        MoveCaret(from);
        ShowText();
        OnChanged.Invoke();
    }
}

void TextInput::MoveCaret(size_t byte) {
    m_caret = std::min(byte, m_text.size());
    m_caretMovedAt = Time::UnscaledNow();
}

size_t TextInput::Before(size_t byte) const {
    while (byte > 0 && !StartsCharacter(m_text[--byte])) {
    }
    return byte;
}

size_t TextInput::After(size_t byte) const {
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
        slide = glm::min(glm::max(slide, -caret.Min()), label.Size() - caret.Max());
        slide[Wrap ? 0 : 1] = 0;
    }
    label.SetAnchoredPosition(label.AnchoredPosition() + slide - m_slide);
    m_slide = slide;
    ShowCaret();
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
    const bool isLit = std::fmod(Time::UnscaledNow() - m_caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    m_caretNode->SetActive(IsEditing() && isLit);
}

} // namespace engine
