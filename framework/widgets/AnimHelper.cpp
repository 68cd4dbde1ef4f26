/*
 * Puts an object into a starting state at once and tweens it to its final one; the entrance
 * helpers return their argument so that calls can be chained. The slides take the position they
 * find as the resting place, so they must be called while the object is at rest: in mid-slide they
 * would adopt the intermediate spot. RewardFx returns immediately and leaves one independent
 * sequence running per copy.
 */
#include "framework/widgets/AnimHelper.h"

#include "data/config/Define/Color.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/widgets/UiColor.h"

namespace ramparion {

engine::CanvasGroup& AnimHelper::FadeIn(engine::CanvasGroup& group) {
    group.SetAlpha(0);
    engine::DoFade(group, 1, kDuration);
    return group;
}

engine::Image& AnimHelper::FadeIn(engine::Image& image) {
    // Replaces the whole colour, so a tint the image had is lost and it fades in as plain white.
    image.SetColor(UiColor::Of(Define::Color::WhiteTransparent));
    engine::DoFade(image, 1, kDuration);
    return image;
}

engine::Transform& AnimHelper::SlidingTop2Bot(engine::Transform& transform) {
    const engine::Vector3 p = transform.localPosition();
    // An object resting at y = 50 jumps to 150 and glides back to 50.
    transform.SetLocalPosition({p.x, p.y + kSlideDistance, p.z});
    engine::DoLocalMoveY(transform, p.y, kDuration);
    return transform;
}

engine::Transform& AnimHelper::SlidingLeft2Right(engine::Transform& transform) {
    const engine::Vector3 p = transform.localPosition();
    transform.SetLocalPosition({p.x - kSlideDistance, p.y, p.z});
    engine::DoLocalMoveX(transform, p.x, kDuration);
    return transform;
}

void AnimHelper::RewardFx(const std::string& templateAddress, engine::Transform& from,
                          engine::Transform& destination, engine::GameObject* parent, int amount) {
    auto& registry = engine::AssetRegistry::Current();
    auto& tweens = engine::TweenManager::Current();
    auto& random = engine::Random::Default();
    for (int i = 0; i < amount; ++i) {
        engine::GameObject* copy = registry.Instantiate(templateAddress, parent);
        // The start is set in world space, but the tweens below use the local positions of from
        // and destination. The flight therefore fits only if the copies' parent and the parents of
        // both share one coordinate space.
        copy->transform().SetPosition(from.position());
        copy->transform().SetRotation(engine::Quaternion::identity());
        const engine::Vector3 origin = from.localPosition();
        // From (10, 20) the burst point lies between -140 and 160 in x and between -130 and 170 in
        // y, drawn anew for each copy so that they scatter.
        const engine::Vector3 burst{origin.x + random.Range(-150.0f, 150.0f),
                                    origin.y + random.Range(-150.0f, 150.0f), 0};
        engine::Ref<engine::GameObject> copyRef(copy);
        auto sequence = tweens.Sequence();
        // The two legs last 0.55 to 1.1 seconds together. The destination is read once, here, so a
        // target that moves later is not followed.
        sequence
            .Append(tweens.LocalMove(copy->transform(), burst, random.Range(0.3f, 0.6f))
                        .SetEase(engine::Ease::OutBack))
            .Append(tweens
                        .LocalMove(copy->transform(), destination.localPosition(),
                                   random.Range(0.25f, 0.5f))
                        .SetEase(engine::Ease::Linear))
            .AppendCallback([copyRef] {
                // The copy may already be gone, for example together with its parent, so the
                // callback holds a Ref and checks it.
                if (copyRef) engine::Destroy(copyRef.get());
            });
        sequence.SetLink(from.gameObject());
    }
}

}  // namespace ramparion
