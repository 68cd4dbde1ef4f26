#pragma once
// Moves the focus background of a resource grid to the frame just selected.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/resources/ResourceFrame.h"

namespace ramparion {

class GridResourceFocus : public engine::Component {
  public:
    ResourceFrame* CurrentResourceFrame() const { return currentResourceFrame.get(); }

  protected:
    void Awake() override;

  private:
    void OnSelect(ResourceFrame* frame);

    engine::Ref<ResourceFrame> currentResourceFrame;
};

}  // namespace ramparion
