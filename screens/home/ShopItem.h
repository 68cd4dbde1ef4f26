#pragma once
// One resource amount of a pack: the resource's picture and "x" with the amount, times written as
// compact time text.
#include <cstdint>

#include "data/config/Define/Resource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResourcePicture.h"

namespace ramparion {

class ShopItem : public engine::Component {
  public:
    Define::Resource Resource = Define::Resource::None;
    // The plain number after the "x", for amounts the pack wants read in full.
    bool IgnoreFormat = false;
    engine::Ref<engine::Text> textAmount;
    engine::Ref<engine::Image> imageResource;

    int64_t Amount() const { return amount; }
    void SetAmount(int64_t v);

    static engine::GameObject* Build(engine::GameObject* parent, Define::Resource resource,
                                     engine::Vector2 position);

  protected:
    void Start() override;
    void OnDestroy() override { picture_.Release(); }

  private:
    int64_t amount = 0;
    ResourcePicture picture_;
};

}  // namespace ramparion
