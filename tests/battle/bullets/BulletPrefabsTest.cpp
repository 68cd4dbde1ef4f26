/*
 * Builds bullets and effects from their registered addresses and checks the parts they are made
 * of. The fixture registers the prefabs in the current asset registry, Bullet() instantiates an
 * address and checks its mover, trigger sphere and head child, and the first test then follows the
 * references a bullet carries to its beam or explosion. The second test moves the ends of a chain
 * beam and reads the line and glows back after a frame.
 */
#include "battle/bullets/BulletPrefabs.h"

#include <gtest/gtest.h>

#include "battle/attack/AttackTestSupport.h"
#include "battle/bullets/EnemyAimedBulletMover.h"
#include "battle/bullets/LightningArrowSerializeData.h"
#include "battle/bullets/PositionAimedBulletMover.h"
#include "battle/bullets/RocketSerializeData.h"
#include "battle/skills/effects/BeamChainCtrl.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/physics/SphereCollider.h"

namespace ramparion::battle_test {
namespace {

class BulletPrefabsTest : public AttackTest {
  protected:
    BulletPrefabsTest() { BulletPrefabs::Register(registry()); }
    engine::AssetRegistry& registry() { return engine::AssetRegistry::Current(); }

    template <class Mover>
    Mover* Bullet(const char* address) {
        engine::GameObject* go = registry().Instantiate(address);
        auto* mover = go->GetComponent<Mover>();
        auto* sphere = go->GetComponent<engine::SphereCollider>();
        EXPECT_NE(mover, nullptr) << address;
        // Mover and sphere are tested before use, so a prefab missing one is reported with its
        // address instead of crashing in these checks.
        EXPECT_TRUE(sphere && sphere->isTrigger()) << address;
        EXPECT_TRUE(mover && mover->head && mover->head->transform().parent() == &go->transform())
            << address << ": a head child to hide after the hit";
        return mover;
    }
};

TEST_F(BulletPrefabsTest, EveryAddressBuildsAFlyingBulletOrItsEffect) {
    Bullet<EnemyAimedBulletMover>(BulletPrefabs::kArrow);

    auto* lightning = Bullet<EnemyAimedBulletMover>(BulletPrefabs::kLightningArrow);
    auto* beamData = lightning->gameObject()->GetComponent<LightningArrowSerializeData>();
    ASSERT_TRUE(beamData && beamData->PrfLightingBeamCtrl);
    // The beam is built through the arrow's own reference, not by address, so an arrow wired to
    // some other prefab fails on the BeamChainCtrl check.
    engine::GameObject* beam = beamData->PrfLightingBeamCtrl->Instantiate();
    auto* link = beam->GetComponent<BeamChainCtrl>();
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->beamLine && link->glowEffectOnStart && link->glowEffectOnEnd);

    auto* rocket = Bullet<PositionAimedBulletMover>(BulletPrefabs::kRocket);
    auto* blast = rocket->gameObject()->GetComponent<RocketSerializeData>();
    ASSERT_TRUE(blast && blast->PrfExplosion);
    EXPECT_GT(rocket->MaxHeightAdded, rocket->MinHeightAdded);

    EXPECT_NE(registry().Instantiate(BulletPrefabs::kLightningBeam), nullptr);
    EXPECT_NE(registry().Instantiate(BulletPrefabs::kExplosion), nullptr);
}

TEST_F(BulletPrefabsTest, ABeamFollowsBothEndsAndCanDropItsEndGlow) {
    auto* beam =
        registry().Instantiate(BulletPrefabs::kLightningBeam)->GetComponent<BeamChainCtrl>();
    engine::GameObject* a = engine::GameObject::Create("A");
    engine::GameObject* b = engine::GameObject::Create("B");
    a->transform().SetPosition({1, 1, 1});
    b->transform().SetPosition({4, 1, 5});
    beam->SetTransformsForChain(&a->transform(), &b->transform());
    // Moved after the chain is set: a beam that had copied the positions would still end at {4, 1,
    // 5}.
    b->transform().SetPosition({6, 1, 5});
    app.Step();
    EXPECT_TRUE(
        engine::Vector3::Approximately(beam->beamLine->lineRenderer->GetPosition(1), {6, 1, 5}));
    EXPECT_TRUE(
        engine::Vector3::Approximately(beam->glowEffectOnEnd->transform().position(), {6, 1, 5}));
    EXPECT_TRUE(beam->glowEffectOnEnd->activeSelf());

    beam->HideGlowEffectOnEnd();
    // The chain was set with A's transform, and the next step has to cope with A being gone. The
    // end glow is off because it was hidden, the start glow because its end no longer exists.
    engine::DestroyImmediate(a);
    app.Step();
    EXPECT_FALSE(beam->glowEffectOnEnd->activeSelf());
    EXPECT_FALSE(beam->glowEffectOnStart->activeSelf()) << "an end that is gone shows no glow";
}

}  // namespace
}  // namespace ramparion::battle_test
