#pragma once
// Marks a button that offers a rewarded ad: shows its ad icon.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ramparion {

class ButtonAds : public engine::Component {
  public:
    engine::Ref<engine::GameObject> imageAd;

  protected:
    void Awake() override {
        if (imageAd) imageAd->SetActive(true);
    }
    void Start() override {
        if (imageAd) imageAd->SetActive(true);
    }
};

}  // namespace ramparion
