#pragma once
// A one-line text entry: a click gives it the keyboard focus, typed text is appended, Backspace
// takes the last character away and Return ends the edit. The window's keyboard reaches the
// focused field through TypeText/PressKey; tests call them as the window would.
#include <cstddef>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
  public:
    enum class Key { Backspace, Return, Escape };

    // Shows the entered text; `placeholder` shows while it is empty.
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    // At most this many code points are kept (0: no limit).
    size_t characterLimit = 0;

    const std::string& text() const { return text_; }
    // Cut to the limit; raises onValueChanged when it changed.
    void SetText(std::string value);
    bool isFocused() const { return Focused() == this; }
    void ActivateInputField();
    void DeactivateInputField();

    Event<const std::string&>& onValueChanged() { return onValueChanged_; }
    Event<const std::string&>& onEndEdit() { return onEndEdit_; }

    void OnPointerClick(PointerEventData& e) override;

    // The field the keyboard types into, or null.
    static InputField* Focused();
    // UTF-8 text from the keyboard for the focused field; control characters are dropped.
    static void TypeText(const std::string& utf8);
    static void PressKey(Key key);

  protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Refresh();

    std::string text_;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
};

}  // namespace engine
