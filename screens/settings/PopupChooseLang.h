#pragma once
// Content of "PopupChooseLang.prefab": one button per available locale, in the localisation's
// order, named in its own language. Picking another locale selects it (remembered under
// "selected-locale") and closes the chooser once the change has reached every open text;
// picking the current one does nothing.
#include <cstddef>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/localization/Locale.h"
#include "engine/ui/ScrollRect.h"

namespace ramparion {

class PopupChooseLang : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupChooseLang.prefab";

    // Set by the content's builder; its content holds the locale buttons.
    engine::Ref<engine::ScrollRect> scrollRect;

    std::function<void(const engine::Locale&)> OnChangeLang;

    void OnClickLang(size_t index);
    void OnSelectedLocaleChanged(const engine::Locale& locale);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    bool wired_ = false;
};

}  // namespace ramparion
