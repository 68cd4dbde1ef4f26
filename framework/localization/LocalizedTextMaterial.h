#pragma once
// Swaps a text's font material (its outline) per locale.
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedAssetEvent.h"

namespace ramparion {

struct TextFontMaterial {
    engine::Color outlineColor = engine::Color::clear();
    // In the text's units; 0 draws no outline.
    float outlineWidth = 0;
};
struct LocalizedMaterialReference : LocalizedAssetReference<TextFontMaterial> {};
struct UpdateMaterialEvent : engine::Event<const TextFontMaterial&> {};

class LocalizedTextMaterial
    : public LocalizedAssetEvent<TextFontMaterial, LocalizedMaterialReference,
                                 UpdateMaterialEvent> {
  public:
    static LocalizedTextMaterial* Bind(engine::Text* text, LocalizedMaterialReference reference);
};

}  // namespace ramparion
