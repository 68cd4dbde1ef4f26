#pragma once
// Content of the game's own five-star rating popup: a pick lights the stars up to it, reports
// the rating and closes the popup a quarter second later; the close button closes it unrated.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "services/Star.h"

namespace ramparion {

class PopupRateUsUI : public engine::Component {
  public:
    static constexpr const char* kAddress = "Assets/Prefabs/GUI/PopupRateUs/PopupRateUs.prefab";
    static constexpr float kCloseDelaySeconds = 0.25f;

    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnRateUs;
    std::vector<engine::Ref<Star>> stars;
    engine::Event<int32_t> OnRateApp;

    void OnBtnStarClick(int32_t star);
    engine::Routine WaitSecondsToInvoke(float seconds, std::function<void()> action);

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void Start() override;

  private:
    void Close();
    bool wired_ = false;
    bool picked_ = false;
};

}  // namespace ramparion
