/*
 * Shows a gain of gold as floating text: Build makes the node with a placeholder label, then Init
 * fills in the amount and starts the rise that ends with the object's removal.
 */
#include "battle/rewards/GoldCollected.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/ui/UiNodes.h"

namespace ramparion {

namespace {
constexpr engine::Color kGoldColor{1, 0.85f, 0.2f, 1};
constexpr float kFontSize = 28;
}  // namespace

void GoldCollected::Init(int64_t gold) {
    if (engine::Text* text = textGold.get()) text->SetText("+" + std::to_string(gold));
    engine::Transform& t = transform();
    // The callback keeps a Ref instead of this, so if the object is already gone when the rise
    // ends, get() gives null and nothing is destroyed a second time.
    engine::Ref<engine::GameObject> self(gameObject());
    engine::DoLocalMoveY(t, t.localPosition().y + kRise, kRiseSeconds).OnComplete([self] {
        if (engine::GameObject* go = self.get()) engine::Destroy(go);
    });
}

void GoldCollected::SetColor(engine::Color color) {
    if (engine::Text* text = textGold.get()) text->SetColor(color);
}

engine::GameObject* GoldCollected::Build(engine::GameObject* parent) {
    engine::RectTransform* root =
        UiNodes::Node("GoldCollected", parent, {0.5f, 0.5f}, {0, 0}, {160, 40});
    auto* collected = root->gameObject()->AddComponent<GoldCollected>();
    collected->textGold =
        UiNodes::Label("textGold", root->gameObject(), "+0", kFontSize, kGoldColor);
    return root->gameObject();
}

}  // namespace ramparion
