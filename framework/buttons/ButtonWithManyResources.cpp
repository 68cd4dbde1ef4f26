/*
 * Shows several prices on one button and forwards the button's clicks to its own event. Both
 * setters store the list and reach the frames through IResourceFrame, but SetResourcesNeed walks
 * the existing frames while SetResourceNeedNDynamicLoad walks the resources.
 */
#include "framework/buttons/ButtonWithManyResources.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/AssetRegistry.h"

namespace ramparion {
namespace {

// Gives null for a null component as well as for one without the interface.
IResourceFrame* FrameOf(engine::Component* component) {
    return dynamic_cast<IResourceFrame*>(component);
}

}  // namespace

void ButtonWithManyResources::Awake() {
    btn = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    if (!btn) return;
    engine::Ref<ButtonWithManyResources> self(this);
    btn->onClick().Add(
        [self] {
            if (self) self->onClick.Invoke();
        },
        this);
}

void ButtonWithManyResources::SetResourcesNeed(std::vector<GameData::Resource> resources) {
    resources_ = std::move(resources);
    // A resource without a frame is ignored. With frames for ids 1 and 2 and resources 1 and 3,
    // frame 1 gets its amount and frame 2 then throws.
    for (const auto& ref : resourceFrames) {
        IResourceFrame* frame = FrameOf(ref.get());
        if (!frame) continue;
        auto it = std::find_if(resources_.begin(), resources_.end(), [frame](const auto& r) {
            return r.ResourceId == frame->ResourceId();
        });
        if (it == resources_.end())
            throw std::runtime_error("Sequence contains no matching element");
        frame->SetAmount(it->Amount);
    }
}

void ButtonWithManyResources::SetResourceNeedNDynamicLoad(
    std::vector<GameData::Resource> resources) {
    resources_ = std::move(resources);
    auto& registry = engine::AssetRegistry::Current();
    for (const auto& resource : resources_) {
        engine::GameObject* copy = registry.Instantiate(prfResourceFrame, wrpResource.get());
        IResourceFrame* frame = nullptr;
        for (engine::Component* c : copy->GetComponents<engine::Component>())
            if ((frame = FrameOf(c))) break;
        if (!frame) {
            // Releases the unusable copy before throwing; frames made earlier in the loop stay.
            registry.ReleaseInstance(copy);
            throw std::runtime_error("The resource frame template has no resource frame");
        }
        // LoadImage takes no argument, so the id has to be set before it.
        frame->SetResourceId(resource.ResourceId);
        frame->LoadImage();
        frame->SetAmount(resource.Amount);
    }
}

void ButtonWithManyResources::SetIsEnableResource(bool value) {
    isEnableResource = value;
    if (wrpResource) wrpResource->SetActive(value);
}

}  // namespace ramparion
