/*
 * Checks that the objects of the area skills can be built from the addresses in the skill table
 * and can be seen on the battlefield. The main test renders the empty field, places the objects,
 * lets time pass and compares pixels at the same world points, first while the meteor and arrows
 * are falling and again after they have landed. Pictures of both moments are saved to help when a
 * comparison fails.
 */
#include "screens/battlefield/AreaSkillPrefabs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattlefieldFixture.h"
#include "battle/bullets/BulletPrefabs.h"
#include "data/config/Define/GameLayer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "screens/battlefield/GroundDisc.h"

namespace ramparion::battlefield_test {
namespace {

using engine::Color;
using engine::Vector3;

class AreaSkillPrefabsTest : public BattlefieldFixture {
  protected:
    AreaSkillPrefabsTest() {
        app.Service<engine::PhysicsWorld>();
        AreaSkillPrefabs::Register(registry(), DatabaseConfigManager::Instance().CharacterSkillSO);
        ground = engine::GameObject::Create("Ground");
        ground->SetLayer(static_cast<int>(Define::GameLayer::Ground));
        // The box is 1 high and centred at y = -0.5, so its top face lies at y = 0, the height at
        // which the arrows should land.
        ground->transform().SetPosition({12.35f, -0.5f, 40});
        ground->AddComponent<engine::BoxCollider>()->SetSize({60, 1, 80});
    }
    engine::AssetRegistry& registry() { return app.Service<engine::AssetRegistry>(); }
    // The address comes from the skill table rather than from a constant, so a row that names an
    // unregistered prefab is noticed.
    static std::string AddressOf(int32_t skillId) {
        return DatabaseConfigManager::Instance().CharacterSkillSO.GetById(skillId).PrfAddress;
    }
    // The skill's object as its cast puts it: at the point, turned, scaled by its radius.
    engine::GameObject* Place(int32_t skillId, Vector3 at, float scale = 1,
                              engine::Quaternion turn = engine::Quaternion::identity()) {
        engine::GameObject* go = registry().Instantiate(AddressOf(skillId));
        go->transform().SetPosition(at);
        go->transform().SetRotation(turn);
        go->transform().SetLocalScale(Vector3::one() * scale);
        return go;
    }
    Color PixelAt(Vector3 world) {
        engine::Vector2 s = ScreenOf(world);
        return target->ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    // A failed ASSERT leaves just this helper, not the calling test, which goes on to its other
    // checks.
    void Save(const std::string& name) {
        std::string path = ::testing::TempDir() + name;
        ASSERT_TRUE(target->SavePng(path));
        RecordProperty(name, path);
    }

    engine::GameObject* ground = nullptr;
};

TEST_F(AreaSkillPrefabsTest, EveryAddressBuildsItsObject) {
    for (int32_t id : {9, 19, 24, 25, 30, 35, 37, 94}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(registry().IsKnown(AddressOf(id)));
        engine::GameObject* go = Place(id, {12, 0, 45});
        ASSERT_NE(go, nullptr);
        EXPECT_TRUE(registry().ReleaseInstance(go));
    }
}

TEST_F(AreaSkillPrefabsTest, TheZonesBallKnifeRocketMeteorAndArrowsAreDrawnOnTheField) {
    const Vector3 ice{10, 0.1f, 40}, lava{14.5f, 0.1f, 40}, quake{10, 0.1f, 48},
        meteor{14.5f, 0, 48}, ball{11, 1.5f, 36}, knife{13.5f, 1, 36}, rocket{12.3f, 3, 38},
        rain{12.3f, 15, 44};
    // The order matters, as the colour checks below use fixed indices: 0 is the ice, 1 the lava
    // and 5 the rocket. The meteor and the arrows are left out because they are still in the air
    // and are checked through their own parts.
    const std::vector<Vector3> spots = {ice, lava, quake, {ball.x, 0.75f, ball.z}, knife, rocket};
    // The bare field is the reference, so this must come before the first Place.
    Render();
    std::vector<Color> before;
    for (Vector3 p : spots) before.push_back(PixelAt(p));

    Place(19, ice, 2);
    Place(35, lava, 2);
    Place(24, quake, 2, engine::Quaternion::Euler(-90, 0, 0));
    engine::GameObject* falling = Place(30, meteor, 2);
    Place(25, ball, 1.5f);
    Place(94, knife, 1.5f);
    Place(37, rocket)->transform().LookAt(rocket + Vector3::forward());
    engine::GameObject* arrows = Place(9, rain, 1, engine::Quaternion::Euler(90, 0, 0));
    auto* ps = arrows->GetComponent<engine::ParticleSystem>();
    // The arrows' spread is set on the emitter's shape, and the object itself keeps a scale of 1.
    ps->shape().radius = 2;
    app.Step();
    // The ground as the battle's rain sees it.
    ps->trigger().AddCollider(ground->GetComponent<engine::BoxCollider>());
    // Short enough to catch the meteor still in the air; the further second below brings it and
    // the first arrows down.
    app.StepSeconds(0.4);
    Render();
    Save("area_skills_falling.png");

    std::vector<Color> after;
    for (Vector3 p : spots) after.push_back(PixelAt(p));
    for (size_t i = 0; i < spots.size(); ++i)
        EXPECT_FALSE(Near(before[i], after[i], 10.0f / 255)) << "nothing drawn at spot " << i;
    EXPECT_GT(after[0].b, after[0].r);  // ice
    EXPECT_GT(after[1].r, after[1].b);  // lava
    EXPECT_GT(after[5].r, after[5].g);  // rocket
    EXPECT_GT(ps->particleCount(), 0u);
    // The meteor's rock on its way down, over its point, and drawn there.
    engine::Transform* rock = nullptr;
    for (engine::Transform* child : falling->transform().children())
        if (child->gameObject()->name() == "Rock") rock = child;
    ASSERT_NE(rock, nullptr);
    EXPECT_GT(rock->position().y, 1.0f);
    // The fall height is in the prefab's own units and the meteor was placed at scale 2, so the
    // rock starts at twice that height.
    EXPECT_LT(rock->position().y, 2 * AreaSkillPrefabs::kMeteorFallHeight);
    Color stone = PixelAt(rock->position());
    EXPECT_GT(stone.r, stone.g);

    app.StepSeconds(1.0);
    Render();
    Save("area_skills_landed.png");
    // Arrows that reached the ground left their impacts; the meteor's scorch lies at its point.
    std::vector<GroundDisc*> discs = app.world().FindAll<GroundDisc>();
    size_t impacts = 0;
    // Other skills may leave ground discs too; the name prefix picks out those of the arrows.
    for (GroundDisc* d : discs)
        impacts += d->gameObject()->name().starts_with("ArrowImpact") ? 1 : 0;
    EXPECT_GT(impacts, 0u);
    Color scorch = PixelAt(meteor);
    EXPECT_GT(scorch.r, scorch.b);
}

}  // namespace
}  // namespace ramparion::battlefield_test
