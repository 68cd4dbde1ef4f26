/*
 * Writes a message into the panel's text, if one is wired.
 */
#include "framework/tutorial/TutorialUIMask2.h"

#include "engine/ui/Text.h"

namespace ramparion {

void TutorialUIMask2::SetMessage(const std::string& text) {
    if (engine::Text* t = textMessage.get()) t->SetText(text);
}

}  // namespace ramparion
