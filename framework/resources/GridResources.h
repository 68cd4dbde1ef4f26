#pragma once
// A scrolling grid of resource frames with one selected at a time.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "framework/resources/ResourceFrame.h"
#include "state/records/Resource.h"

namespace ramparion {

class GridResources : public engine::Component {
  public:
    engine::Ref<engine::ScrollRect> scrollRect;
    // Address of the frame template; its root carries a ResourceFrame.
    std::string prfResourceFrame;
    engine::Event<ResourceFrame*> OnSelectEvent;

    // Replaces the frames with one per resource and selects the first; an empty list makes no
    // frame and selects nothing. Throws std::runtime_error when the template has no frame.
    void Init(const std::vector<GameData::Resource>& resources);
    // Selecting the frame already selected raises nothing.
    void OnClick(int index);

    const std::vector<engine::Ref<ResourceFrame>>& ResourceFrames() const { return resourceFrames; }
    int CurrentIndex() const { return currentIndex; }

  private:
    std::vector<engine::Ref<ResourceFrame>> resourceFrames;
    int currentIndex = 0;
};

}  // namespace ramparion
