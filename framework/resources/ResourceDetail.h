#pragma once
// A resource's localised name and description above its frame.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/resources/IReleaseAsset.h"
#include "framework/resources/ResourceFrame.h"

namespace ramparion {

class ResourceDetail : public engine::Component, public IReleaseAsset {
  public:
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textDesc;
    engine::Ref<ResourceFrame> resourceFrame;

    // An id missing from the resource table throws from the table lookup.
    void InitUI(int32_t resourceId, int64_t amount);
    int32_t ResourceId() const { return resourceFrame ? resourceFrame->ResourceId() : 0; }
    int64_t Amount() const { return resourceFrame ? resourceFrame->Amount() : 0; }
    void ReleaseAsset() override;

  protected:
    void OnDestroy() override { ReleaseAsset(); }
};

}  // namespace ramparion
