#pragma once
// One status icon of a character's row: the effect's name and its picture.
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace ramparion {

class EffectOnSelfUI_Item : public engine::Component {
  public:
    // Set by the icon's builder.
    engine::Ref<engine::Image> imgEffect;

    const std::string& EffectName() const { return effectName_; }
    void Init(const std::string& effectName, engine::SpritePtr picture);

  private:
    std::string effectName_;
};

}  // namespace ramparion
