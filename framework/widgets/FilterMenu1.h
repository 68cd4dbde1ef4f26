#pragma once
// A row of filter headers with a focus marker under the chosen one; the chosen header is yellow,
// the rest gray.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace ramparion {

class FilterMenu1 : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> tabHeaders;
    engine::Ref<engine::RectTransform> focus;
    engine::Event<int> OnActiveItemChangeEvent;
    bool DisableChangeTab = false;

    // Choosing the active header again does nothing.
    void ActiveTab(int index);
    engine::GameObject* GetTabHeaderByIndex(int index) const;
    engine::Button* GetLastButtonHeader() const;
    int ActiveIndex() const { return activeIndex; }

  protected:
    void Start() override;

  private:
    void Paint(int index, bool active) const;

    int activeIndex = 0;
    engine::Vector3 cacheLocalPosition;
};

}  // namespace ramparion
