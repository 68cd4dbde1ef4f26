#pragma once
// Content of "PopupStartAuto.prefab": the remaining auto-battle time with Buy, Start and Cancel.
// The opener fills what Start and Cancel do; Start and Cancel both close the popup.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ramparion {

class PopupStartAuto : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupStartAuto.prefab";

    // Set by the content's builder.
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Button> btnStart;
    engine::Ref<engine::Button> btnCancel;

    engine::Event<> BtnStartClick;
    engine::Event<> BtnCancelClick;

    void SetTextTime();
    void OnBtnBuyClick();
    void OnBtnStartClick();
    void OnBtnCancelClick();

  protected:
    void Start() override;

  private:
    void Close();
    bool wired_ = false;
};

}  // namespace ramparion
