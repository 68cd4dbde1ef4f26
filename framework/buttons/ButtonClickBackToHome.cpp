/*
 * Hooks the scene load onto the button found on the same object; without one, Start logs an error
 * and adds no listener.
 */
#include "framework/buttons/ButtonClickBackToHome.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace ramparion {

void ButtonClickBackToHome::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("ButtonClickBackToHome needs a button");
        return;
    }
    button->onClick().Add(
        [] { engine::Application::Current().scenes().LoadSceneAsync(kGameSceneIndex).Forget(); },
        this);
}

}  // namespace ramparion
