#pragma once
// Swaps a text's font face per locale: a language with long words can take a condensed face.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedAssetEvent.h"

namespace ramparion {

// A face of the engine's font library; empty for the default face.
struct TextFontAsset {
    std::string face;
};
struct LocalizedFontReference : LocalizedAssetReference<TextFontAsset> {};
struct UpdateFontEvent : engine::Event<const TextFontAsset&> {};

class LocalizedTextFont
    : public LocalizedAssetEvent<TextFontAsset, LocalizedFontReference, UpdateFontEvent> {
  public:
    // Puts the component on the text's object, wired to that text.
    static LocalizedTextFont* Bind(engine::Text* text, LocalizedFontReference reference);
};

}  // namespace ramparion
