/*
 * Compares two bases for singletons that live on scene objects. MonoSingleton has to be placed by
 * someone, throws when absent and removes a second copy inside AddComponent, while SingletonMono
 * finds or creates its object on demand and removes a copy at the end of the frame. The tests add
 * components, step the Application to let frame work happen, and read the order of callbacks from
 * a journal shared by the SceneAudio objects.
 */
#include "framework/MonoSingleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "framework/IApplicationState.h"
#include "framework/NullReferenceException.h"
#include "framework/SingletonMono.h"
#include "framework/SingletonRegistry.h"

namespace ramparion {
namespace {

// The callbacks cannot reach the fixture, so they write through this pointer. SetUp must aim it at
// the running test's vector before a SceneAudio is added.
std::vector<std::string>* journal = nullptr;

class SceneAudio : public MonoSingleton<SceneAudio> {
  public:
    void Awake() override {
        // The base call goes first because it decides whether this object becomes the instance or
        // is a surplus copy.
        MonoSingleton<SceneAudio>::Awake();
        // A surplus copy is already marked for destruction here, so it leaves without writing an
        // Awake entry.
        if (IsDestroyPending()) return;
        journal->push_back(gameObject()->name() + ":Awake");
    }
    void OnEnable() override { journal->push_back(gameObject()->name() + ":OnEnable"); }
    void Start() override { journal->push_back(gameObject()->name() + ":Start"); }
    void OnDestroy() override { journal->push_back(gameObject()->name() + ":OnDestroy"); }
};

class Invoker : public SingletonMono<Invoker> {};

class Quitting : public IApplicationState {
  public:
    bool IsApplicationQuitting() const override { return true; }
};

class SceneSingletonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SingletonRegistry::ResetAllForTest();
        journal = &calls;
    }
    void TearDown() override {
        SingletonRegistry::ResetAllForTest();
        // The provider may still point to a Quitting object local to the test body, which no
        // longer exists at this point.
        IApplicationState::SetProvider(nullptr);
    }
    std::vector<std::string> calls;
    // Declared after calls and therefore destroyed before it, so an OnDestroy that runs while the
    // application goes down still has a vector to write to.
    engine::Application app;
};

TEST_F(SceneSingletonTest, MissingInstanceMessages) {
    try {
        SceneAudio::Instance();
        ADD_FAILURE();
    } catch (const NullReferenceException& e) {
        EXPECT_STREQ(e.what(), "Get Instance Of SceneAudio is null.");
    }
    Quitting quitting;
    // The instance is as absent as before; the provider's answer alone changes the message.
    IApplicationState::SetProvider(&quitting);
    try {
        SceneAudio::Instance();
        ADD_FAILURE();
    } catch (const NullReferenceException& e) {
        EXPECT_STREQ(e.what(), "Get Instance Of SceneAudio when application quitting.");
    }
}

TEST_F(SceneSingletonTest, SecondCopyIsGoneBeforeItsOtherCallbacks) {
    auto* first = engine::GameObject::Create("first")->AddComponent<SceneAudio>();
    auto* secondGo = engine::GameObject::Create("second");
    // The Ref turns false when its object is destroyed, which the raw pointer could not show.
    engine::Ref<engine::GameObject> second(secondGo);
    secondGo->AddComponent<SceneAudio>();
    EXPECT_FALSE(second) << "destroyed inside AddComponent";
    // Awake and OnEnable run inside AddComponent but Start waits for a frame, so "first:Start"
    // comes last, after the copy has already been torn down.
    app.StepFrames(2);
    // The copy only sees its own teardown: no OnEnable, no Start.
    EXPECT_EQ(calls, (std::vector<std::string>{"first:Awake", "first:OnEnable", "second:OnDestroy",
                                               "first:Start"}));
    EXPECT_EQ(&SceneAudio::Instance(), first);
}

TEST_F(SceneSingletonTest, RegisteredInstanceSurvivesSceneLoadsAndDiesWithItsObject) {
    app.scenes().Register(0, "Home", [] {});
    auto* audio = engine::GameObject::Create("audio")->AddComponent<SceneAudio>();
    app.scenes().LoadSceneNow(0);
    EXPECT_EQ(&SceneAudio::Instance(), audio);
    engine::Destroy(audio->gameObject());
    // Destroy takes effect at the end of the frame, so a step is needed before the instance counts
    // as missing.
    app.Step();
    EXPECT_THROW(SceneAudio::Instance(), NullReferenceException);
    // A new one may take the place.
    auto* next = engine::GameObject::Create("next")->AddComponent<SceneAudio>();
    EXPECT_EQ(&SceneAudio::Instance(), next);
}

TEST_F(SceneSingletonTest, SingletonMonoMakesOneNamedObjectOnDemand) {
    Invoker& made = Invoker::Instance();
    EXPECT_EQ(made.gameObject()->name(), "[Invoker]");
    EXPECT_EQ(&Invoker::Instance(), &made);
    // Counting in the world shows that the second Instance call did not create another object.
    EXPECT_EQ(app.world().FindAll<Invoker>().size(), 1u);
}

TEST_F(SceneSingletonTest, SingletonMonoFindsOneInTheScene) {
    auto* placed = engine::GameObject::Create("placed")->AddComponent<Invoker>();
    // The reset forgets the instance but leaves the component in the world, so the next Instance
    // call has to find it there instead of making "[Invoker]".
    SingletonMono<Invoker>::ResetForTest();  // as if placed before anyone asked
    EXPECT_EQ(&Invoker::Instance(), placed);
}

TEST_F(SceneSingletonTest, SingletonMonoCopyDestroysItselfAtTheFrameEnd) {
    auto* first = engine::GameObject::Create("first")->AddComponent<Invoker>();
    auto* copyGo = engine::GameObject::Create("copy");
    engine::Ref<engine::GameObject> copy(copyGo);
    copyGo->AddComponent<Invoker>();
    EXPECT_TRUE(copy) << "deferred, unlike MonoSingleton";
    app.Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(&Invoker::Instance(), first);
}

}  // namespace
}  // namespace ramparion
