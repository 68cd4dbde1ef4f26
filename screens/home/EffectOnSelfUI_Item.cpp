/*
 * Stores the effect name that the row later searches by, and shows the picture if an image is set.
 */
#include "screens/home/EffectOnSelfUI_Item.h"

#include <utility>

namespace ramparion {

void EffectOnSelfUI_Item::Init(const std::string& effectName, engine::SpritePtr picture) {
    effectName_ = effectName;
    if (engine::Image* image = imgEffect.get()) image->SetSprite(std::move(picture));
}

}  // namespace ramparion
