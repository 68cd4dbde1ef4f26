/*
 * Turns a click on the n-th button into the selection of the n-th locale. The popup does not close
 * on the click itself: it waits for the locale change to be raised, passes it on through
 * OnChangeLang and then closes.
 */
#include "screens/settings/PopupChooseLang.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/popups/PopupUICtrl.h"

namespace ramparion {

void PopupChooseLang::Start() {
    if (wired_) return;
    wired_ = true;
    engine::ScrollRect* scroll = scrollRect.get();
    engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) return;
    const engine::Transform& list = content->gameObject()->transform();
    // Child i stands for locale i, so the children must follow the order of availableLocales. A
    // child without a Button is skipped but still uses up its index.
    for (size_t i = 0; i < list.childCount(); ++i)
        if (auto* button = list.GetChild(i)->gameObject()->GetComponent<engine::Button>())
            button->onClick().Add([this, i] { OnClickLang(i); }, this);
}

void PopupChooseLang::OnClickLang(size_t index) {
    engine::Localization& localization = engine::Localization::Current();
    const auto& locales = localization.availableLocales();
    if (index >= locales.size() || index == localization.selectedIndex()) return;
    // Removing first keeps a single registration after repeated clicks, and adding before
    // SelectLocale lets the handler hear the change.
    localization.selectedLocaleChanged().RemoveAll(this);
    localization.selectedLocaleChanged().Add(
        [this](const engine::Locale& locale) { OnSelectedLocaleChanged(locale); }, this);
    // Stores the code under "selected-locale" and raises the change.
    localization.SelectLocale(locales[index]);
}

void PopupChooseLang::OnSelectedLocaleChanged(const engine::Locale& locale) {
    if (OnChangeLang) OnChangeLang(locale);
    if (PopupUICtrl* popup = PopupUICtrl::Enclosing(gameObject())) popup->DestroyPopup();
}

void PopupChooseLang::OnDestroy() {
    if (engine::Application::HasCurrent())
        engine::Localization::Current().selectedLocaleChanged().RemoveAll(this);
}

}  // namespace ramparion
