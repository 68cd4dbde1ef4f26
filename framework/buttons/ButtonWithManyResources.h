#pragma once
// A button priced in several resources: fixed frames filled by resource id, or one frame made
// per resource from a template; clicks go to onClick.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/buttons/IResourceFrame.h"
#include "state/records/Resource.h"

namespace ramparion {

class ButtonWithManyResources : public engine::Component {
  public:
    // Components that implement IResourceFrame.
    std::vector<engine::Ref<engine::Component>> resourceFrames;
    engine::Ref<engine::GameObject> wrpResource;
    // Address of the frame template; its root carries a component implementing IResourceFrame.
    std::string prfResourceFrame;
    engine::Event<> onClick;

    // Each fixed frame shows the amount of the first resource with its id; throws
    // std::runtime_error when the list has no resource for a frame.
    void SetResourcesNeed(std::vector<GameData::Resource> resources);
    // One new frame under wrpResource per resource, in order.
    void SetResourceNeedNDynamicLoad(std::vector<GameData::Resource> resources);
    const std::vector<GameData::Resource>& Resources() const { return resources_; }
    bool IsEnableResource() const { return isEnableResource; }
    void SetIsEnableResource(bool value);
    engine::Button* Button() const { return btn.get(); }

  protected:
    void Awake() override;

  private:
    engine::Ref<engine::Button> btn;
    std::vector<GameData::Resource> resources_;
    bool isEnableResource = true;
};

}  // namespace ramparion
