/*
 * Swaps the picture of an image while holding at most one load handle.
 */
#include "framework/resources/ResourcePicture.h"

#include "data/config/DatabaseConfigManager.h"
#include "framework/Helper.h"

namespace ramparion {

void ResourcePicture::Load(engine::Image& image, int32_t resourceId) {
    Release();
    const auto& row = DatabaseConfigManager::Instance().ResourceSO.GetById(resourceId);
    handle_ = Helper::LoadImage(image, row.Image);
}

void ResourcePicture::Release() {
    if (handle_.IsValid()) handle_.Release();
    // Clearing the handle makes a second Release do nothing.
    handle_ = {};
}

}  // namespace ramparion
