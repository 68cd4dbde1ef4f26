/*
 * Pairs prefab addresses with static builders that take a parent and return the root of a new node
 * tree. Register hands these pairs to the asset registry, while code that wants a button of its
 * own calls MakeButton directly. That template is defined here in full so that other sources can
 * instantiate it with their button type. The class holds no state.
 */
#pragma once
// Builders of the framework's buttons and their companions, with the addresses they are
// registered under, and the button node the popup builders share.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiNodes.h"

namespace engine {
// A declaration is enough for a reference parameter; the source file includes the full type.
class AssetRegistry;
}

namespace ramparion {

class ButtonPrefabs {
  public:
    // Register uses these constants as keys, so code that instantiates a button should name the
    // constant and not repeat the string.
    static constexpr const char* kKlButton = "KlButton.prefab";
    static constexpr const char* kAnimatedButton = "AnimatedButton.prefab";
    static constexpr const char* kAnimatedScaleButton = "AnimatedScaleButton.prefab";
    static constexpr const char* kBtnShine = "BtnShine.prefab";
    static constexpr const char* kButtonAds = "ButtonAds.prefab";
    static constexpr const char* kButtonClickBackToHome = "ButtonClickBackToHome.prefab";
    static constexpr const char* kButtonClosePopup = "ButtonClosePopup.prefab";
    static constexpr const char* kButtonEnableDisable = "ButtonEnableDisable.prefab";
    static constexpr const char* kButtonWithImage = "ButtonWithImage.prefab";
    static constexpr const char* kButtonWithResource = "ButtonWithResource.prefab";
    static constexpr const char* kButtonWithManyResources = "ButtonWithManyResources.prefab";

    static void Register(engine::AssetRegistry& registry);

    // A coloured button of type T with a caption; `caption` receives the caption's text.
    template <class T>
    static T* MakeButton(const std::string& name, engine::GameObject* parent,
                         engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                         engine::Color color, const std::string& text,
                         engine::Text** caption = nullptr) {
        // T has to be a component with SetTargetGraphic. It is added to the panel's own object,
        // which makes the panel the root of the button.
        auto* image = UiNodes::Panel(name, parent, anchor, position, size, color);
        auto* button = image->gameObject()->template AddComponent<T>();
        button->SetTargetGraphic(image);
        // The text size follows the button's height: 64 gives 28.8, and the close button's 48
        // gives 21.6.
        engine::Text* label = UiNodes::Label("Text", image->gameObject(), text, size.y * 0.45f,
                                             engine::Color::white());
        // The price buttons ask for the label in order to hide it, as a resource frame takes its
        // place.
        if (caption) *caption = label;
        return button;
    }

    // The builders share one signature, which lets Register pass them as plain function pointers.
    static engine::GameObject* BuildKlButton(engine::GameObject* parent);
    static engine::GameObject* BuildAnimatedButton(engine::GameObject* parent);
    static engine::GameObject* BuildAnimatedScaleButton(engine::GameObject* parent);
    static engine::GameObject* BuildBtnShine(engine::GameObject* parent);
    static engine::GameObject* BuildButtonAds(engine::GameObject* parent);
    static engine::GameObject* BuildButtonClickBackToHome(engine::GameObject* parent);
    static engine::GameObject* BuildButtonClosePopup(engine::GameObject* parent);
    static engine::GameObject* BuildButtonEnableDisable(engine::GameObject* parent);
    static engine::GameObject* BuildButtonWithImage(engine::GameObject* parent);
    static engine::GameObject* BuildButtonWithResource(engine::GameObject* parent);
    static engine::GameObject* BuildButtonWithManyResources(engine::GameObject* parent);
};

}  // namespace ramparion
