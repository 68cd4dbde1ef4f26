#include "framework/widgets/TopTitleUI.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/widgets/AnimButtonHome.h"
#include "framework/widgets/AnimHelper.h"

namespace ramparion {

void TopTitleUI::Start() {
    if (gojPanelTitle && gojPanelTitle->activeSelf()) {
        if (auto* group = gojPanelTitle->GetComponent<engine::CanvasGroup>())
            AnimHelper::FadeIn(*group);
        else if (auto* image = gojPanelTitle->GetComponent<engine::Image>())
            AnimHelper::FadeIn(*image);
        AnimHelper::SlidingLeft2Right(gojPanelTitle->transform());
    }
    if (btnBack && btnBack->gameObject()->activeSelf()) {
        if (auto* image = btnBack->GetComponent<engine::Image>()) AnimHelper::FadeIn(*image);
        AnimHelper::SlidingLeft2Right(btnBack->transform());
    }
    if (btnHome && btnHome->gameObject()->activeSelf()) AnimButtonHome(btnHome.get()).Show();
}

}  // namespace ramparion
