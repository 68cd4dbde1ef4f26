/*
 * Writes an indicator's scale and width into its transform, axis by axis, and shows or hides it by
 * switching its game object.
 */
#include "engine/indicators/SpellIndicator.h"

#include "engine/core/GameObject.h"

namespace engine {

void SpellIndicator::ApplyScale() {
    Vector3 s = transform().localScale();
    switch (Scaling()) {
        case ScalingType::None:
            return;
        case ScalingType::LengthAndHeight:
            s.x = Scale;
            s.z = Scale;
            break;
        case ScalingType::LengthOnly:
            s.z = Scale;
            break;
    }
    transform().SetLocalScale(s);
}

void SpellIndicator::ApplyWidth() {
    // With LengthAndHeight, x holds Scale as set by ApplyScale, and writing Width would overwrite
    // it.
    if (Scaling() != ScalingType::LengthOnly) return;
    Vector3 s = transform().localScale();
    s.x = Width;
    transform().SetLocalScale(s);
}

void SpellIndicator::Show() {
    gameObject()->SetActive(true);
    OnShow();
}

void SpellIndicator::Cancel() {
    gameObject()->SetActive(false);
}

}  // namespace engine
