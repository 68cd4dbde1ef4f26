/*
 * Registers and builds the lucky wheel: a root with the SpinWheel component, a disc carrying the
 * coloured slots, and a pointer. The slots are children of the disc and turn with it, while the
 * pointer hangs on the root and stands still. The component receives its prizes, disc and curves
 * before the root is returned.
 */
#include "framework/wheel/WheelPrefabs.h"

#include <cmath>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UiNodes.h"
#include "framework/wheel/SpinWheel.h"

namespace ramparion {

void WheelPrefabs::Register(engine::AssetRegistry& registry) {
    registry.RegisterPrefab(kSpinWheel, &BuildSpinWheel);
}

engine::GameObject* WheelPrefabs::BuildSpinWheel(engine::GameObject* parent) {
    auto* root = UiNodes::Node("SpinWheel", parent, {0.5f, 0.5f}, {0, 0}, {420, 420})->gameObject();
    auto* wheel = root->AddComponent<SpinWheel>();
    auto* disc =
        UiNodes::Panel("Spin", root, {0.5f, 0.5f}, {0, 0}, {400, 400}, {0.2f, 0.15f, 0.3f, 1});
    disc->SetRaycastTarget(false);
    // Slot i sits i slots round from the top, so stopping at i x anglePerItem shows it under
    // the pointer.
    constexpr float kRadius = 140;
    // 360 / 8 is 45 without remainder, which matches the whole-degree angle SpinWheel derives from
    // the eight prizes added below.
    const float step = 360.0f / kSlotCount;
    for (int i = 0; i < kSlotCount; ++i) {
        // Slots run clockwise from the top: slot 0 is at 90 degrees, or (0, 140), and slot 2 at 0
        // degrees, or (140, 0). Turning the disc by +90 brings slot 2 to the top.
        const float radians = (90.0f - step * static_cast<float>(i)) * 3.14159265f / 180.0f;
        const engine::Color color =
            i % 2 == 0 ? engine::Color{0.95f, 0.75f, 0.2f, 1} : engine::Color{0.3f, 0.6f, 0.9f, 1};
        auto* slot = UiNodes::Panel("Slot" + std::to_string(i), disc->gameObject(), {0.5f, 0.5f},
                                    {kRadius * std::cos(radians), kRadius * std::sin(radians)},
                                    {64, 64}, color);
        slot->SetRaycastTarget(false);
        wheel->prize.push_back(i);
    }
    auto* pointer =
        UiNodes::Panel("Pointer", root, {0.5f, 1}, {0, -4}, {24, 36}, {0.9f, 0.2f, 0.2f, 1});
    pointer->SetRaycastTarget(false);
    wheel->spin = engine::Ref<engine::RectTransform>(disc->rectTransform());
    // Each curve has to run from 0 to 1, because the wheel multiplies its value by the travel;
    // another end value would show as a jump when the final angle is set.
    wheel->animationCurves = {engine::TweenCurve::EaseInOut(0, 0, 1, 1),
                              engine::TweenCurve({{0, 0, 0, 2.5f}, {1, 1, 0, 0}})};
    return root;
}

}  // namespace ramparion
