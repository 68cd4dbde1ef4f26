#pragma once
// Content of the popup that shows one resource's detail.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/resources/ResourceDetail.h"

namespace ramparion {

class ResourceDetailPopup : public engine::Component {
  public:
    engine::Ref<ResourceDetail> resourceDetail;

    void InitUI(int32_t resourceId, int64_t amount) {
        if (resourceDetail) resourceDetail->InitUI(resourceId, amount);
    }
};

}  // namespace ramparion
