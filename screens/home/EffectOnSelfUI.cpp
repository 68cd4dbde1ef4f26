/*
 * Keeps a centred row of icons for one character. AddEffect instantiates an icon, appends it and
 * shows the row; RemoveEffect destroys the first match and hides the row once it is empty. Both
 * finish in LayOut, so positions follow the list.
 */
#include "screens/home/EffectOnSelfUI.h"

#include "engine/ui/RectTransform.h"

namespace ramparion {

void EffectOnSelfUI::Init(engine::GameObject* character, float offsetY) {
    character_ = character;
    offsetY_ = offsetY;
}

void EffectOnSelfUI::AddEffect(const std::string& effectName, engine::SpritePtr picture) {
    if (!prfEffectItemUI) return;
    engine::GameObject* go = prfEffectItemUI->Instantiate(gameObject());
    auto* item = go->GetComponent<EffectOnSelfUI_Item>();
    // An instance without the item component could never be found again for removal, so it is
    // destroyed at once.
    if (!item) {
        engine::Destroy(go);
        return;
    }
    item->Init(effectName, std::move(picture));
    effectOnSelf_Items.emplace_back(item);
    gameObject()->SetActive(true);
    LayOut();
}

void EffectOnSelfUI::RemoveEffect(const std::string& effectName) {
    for (auto it = effectOnSelf_Items.begin(); it != effectOnSelf_Items.end(); ++it) {
        EffectOnSelfUI_Item* item = it->get();
        if (!item || item->EffectName() != effectName) continue;
        engine::Destroy(item->gameObject());
        effectOnSelf_Items.erase(it);
        if (effectOnSelf_Items.empty()) gameObject()->SetActive(false);
        LayOut();
        // The erase has invalidated the iterator, so the loop must end here. Of two icons with the
        // same name, the second stays.
        return;
    }
}

void EffectOnSelfUI::LayOut() {
    const float n = static_cast<float>(effectOnSelf_Items.size());
    // Centres the icons on the row's origin: three sit at -44, 0 and 44, two at -22 and 22.
    float x = -(n - 1) * kIconSpacing / 2;
    for (const auto& ref : effectOnSelf_Items) {
        if (EffectOnSelfUI_Item* item = ref.get())
            engine::RectTransform::Of(item->gameObject())->SetAnchoredPosition({x, 0});
        x += kIconSpacing;
    }
}

}  // namespace ramparion
