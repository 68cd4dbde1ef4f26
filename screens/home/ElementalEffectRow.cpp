/*
 * Shows one boost as a count and a description, both in the same colour, bright or grey. Build
 * creates the two labels, and Init fills them with values its caller has already worked out, so
 * the row itself knows nothing of the boost table or the placed characters.
 */
#include "screens/home/ElementalEffectRow.h"

#include "data/config/Define/Color.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UiNodes.h"
#include "framework/widgets/UiColor.h"

namespace ramparion {

void ElementalEffectRow::Init(int32_t numOfEntity, const std::string& desc, bool isUnlock,
                              bool hideEntityCount) {
    numOfEntity_ = numOfEntity;
    const engine::Color colour = isUnlock ? kUnlocked : kLocked;
    if (engine::Text* count = txtEntityCount.get()) {
        count->SetText(std::to_string(numOfEntity));
        // A hidden count is still set and only drawn in a transparent colour, so the description
        // keeps its column and lines up with the row above.
        count->SetColor(hideEntityCount ? UiColor::Of(Define::Color::WhiteTransparent) : colour);
    }
    if (engine::Text* text = txtDesc.get()) {
        text->SetText(desc);
        text->SetColor(colour);
    }
}

engine::GameObject* ElementalEffectRow::Build(engine::GameObject* parent) {
    // The height of 52 repeats ElementalDetails::kRowHeight, which spaces the rows; change both
    // together, or rows overlap or drift apart.
    auto* root =
        UiNodes::Node("ElementalEffectRow", parent, {0.5f, 1}, {0, 0}, {600, 52})->gameObject();
    auto* row = root->AddComponent<ElementalEffectRow>();
    auto* count = UiNodes::Node("TxtEntityCount", root, {0, 0.5f}, {40, 0}, {70, 52});
    row->txtEntityCount =
        engine::Ref<engine::Text>(UiNodes::Label("Text", count->gameObject(), "", 32, kUnlocked));
    auto* desc = UiNodes::Node("TxtDesc", root, {0, 0.5f}, {340, 0}, {500, 52});
    row->txtDesc = engine::Ref<engine::Text>(UiNodes::Label(
        "Text", desc->gameObject(), "", 26, kUnlocked, engine::TextAnchor::MiddleLeft));
    return root;
}

}  // namespace ramparion
