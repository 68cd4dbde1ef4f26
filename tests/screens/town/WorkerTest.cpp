/*
 * Follows a single worker through its round between the storage and the mine. The fixture builds
 * it from the template without a mine, so its state, waypoints and delivery event can be watched
 * alone. Tests step frames until the worker changes state, and one test measures its speed with
 * game time stopped.
 */
#include "screens/town/Worker.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "TownFixture.h"
#include "engine/core/Ref.h"

namespace ramparion {
namespace {

using Gameplay::Building::Worker;
using State = Worker::State;

// A worker from the mine's template, standing alone by the storage.
class WorkerAtWork : public test::TownFixture {
  protected:
    WorkerAtWork() {
        auto* go = TownPrefabs::BuildWorker(nullptr);
        go->transform().SetPosition(kStart);
        worker = go->GetComponent<Worker>();
        // Records each delivery, so the tests can tell when one happens and how many there were.
        worker->OnBringResourceIntoStorage.Add(
            [this](Define::Resource resource) { brought.push_back(resource); });
    }
    // Steps until the condition holds; false when it did not within a minute of frames.
    bool StepUntil(const std::function<bool()>& done) {
        // 3600 frames of 1/60 s make the minute. The condition is tested before each step, so one
        // that already holds costs no frame, and the final call covers the last step.
        for (int i = 0; i < 3600; ++i) {
            if (done()) return true;
            app.Step();
        }
        return done();
    }
    bool BodyShown() const { return worker->skinnedMeshRenderer->enabled(); }
    engine::Vector3 Position() const { return worker->transform().position(); }

    static constexpr engine::Vector3 kStart{16.4f, 0.f, 20.7f};
    engine::Ref<Worker> worker;
    std::vector<Define::Resource> brought;
};

TEST_F(WorkerAtWork, WalksToTheMineDigsWalksBackAndSetsOffAgain) {
    EXPECT_EQ(worker->currentState, State::Idle);
    app.Step();
    EXPECT_EQ(worker->currentState, State::Move);
    EXPECT_FALSE(worker->animator->GetBool(Worker::ANIM_DIG));
    EXPECT_EQ(worker->wayPostions[1], (engine::Vector3{kStart.x, kStart.y, Worker::kDigZ}));

    ASSERT_TRUE(StepUntil([&] { return worker->currentState == State::Dig; }));
    EXPECT_NEAR(Position().z, Worker::kDigZ, 0.25f);
    EXPECT_NEAR(Position().x, kStart.x, 1e-3f);
    EXPECT_TRUE(worker->animator->GetBool(Worker::ANIM_DIG));
    EXPECT_FALSE(BodyShown());
    EXPECT_TRUE(brought.empty());

    // The dig animation's end event sends it back.
    ASSERT_TRUE(StepUntil([&] { return worker->currentState == State::Move; }));
    // The state is Move on both legs, so this flag is what tells the way back from the way to the
    // mine.
    EXPECT_FALSE(worker->forwardDirection);
    EXPECT_TRUE(BodyShown());
    EXPECT_FALSE(worker->animator->GetBool(Worker::ANIM_DIG));

    ASSERT_TRUE(StepUntil([&] { return worker->forwardDirection; }));
    EXPECT_NEAR(Position().z, kStart.z, 0.25f);
    EXPECT_EQ(brought, std::vector<Define::Resource>{Define::Resource::Gold});
    EXPECT_TRUE(worker->animator->GetBool(Worker::ANIM_MOVE_TO_GOLD_MINE));
    EXPECT_EQ(worker->index, 0);

    // Reaching the mine a second time must not count as a delivery; only the arrival at the
    // storage does.
    ASSERT_TRUE(StepUntil([&] { return worker->currentState == State::Dig; }));
    EXPECT_EQ(brought.size(), 1u);
}

TEST_F(WorkerAtWork, WalksAtItsSpeedInRealTimeFacingItsWay) {
    // With a time scale of 0, scaled time stands still, so the worker covers ground only if it
    // moves by unscaled time.
    app.time().SetTimeScale(0);
    // The first frame takes the worker from Idle to Move, so the measured second holds nothing but
    // walking.
    app.Step();
    const engine::Vector3 from = Position();
    app.StepSeconds(1);
    EXPECT_NEAR((from - Position()).magnitude(), worker->speed, 0.05f);
    EXPECT_LT(Position().z, from.z);
    EXPECT_LT(engine::Vector3::Distance(worker->transform().forward(), engine::Vector3::back()),
              0.05f);
}

}  // namespace
}  // namespace ramparion
