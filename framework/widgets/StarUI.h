#pragma once
// One star of a rating row: lit or dark.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ramparion {

class StarUI : public engine::Component {
  public:
    engine::Ref<engine::GameObject> imageActive;

    bool IsActive() const { return isActive; }
    void SetIsActive(bool value);

  protected:
    void Start() override;

  private:
    bool isActive = false;
};

}  // namespace ramparion
