#include "framework/widgets/StarsUI.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace ramparion {

void StarsUI::SetStar(int value) {
    star = value;
    for (int i = 0; i < totalStar && i < static_cast<int>(gojStars.size()); ++i)
        if (const auto& s = gojStars[static_cast<size_t>(i)]) s->SetIsActive(i < value);
}

void StarsUI::SetTotalStar(int total, bool autoAlpha) {
    if (total > static_cast<int>(gojStars.size()))
        throw std::runtime_error(
            fmt::format("Cannot set total star = {} > {}", total, gojStars.size()));
    totalStar = total;
    StartRoutine(
        ShowStarsRt(engine::Ref<engine::Component>(this), gojStars, totalStar, cg, autoAlpha));
}

engine::Routine StarsUI::ShowStarsRt(engine::Ref<engine::Component> row,
                                     std::vector<engine::Ref<StarUI>> stars, int count,
                                     engine::Ref<engine::CanvasGroup> group, bool hide) {
    if (hide && group) group->SetAlpha(0);
    co_await engine::WaitForEndOfFrame();
    if (!row) co_return;
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->gameObject()->SetActive(static_cast<int>(i) < count);
    if (!stars.empty() && stars.front()) {
        const float width = engine::RectTransform::Of(stars.front()->gameObject())->rect().width;
        engine::RectTransform::Of(row->gameObject())
            ->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                        width * static_cast<float>(count));
    }
    if (hide && group) group->SetAlpha(1);
}

}  // namespace ramparion
