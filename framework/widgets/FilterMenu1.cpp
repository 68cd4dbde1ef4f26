#include "framework/widgets/FilterMenu1.h"

#include "data/config/Define/Color.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/UiColor.h"

namespace ramparion {

void FilterMenu1::Start() {
    DisableChangeTab = false;
    for (int i = 0; i < static_cast<int>(tabHeaders.size()); ++i) Paint(i, i == 0);
    if (focus) cacheLocalPosition = focus->transform().localPosition();
    engine::Ref<FilterMenu1> self(this);
    for (int i = 0; i < static_cast<int>(tabHeaders.size()); ++i) {
        const auto& header = tabHeaders[static_cast<size_t>(i)];
        auto* button = header ? header->GetComponentInChildren<engine::Button>(true) : nullptr;
        if (!button) continue;
        button->onClick().Add(
            [self, i] {
                if (self && !self->DisableChangeTab) self->ActiveTab(i);
            },
            this);
    }
}

void FilterMenu1::Paint(int index, bool active) const {
    engine::GameObject* header = GetTabHeaderByIndex(index);
    if (!header) return;
    const engine::Color color = UiColor::Of(active ? Define::Color::Yelow : Define::Color::Gray);
    if (auto* text = header->GetComponentInChildren<engine::Text>(true))
        text->SetColor(color);
    else if (auto* image = header->GetComponent<engine::Image>())
        image->SetColor(color);
}

void FilterMenu1::ActiveTab(int index) {
    if (index == activeIndex) return;
    Paint(activeIndex, false);
    Paint(index, true);
    activeIndex = index;
    if (engine::GameObject* header = GetTabHeaderByIndex(index); header && focus) {
        focus->transform().SetParent(&header->transform(), false);
        focus->transform().SetLocalPosition(cacheLocalPosition);
    }
    OnActiveItemChangeEvent.Invoke(index);
}

engine::GameObject* FilterMenu1::GetTabHeaderByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(tabHeaders.size())) return nullptr;
    return tabHeaders[static_cast<size_t>(index)].get();
}

engine::Button* FilterMenu1::GetLastButtonHeader() const {
    if (tabHeaders.empty() || !tabHeaders.back()) return nullptr;
    return tabHeaders.back()->GetComponentInChildren<engine::Button>(true);
}

}  // namespace ramparion
