#pragma once
// A price button: shows its price in a resource frame and forwards its clicks to onClick.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/buttons/IResourceFrame.h"

namespace ramparion {

class ButtonWithResource : public engine::Component {
  public:
    // A component that implements IResourceFrame.
    engine::Ref<engine::Component> resourceFrame3;
    engine::Event<> onClick;

    void SetAmount(int64_t amount);
    int64_t Amount() const { return amount_; }
    bool IsEnableResource() const { return isEnableResource; }
    void SetIsEnableResource(bool value);
    engine::Button* Button() const { return btn.get(); }

  protected:
    void Awake() override;

  private:
    IResourceFrame* Frame() const;

    engine::Ref<engine::Button> btn;
    int64_t amount_ = 0;
    bool isEnableResource = true;
};

}  // namespace ramparion
