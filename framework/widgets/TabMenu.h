#pragma once
// Tab headers over one content each: the chosen tab's content is shown, the focus marker sits
// behind its header, and every change (Init included) is announced.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace ramparion {

class TabMenu : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> tabHeaders;
    engine::Ref<engine::RectTransform> focus;
    // One per header, by index.
    std::vector<engine::Ref<engine::GameObject>> tabContents;
    engine::Event<int> OnTabChangedEvent;
    bool DisableChangeTab = false;

    // Hides every content, then shows `index` and announces it, even when it was already the
    // active tab: callers open their first page from that announcement.
    void Init(int index);
    // Choosing the active tab again does nothing.
    void ActiveTab(int index);
    int ActiveIndex() const { return activeIndex; }
    const std::vector<engine::Ref<engine::GameObject>>& TabContents() const { return tabContents; }
    engine::Button* LastButtonHeader() const;

  private:
    void Show(int index);
    engine::GameObject* At(const std::vector<engine::Ref<engine::GameObject>>& list,
                           int index) const;

    int activeIndex = 0;
    engine::Vector3 cacheLocalPosition;
};

}  // namespace ramparion
