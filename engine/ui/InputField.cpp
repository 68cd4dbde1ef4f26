/*
 * Holds the text of an entry field and decides which single field the keyboard feeds. The focus is
 * one pointer shared by all fields; clicks set it, and TypeText and PressKey act on whatever it
 * points to. Typing and Backspace both build a new string and hand it to SetText, the one place
 * where text is cut, stored, shown and announced.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/PointerEventData.h"

namespace engine {
namespace {

InputField* focused = nullptr;

// Counts the bytes that do not continue a UTF-8 sequence (10xxxxxx), so a two-byte letter counts
// once.
size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The first `limit` code points.
std::string CutTo(const std::string& s, size_t limit) {
    // With a limit of 2 and "abc", n is 2 on reaching 'c', so "ab" is returned. Cutting only in
    // front of a leading byte never splits a character.
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && n++ == limit)
            return s.substr(0, i);
    }
    return s;
}

}  // namespace

void InputField::Start() {
    Refresh();
}

void InputField::OnDisable() {
    // The focus is dropped without raising onEndEdit, unlike DeactivateInputField.
    if (focused == this) focused = nullptr;
    Selectable::OnDisable();
}

void InputField::OnDestroy() {
    if (focused == this) focused = nullptr;
}

void InputField::SetText(std::string value) {
    if (characterLimit > 0 && CodePoints(value) > characterLimit)
        value = CutTo(value, characterLimit);
    // Compared after the cut, so text whose excess was cut back to the present value raises no
    // event.
    if (value == text_) return;
    text_ = std::move(value);
    Refresh();
    onValueChanged_.Invoke(text_);
}

void InputField::Refresh() {
    if (Text* t = textComponent.get()) t->SetText(text_);
    if (Text* p = placeholder.get()) p->gameObject()->SetActive(text_.empty());
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (focused && focused != this) focused->DeactivateInputField();
    focused = this;
}

void InputField::DeactivateInputField() {
    if (focused != this) return;
    // Cleared before the event, so a handler sees the field unfocused and may activate a field
    // itself.
    focused = nullptr;
    onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

InputField* InputField::Focused() {
    return focused;
}

void InputField::TypeText(const std::string& utf8) {
    InputField* field = focused;
    if (!field) return;
    std::string typed;
    // The unsigned cast keeps bytes from 0x80 up, which a signed char would make negative and
    // drop.
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) typed.push_back(c);
    if (typed.empty()) return;
    // A full field takes nothing more rather than losing what the player typed first.
    if (field->characterLimit > 0 && CodePoints(field->text_) >= field->characterLimit) return;
    field->SetText(field->text_ + typed);
}

void InputField::PressKey(Key key) {
    InputField* field = focused;
    if (!field) return;
    switch (key) {
        case Key::Backspace: {
            std::string s = field->text_;
            if (s.empty()) return;
            // Steps back over continuation bytes to the leading one, so the whole last code point
            // goes.
            size_t i = s.size() - 1;
            while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
            s.erase(i);
            field->SetText(std::move(s));
            break;
        }
        case Key::Return:
        case Key::Escape:
            field->DeactivateInputField();
            break;
    }
}

}  // namespace engine
