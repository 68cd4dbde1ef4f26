// The lightning chain link: its line on both ends, the texture tiled by the beam's length and
// scrolled on battle time, and the glows.
#include "battle/skills/effects/BeamChainCtrl.h"

#include <gtest/gtest.h>

#include "battle/bullets/BulletPrefabs.h"
#include "engine/core/Application.h"

namespace ramparion {
namespace {

class BeamChainCtrlTest : public ::testing::Test {
  protected:
    BeamChainCtrlTest() {
        link = BulletPrefabs::BuildLightningBeam(nullptr)->GetComponent<BeamChainCtrl>();
        // The ends differ only in z, by 50, which at 25 units a repeat makes two repeats.
        a->transform().SetPosition({10, 1, 30});
        b->transform().SetPosition({10, 1, 80});
    }
    engine::LineRenderer& Line() { return *link->beamLine->lineRenderer; }

    // Declared before A and B, so the application exists when their initializers create them; both
    // are ready before the constructor body moves them.
    engine::Application app;
    BeamChainCtrl* link = nullptr;
    engine::GameObject* a = engine::GameObject::Create("A");
    engine::GameObject* b = engine::GameObject::Create("B");
};

TEST_F(BeamChainCtrlTest, TextureRepeatsOncePer25UnitsAndRunsFromStartToEnd) {
    link->SetTransformsForChain(&a->transform(), &b->transform());
    EXPECT_TRUE(Line().useWorldSpace());
    EXPECT_EQ(Line().positionCount(), 2u);
    app.Step();
    EXPECT_FLOAT_EQ(Line().material().mainTextureScale.x, 1) << "not before two frames have ended";
    app.Step();
    EXPECT_FLOAT_EQ(link->beamLine->distance, 50);
    EXPECT_FLOAT_EQ(Line().material().mainTextureScale.x, 2);
    EXPECT_FLOAT_EQ(Line().material().mainTextureScale.y, 1);
    // Each update moves the offset by another -10/60: one update after two frames, two after four,
    // three after six.
    EXPECT_NEAR(Line().material().mainTextureOffset.x, -10.0f / 60, 1e-5f);

    // Every second frame the tiling takes the length noted two frames before; the line itself
    // follows at once.
    b->transform().SetPosition({10, 1, 55});
    // The beam is now 25 long, but this update still uses the 50 noted earlier and keeps the scale
    // at 2; the next one gives 25 / 25 = 1.
    app.StepFrames(2);
    EXPECT_TRUE(engine::Vector3::Approximately(Line().GetPosition(1), {10, 1, 55}));
    EXPECT_FLOAT_EQ(Line().material().mainTextureScale.x, 2);
    EXPECT_NEAR(Line().material().mainTextureOffset.x, -20.0f / 60, 1e-5f);
    app.StepFrames(2);
    EXPECT_FLOAT_EQ(Line().material().mainTextureScale.x, 1);
    EXPECT_NEAR(Line().material().mainTextureOffset.x, -30.0f / 60, 1e-5f);

    // Stopped battle time leaves the pattern standing.
    app.time().SetTimeScale(0);
    app.StepFrames(2);
    EXPECT_NEAR(Line().material().mainTextureOffset.x, -30.0f / 60, 1e-5f);
}

TEST_F(BeamChainCtrlTest, GlowsSitOnTheEndsAndGoWithThem) {
    link->SetTransformsForChain(&a->transform(), &b->transform());
    // Moved after linking, so the glow passes only if it follows its end instead of being placed
    // once.
    b->transform().SetPosition({11, 1, 40});
    app.Step();
    EXPECT_TRUE(
        engine::Vector3::Approximately(link->glowEffectOnEnd->transform().position(), {11, 1, 40}));
    EXPECT_TRUE(engine::Vector3::Approximately(Line().GetPosition(1), {11, 1, 40}));
    link->HideGlowEffectOnStart();
    // A further step shows that following the ends does not switch the hidden glow on again.
    app.Step();
    EXPECT_FALSE(link->glowEffectOnStart->activeSelf());
    EXPECT_TRUE(link->glowEffectOnEnd->activeSelf());

    engine::DestroyImmediate(b);
    app.StepFrames(3);
    EXPECT_FALSE(link->glowEffectOnEnd->activeSelf());
    float scale = Line().material().mainTextureScale.x;
    // Moving the remaining end would change the length, so an unchanged scale shows that tiling
    // has ended. Three frames are enough to include an update that comes every second frame.
    a->transform().SetPosition({0, 1, 0});
    app.StepFrames(3);
    EXPECT_FLOAT_EQ(Line().material().mainTextureScale.x, scale) << "the tiling stopped";
}

}  // namespace
}  // namespace ramparion
