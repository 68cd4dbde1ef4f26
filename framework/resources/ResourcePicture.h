#pragma once
// The picture of one resource on one image: loads it from the resource table's address and keeps
// the load handle until it is released or another picture replaces it.
#include <cstdint>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"

namespace engine {
class Image;
}

namespace ramparion {

class ResourcePicture {
  public:
    ResourcePicture() = default;
    ResourcePicture(const ResourcePicture&) = delete;
    ResourcePicture& operator=(const ResourcePicture&) = delete;
    ~ResourcePicture() { Release(); }

    // Releases the previous picture first. An id missing from the resource table throws from
    // the table lookup, with nothing loaded.
    void Load(engine::Image& image, int32_t resourceId);
    void Release();
    bool IsHeld() const { return handle_.IsValid(); }

  private:
    engine::AssetHandle<engine::Sprite> handle_;
};

}  // namespace ramparion
