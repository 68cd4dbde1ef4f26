#include "framework/widgets/StarUI.h"

#include "engine/core/Log.h"

namespace ramparion {

void StarUI::Start() {
    if (!imageActive) engine::Log::Error("imageActive is not bind");
}

void StarUI::SetIsActive(bool value) {
    isActive = value;
    if (imageActive) imageActive->SetActive(value);
}

}  // namespace ramparion
