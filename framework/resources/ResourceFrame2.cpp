/*
 * Stores and shows an amount, plain by default; a subclass can ask ShowAmount for the prefixed
 * form.
 */
#include "framework/resources/ResourceFrame2.h"

#include "framework/resources/ResourceAmountText.h"

namespace ramparion {

void ResourceFrame2::SetAmount(int64_t value) {
    ShowAmount(value, false);
}

void ResourceFrame2::ShowAmount(int64_t value, bool prefixed) {
    // Stored before the text check, so Amount is right even without a text.
    amount = value;
    if (!textAmount) return;
    const int32_t id = ResourceId();
    textAmount->SetText(prefixed ? ResourceAmountText::Prefixed(id, value)
                                 : ResourceAmountText::Plain(id, value));
}

void ResourceFrame2::LoadImage() {
    if (imageResource) picture_.Load(*imageResource, ResourceId());
}

}  // namespace ramparion
