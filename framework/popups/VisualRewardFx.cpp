/*
 * Sends icon copies from a source point along a two-step tween to a target and counts their
 * arrivals. Init starts one independent sequence per icon, and each sequence ends in
 * OnIconArrived, which disposes of the icon and raises the count. The popup closes when the count
 * equals amountPiece, so amountPiece must not change while icons are in flight.
 */
#include "framework/popups/VisualRewardFx.h"

#include <stdexcept>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "framework/popups/PopupUICtrl.h"

namespace ramparion {

void VisualRewardFx::Init(int32_t resourceId, engine::Vector3 source, engine::Vector3 des) {
    const std::string* address = nullptr;
    switch (resourceId) {
        case 1:
            address = &prfRewardDiamond;
            break;
        case 2:
            address = &prfRewardGold;
            break;
        case 3:
            address = &prfRewardRock;
            break;
        default:
            throw std::invalid_argument("");
    }
    auto& registry = engine::AssetRegistry::Current();
    auto& tweens = engine::TweenManager::Current();
    auto& random = engine::Random::Default();
    engine::Ref<VisualRewardFx> self(this);
    for (int32_t i = 0; i < amountPiece; ++i) {
        engine::GameObject* icon = registry.Instantiate(*address, gameObject());
        engine::Transform& t = icon->transform();
        t.SetPosition(source);
        t.SetRotation(engine::Quaternion::identity());
        icon->SetActive(true);
        // With source.x at 500 the burst point lies between 400 and 600; its z is 0 whatever the
        // source's z.
        const engine::Vector3 burst{random.Range(source.x - kScatter, source.x + kScatter),
                                    random.Range(source.y - kScatter, source.y + kScatter), 0};
        // One icon travels 0.55 to 1.1 seconds in total, so icons can arrive in a different order
        // than they were made.
        const float outSeconds = random.Range(0.3f, 0.6f);
        const float inSeconds = random.Range(0.25f, 0.5f);
        engine::Ref<engine::GameObject> iconRef(icon);
        auto seq = tweens.Sequence();
        seq.Append(tweens.Move(t, burst, outSeconds).SetEase(engine::Ease::OutBack))
            .Append(tweens.Move(t, des, inSeconds).SetEase(engine::Ease::Linear))
            .OnComplete([self, iconRef] {
                if (self && iconRef) self->OnIconArrived(iconRef.get());
            })
            .SetLink(icon);
    }
}

void VisualRewardFx::OnIconArrived(engine::GameObject* icon) {
    // An icon the registry does not take back is destroyed directly.
    if (!engine::AssetRegistry::Current().ReleaseInstance(icon)) engine::Destroy(icon);
    if (++arrived_ != amountPiece) return;
    if (PopupUICtrl* popup = PopupUICtrl::Enclosing(gameObject())) popup->DestroyPopup();
}

}  // namespace ramparion
