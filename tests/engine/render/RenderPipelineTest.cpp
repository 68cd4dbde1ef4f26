/*
 * Checks how a pipeline orders its passes, survives changes and exceptions during a frame, and
 * picks its clear colour. Most tests call Render directly with a recording renderer; one sets that
 * renderer as the target and lets the application's steps do the drawing. Passes made by the
 * fixture draw nothing and only append their name to a shared list, which shows who ran and when.
 */
#include "engine/render/RenderPipeline.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "RecordingRenderer.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Camera.h"

using engine::RenderPipeline;
using rendertest::RecordingRenderer;

namespace {

class RenderPipelineTest : public ::testing::Test {
  protected:
    engine::Application app;
    // The application's own pipeline, so direct Render calls and app.Step() act on the same passes
    // and frame counter.
    RenderPipeline& pipeline = app.Service<RenderPipeline>();
    RecordingRenderer renderer;
    std::vector<std::string> order;

    // The name is captured by value because the pass runs after this call has returned.
    RenderPipeline::PassId Add(int at, const std::string& name) {
        return pipeline.AddPass(at, name,
                                [this, name](engine::Renderer&) { order.push_back(name); });
    }
};

TEST_F(RenderPipelineTest, PassesRunByOrderThenByArrival) {
    Add(RenderPipeline::kUiPass, "ui");
    Add(RenderPipeline::kWorldPass, "world");
    Add(RenderPipeline::kUiPass, "popups");
    Add(RenderPipeline::kEffectsPass, "effects");
    pipeline.Render(renderer);
    EXPECT_EQ(order, (std::vector<std::string>{"world", "effects", "ui", "popups"}));
    EXPECT_EQ(pipeline.PassNames(), order);
    EXPECT_EQ(renderer.Kinds(), (std::vector<std::string>{"Begin", "End"}));
    EXPECT_EQ(pipeline.framesRendered(), 1u);
}

TEST_F(RenderPipelineTest, PassesAddedOrRemovedWhileDrawing) {
    // Zero stands for not added yet, so the pass is added once although the lambda runs in both
    // frames.
    RenderPipeline::PassId late = 0;
    RenderPipeline::PassId second = Add(20, "second");
    pipeline.AddPass(10, "first", [&](engine::Renderer&) {
        order.push_back("first");
        // At order 10 this runs before the pass at 20 and removes it ahead of its turn. The second
        // frame removes the same id again, which must do no harm.
        pipeline.RemovePass(second);
        if (!late) late = Add(5, "late");
    });
    pipeline.Render(renderer);
    EXPECT_EQ(order, (std::vector<std::string>{"first"})) << "removal takes effect at once";
    order.clear();
    pipeline.Render(renderer);
    EXPECT_EQ(order, (std::vector<std::string>{"late", "first"})) << "an added pass waits a frame";
    EXPECT_EQ(pipeline.PassNames(), (std::vector<std::string>{"late", "first"}));
}

TEST_F(RenderPipelineTest, AThrowingPassIsLoggedAndTheOthersStillDraw) {
    engine::LogCapture log;
    // Order 0 runs before order 1, so the second pass can only draw if the exception was caught
    // inside the frame.
    pipeline.AddPass(0, "broken", [](engine::Renderer&) { throw std::runtime_error("bad mesh"); });
    Add(1, "after");
    pipeline.Render(renderer);
    EXPECT_EQ(order, (std::vector<std::string>{"after"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bad mesh"));
    EXPECT_EQ(renderer.Kinds().back(), "End");
}

TEST_F(RenderPipelineTest, StepsDrawToTheTargetInTheRenderPhase) {
    Add(0, "world");
    app.Step();
    EXPECT_TRUE(order.empty()) << "no target, no drawing";
    pipeline.SetTarget(&renderer);
    app.StepFrames(2);
    EXPECT_EQ(order.size(), 2u);
    // Two, not three: the step without a target does not count as a rendered frame.
    EXPECT_EQ(pipeline.framesRendered(), 2u);
    // The renderer is declared after the application and is destroyed first, so the pipeline must
    // let go of it here.
    pipeline.SetTarget(nullptr);
}

TEST_F(RenderPipelineTest, ClearsWithTheMainCameraBackground) {
    pipeline.SetClearColor(engine::Color::green());
    pipeline.Render(renderer);
    // The first entry is the Begin call. With no camera yet, the pipeline's own clear colour
    // applies.
    EXPECT_EQ(renderer.calls.front().color, engine::Color::green());

    auto* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color::blue());
    renderer.calls.clear();
    pipeline.Render(renderer);
    EXPECT_EQ(renderer.calls.front().color, engine::Color::blue());
}

TEST_F(RenderPipelineTest, ScreenSizeIgnoresEmptySizes) {
    pipeline.SetScreenSize(800, 480);
    // Must leave both values alone, not just clamp them.
    pipeline.SetScreenSize(0, -3);
    EXPECT_EQ(pipeline.screenWidth(), 800);
    EXPECT_EQ(pipeline.screenHeight(), 480);
}

}  // namespace
