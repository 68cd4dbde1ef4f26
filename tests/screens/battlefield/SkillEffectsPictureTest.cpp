// The strike effects and the lightning beam as the battlefield draws them.
#include <gtest/gtest.h>

#include "battle/bullets/BulletPrefabs.h"
#include "battle/skills/effects/BeamChainCtrl.h"
#include "battle/skills/strikes/StrikePrefabs.h"
#include "screens/battlefield/BattlefieldFixture.h"

namespace ramparion::battlefield_test {
namespace {

// Places strike effects and a lightning beam at fixed world points, steps the app three frames,
// renders once and compares pixels of the target with the colours the prefabs declare. World
// points go through the fixture's projection, so the checks are written in the same coordinates as
// the placement. Solid shapes are read at one pixel, rings through a small window around a point
// on their edge. Everything has to be placed before the frames are stepped, and rendered before a
// pixel is read.
class SkillEffectsPictureTest : public BattlefieldFixture {
  protected:
    // The projected point is cut down to a whole pixel, not rounded.
    engine::Color At(engine::Vector3 world) {
        engine::Vector2 s = ScreenOf(world);
        return target->ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    // A ring drawn as line segments may leave its joints a pixel thin: any pixel within two of
    // the projected point counts.
    bool ShowsAround(engine::Vector3 world, engine::Color color) {
        // Reads up to 25 pixels, a 5 by 5 window, and stops at the first match.
        engine::Vector2 s = ScreenOf(world);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (Near(target->ReadPixel(static_cast<int>(s.x) + dx, static_cast<int>(s.y) + dy),
                         color))
                    return true;
        return false;
    }
    // The scale is the same on all three axes and doubles as the ring's radius in the checks
    // below: a punch at x 11 with scale 2.5 is looked for at 11 - 2.5 = 8.5.
    static engine::GameObject* LaidFlat(engine::GameObject* effect, engine::Vector3 at,
                                        float scale = 1) {
        effect->transform().SetPosition(at);
        effect->transform().SetRotation(engine::Quaternion::Euler(-90, 0, 0));
        effect->transform().SetLocalScale({scale, scale, scale});
        return effect;
    }
};

TEST_F(SkillEffectsPictureTest, StrikesAndTheBeamShowOnTheField) {
    LaidFlat(StrikePrefabs::BuildAssassinSlash(nullptr), {14.5f, 3, 43});
    LaidFlat(StrikePrefabs::BuildDuoPunch(nullptr), {11, 0, 37}, 2.5f);
    LaidFlat(StrikePrefabs::BuildHammerSlash(nullptr), {14.5f, 0, 36}, 1.5f);
    engine::GameObject* spear = StrikePrefabs::BuildLightSpear(nullptr);
    spear->transform().SetPosition({12, 0.8f, 47});
    engine::GameObject* from = engine::GameObject::Create("From");
    engine::GameObject* to = engine::GameObject::Create("To");
    from->transform().SetPosition({9.5f, 1, 50});
    to->transform().SetPosition({15.5f, 1, 50});
    // The ends lie at x 9.5 and 15.5, so the samples from 10 to 15 stay half a unit inside the
    // beam.
    BulletPrefabs::BuildLightningBeam(nullptr)
        ->GetComponent<BeamChainCtrl>()
        ->SetTransformsForChain(&from->transform(), &to->transform());
    app.StepFrames(3);
    Render();

    EXPECT_TRUE(Near(At({14.5f, 3, 43}), StrikePrefabs::kSlashColor)) << "the blades cross here";
    EXPECT_TRUE(ShowsAround({11 - 2.5f, 0, 37}, StrikePrefabs::kPunchColor)) << "on the ring";
    EXPECT_TRUE(ShowsAround({14.5f, 0, 36 - 1.5f}, StrikePrefabs::kHammerColor)) << "on the ring";
    EXPECT_TRUE(Near(At(spear->transform().position()), StrikePrefabs::kSpearColor)) << "in flight";
    // The beam's bands: the lightning's blue, full or faded over the lane, along its length.
    int blue = 0;
    // Steps of 0.5 are exact in a float, so the loop reaches 15 and takes 11 samples; the count
    // below asks for blue at every one of them.
    for (float x = 10; x <= 15; x += 0.5f) {
        engine::Color c = At({x, 1, 50});
        if (c.b > c.r) ++blue;
    }
    EXPECT_EQ(blue, 11);
    // Red over blue here shows that the lane itself would fail the blue test, so the count above
    // measures the beam.
    engine::Color beside = At({12.5f, 1, 51.5f});
    EXPECT_LT(beside.b, beside.r) << "the lane beside it";
}

}  // namespace
}  // namespace ramparion::battlefield_test
