/*
 * Attaches per-locale font and outline switchers to a text. Both Bind methods add a component,
 * give it the locale-to-asset reference and connect its update event to the text; the base class
 * raises that event at Start and on each locale change.
 */
#include "framework/localization/LocalizedTextFont.h"

#include "engine/core/GameObject.h"
#include "framework/localization/LocalizedTextMaterial.h"

namespace ramparion {

LocalizedTextFont* LocalizedTextFont::Bind(engine::Text* text, LocalizedFontReference reference) {
    // Adds a component without looking for an existing one, unlike LocalizedText::Bind, so bind a
    // text once.
    auto* font = text->gameObject()->AddComponent<LocalizedTextFont>();
    font->AssetReference = std::move(reference);
    engine::Ref<engine::Text> target(text);
    font->OnUpdateAsset.Add([target](const TextFontAsset& asset) {
        if (target) target->SetFont(asset.face);
    });
    return font;
}

LocalizedTextMaterial* LocalizedTextMaterial::Bind(engine::Text* text,
                                                   LocalizedMaterialReference reference) {
    auto* material = text->gameObject()->AddComponent<LocalizedTextMaterial>();
    material->AssetReference = std::move(reference);
    engine::Ref<engine::Text> target(text);
    material->OnUpdateAsset.Add([target](const TextFontMaterial& asset) {
        if (target) target->SetOutline(asset.outlineColor, asset.outlineWidth);
    });
    return material;
}

}  // namespace ramparion
