/*
 * Adds a maximum size to the inherited frame; SetMaxSize can change it later without reloading the
 * picture, and the text is optional.
 */
#include "framework/resources/ResourceFrameWithBagSize.h"

#include <string>

namespace ramparion {

void ResourceFrameWithBagSize::Init(int32_t resourceId, int64_t amount, int32_t size) {
    ResourceFrame::Init(resourceId, amount);
    SetMaxSize(size);
}

void ResourceFrameWithBagSize::SetMaxSize(int32_t value) {
    maxSize = value;
    if (textMaxSize) textMaxSize->SetText(std::to_string(value));
}

}  // namespace ramparion
