/*
 * Fills a grid with frames made from a template and turns their clicks into selection events. Init
 * gives each frame's click handler its index, OnClick compares that index with currentIndex, and
 * listeners receive the frame.
 */
#include "framework/resources/GridResources.h"

#include <stdexcept>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace ramparion {

void GridResources::Init(const std::vector<GameData::Resource>& resources) {
    auto& registry = engine::AssetRegistry::Current();
    for (const auto& old : resourceFrames)
        if (old) engine::Destroy(old->gameObject());
    resourceFrames.clear();
    currentIndex = 0;

    engine::GameObject* content = gameObject();
    // Without a scroll rect, or one with no content, the frames go directly under this object.
    if (scrollRect && scrollRect->content()) content = scrollRect->content()->gameObject();
    engine::Ref<GridResources> self(this);
    for (const auto& resource : resources) {
        engine::GameObject* copy = registry.Instantiate(prfResourceFrame, content);
        auto* frame = copy->GetComponent<ResourceFrame>();
        if (!frame) {
            registry.ReleaseInstance(copy);
            throw std::runtime_error("The frame template has no ResourceFrame");
        }
        frame->Init(resource.ResourceId, resource.Amount);
        // The size before the append is the new frame's index: 0 for the first, 1 for the second.
        const int index = static_cast<int>(resourceFrames.size());
        frame->OnClickEvent.Add(
            [self, index](int32_t, float) {
                if (self) self->OnClick(index);
            },
            this);
        resourceFrames.emplace_back(frame);
    }
    // Raised directly because currentIndex is already 0, so OnClick(0) would return without an
    // event.
    if (!resourceFrames.empty()) OnSelectEvent.Invoke(resourceFrames.front().get());
}

void GridResources::OnClick(int index) {
    if (index == currentIndex) return;
    if (index < 0 || index >= static_cast<int>(resourceFrames.size())) return;
    currentIndex = index;
    OnSelectEvent.Invoke(resourceFrames[static_cast<size_t>(index)].get());
}

}  // namespace ramparion
