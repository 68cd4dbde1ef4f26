#include "framework/widgets/TabMenu.h"

#include "engine/core/Transform.h"

namespace ramparion {

void TabMenu::Init(int index) {
    DisableChangeTab = false;
    for (const auto& content : tabContents)
        if (content) content->SetActive(false);
    if (focus) cacheLocalPosition = focus->transform().localPosition();
    Show(index);
    engine::Ref<TabMenu> self(this);
    for (int i = 0; i < static_cast<int>(tabHeaders.size()); ++i) {
        engine::GameObject* header = At(tabHeaders, i);
        auto* button = header ? header->GetComponentInChildren<engine::Button>(true) : nullptr;
        if (!button) continue;
        // Init may run again when a screen reopens: one listener per header.
        button->onClick().RemoveAll(this);
        button->onClick().Add(
            [self, i] {
                if (self && !self->DisableChangeTab) self->ActiveTab(i);
            },
            this);
    }
}

void TabMenu::ActiveTab(int index) {
    if (index == activeIndex) return;
    Show(index);
}

void TabMenu::Show(int index) {
    if (engine::GameObject* old = At(tabContents, activeIndex)) old->SetActive(false);
    activeIndex = index;
    if (engine::GameObject* content = At(tabContents, index)) content->SetActive(true);
    if (engine::GameObject* header = At(tabHeaders, index); header && focus) {
        // First child, so the header's own graphics draw over it.
        focus->transform().SetParent(&header->transform(), false);
        focus->transform().SetSiblingIndex(0);
        focus->transform().SetLocalPosition(cacheLocalPosition);
    }
    OnTabChangedEvent.Invoke(index);
}

engine::GameObject* TabMenu::At(const std::vector<engine::Ref<engine::GameObject>>& list,
                                int index) const {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)].get();
}

engine::Button* TabMenu::LastButtonHeader() const {
    if (tabHeaders.empty() || !tabHeaders.back()) return nullptr;
    return tabHeaders.back()->GetComponentInChildren<engine::Button>(true);
}

}  // namespace ramparion
