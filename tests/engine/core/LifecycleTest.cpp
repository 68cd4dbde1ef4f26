/*
 * Pins down when the engine calls component hooks and when objects come into being or disappear.
 * Most tests build objects whose Recorder components write "name:Hook" lines into a shared
 * journal, advance the application by whole frames with Step, and compare the lines gathered since
 * the last look. Destruction is deferred to the end of a frame, so many tests check the state both
 * before and after a Step. Further tests cover lookups, reparenting, scene loads, platform events
 * and the lists from which the frame loop calls Update and LateUpdate.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

#include <span>

using engine::Application;
using engine::GameObject;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

class LifecycleTest : public ::testing::Test {
  protected:
    Journal journal;  // outlives the app, whose shutdown still reports OnDestroy
    Application app;

    // The recorder reports to the fixture's journal itself, not a copy, so hooks that run long
    // after this call still show up there. The object is active from the start, so Awake and
    // OnEnable are already recorded on return.
    Recorder* Make(const std::string& name, GameObject* parent = nullptr) {
        return GameObject::Create(name, parent)->AddComponent<Recorder>(journal, name);
    }
    // Hands out the lines so far and leaves the journal empty, so each comparison covers just the
    // hooks since the previous call.
    Journal Take() { return std::exchange(journal, {}); }
};

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
    Recorder* a = Make("a");
    EXPECT_EQ(Take(), (Journal{"a:Awake", "a:OnEnable"}));
    app.Step();
    EXPECT_EQ(Take(), (Journal{"a:Start", "a:Update", "a:LateUpdate"}));
    engine::Destroy(a->gameObject());
    EXPECT_TRUE(Take().empty()) << "destroy waits for the frame's end";
    app.Step();
    // The destroyed object still gets its whole last frame; OnDisable and OnDestroy follow after
    // LateUpdate.
    EXPECT_EQ(Take(), (Journal{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
    app.Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, ObjectMadeDuringUpdateStartsNextFrame) {
    Recorder* a = Make("a");
    app.Step();
    Take();
    a->onUpdate = [&] {
        a->onUpdate = nullptr;
        Make("b");
    };
    app.Step();
    // Awake and OnEnable run inside Make, in the middle of a's Update. b gets neither Start nor
    // Update in this frame, not even a LateUpdate.
    EXPECT_EQ(Take(), (Journal{"a:Update", "b:Awake", "b:OnEnable", "a:LateUpdate"}));
    app.Step();
    // Each phase runs over all components before the next begins: b's pending Start comes first,
    // then both Updates, then both LateUpdates, in creation order.
    EXPECT_EQ(Take(), (Journal{"b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectDestroyedDuringUpdateFinishesTheFrame) {
    Recorder* a = Make("a");
    Recorder* b = Make("b");
    app.Step();
    Take();
    // a updates before b, so b is marked for destruction before its own turn. It still gets Update
    // and LateUpdate, and goes only at the frame's end.
    a->onUpdate = [&] { engine::Destroy(b->gameObject()); };
    app.Step();
    EXPECT_EQ(Take(), (Journal{"a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate",
                               "b:OnDisable", "b:OnDestroy"}));
}

TEST_F(LifecycleTest, DeactivationReachesChildrenAndAwakeRunsOnce) {
    Recorder* parent = Make("p");
    Make("c", parent->gameObject());
    app.Step();
    Take();
    // Only the parent is switched, yet the child's hooks run too, parent first. Switching back
    // gives OnEnable without a second Awake or Start.
    parent->gameObject()->SetActive(false);
    EXPECT_EQ(Take(), (Journal{"p:OnDisable", "c:OnDisable"}));
    app.Step();
    EXPECT_TRUE(Take().empty()) << "inactive objects get no updates";
    parent->gameObject()->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"p:OnEnable", "c:OnEnable"}));
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectAwakesWhenActivated) {
    GameObject* go = GameObject::Create("x");
    // Must come before AddComponent: on an active object Awake and OnEnable would run at once, and
    // the empty journal below would not hold.
    go->SetActive(false);
    go->AddComponent<Recorder>(journal, "x");
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"x:Awake", "x:OnEnable"}));
    app.Step();
    EXPECT_EQ(Take(), (Journal{"x:Start", "x:Update", "x:LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsStartUntilEnabled) {
    Recorder* a = Make("a");
    // Awake has already run in Make, so only Start is still owed. It stays pending through the
    // disabled frame and runs in the first frame after enabling.
    a->SetEnabled(false);
    Take();
    app.Step();
    EXPECT_TRUE(Take().empty());
    a->SetEnabled(true);
    app.Step();
    EXPECT_EQ(Take(), (Journal{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, RefReadsNullOnceDestroyed) {
    Recorder* a = Make("a");
    engine::Ref<GameObject> go = a->gameObject();
    engine::Ref<Recorder> comp = a;
    // A Ref to the base class made from a Ref to the derived one must follow the same object and
    // read null with it.
    engine::Ref<engine::Component> base = comp;
    engine::Destroy(a->gameObject());
    EXPECT_TRUE(go) << "still alive until the frame ends";
    app.Step();
    EXPECT_FALSE(go);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(base);
    EXPECT_TRUE(comp == nullptr);

    Recorder* b = Make("b");
    engine::Ref<Recorder> rb = b;
    // Takes effect within the call, so the Ref reads null without a Step.
    engine::DestroyImmediate(b->gameObject());
    EXPECT_FALSE(rb);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    Recorder* a = Make("a");
    GameObject* go = a->gameObject();
    // Destroys the component alone; its object stays alive and merely stops finding it.
    engine::Destroy(a);
    app.Step();
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_FALSE(go->IsDestroyed());
}

TEST_F(LifecycleTest, TimedDestroyCountsScaledTime) {
    struct Case {
        float scale;
        int frames;
    };
    // Each row adds up to one scaled second at 1/60 s a frame: 60 frames at scale 1, 20 at scale 3
    // (20 * 3 / 60 = 1) and 40 at scale 1.5. One frame earlier the object must still exist: 19
    // frames at scale 3 make only 0.95 s.
    for (Case c : {Case{1, 60}, Case{3, 20}, Case{1.5f, 40}}) {
        app.time().SetTimeScale(c.scale);
        engine::Ref<GameObject> go = GameObject::Create("timed");
        engine::Destroy(go.get(), 1.0f);
        app.StepFrames(c.frames - 1);
        EXPECT_TRUE(go) << "scale " << c.scale;
        app.Step();
        EXPECT_FALSE(go) << "scale " << c.scale;
    }
}

TEST_F(LifecycleTest, ThrowingUpdateIsLoggedAndTheFrameGoesOn) {
    engine::LogCapture log;
    Recorder* a = Make("a");
    Make("b");
    // a updates before b, so finding "b:Update" below proves that the exception ended only a's
    // hook and not the frame.
    a->onUpdate = [] { throw std::runtime_error("boom"); };
    app.Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "b:Update"), journal.end());
}

TEST_F(LifecycleTest, LookupsByNamePathAndType) {
    Recorder* root = Make("Root");
    Recorder* mid = Make("Mid", root->gameObject());
    Recorder* leaf = Make("Leaf", mid->gameObject());
    // The inactive leaf separates lookups that skip inactive objects from those that include them,
    // by a true argument or by their own rule.
    leaf->gameObject()->SetActive(false);

    EXPECT_EQ(GameObject::Find("Mid"), mid->gameObject());
    EXPECT_EQ(GameObject::Find("Root/Mid"), mid->gameObject());
    EXPECT_EQ(GameObject::Find("Root/Mid/Leaf"), nullptr) << "inactive objects are not found";
    EXPECT_EQ(app.world().FindByPath("Root/Mid/Leaf", true), leaf->gameObject());
    // The path is relative to the object it is called on, and this lookup finds inactive children
    // without being asked to.
    EXPECT_EQ(root->gameObject()->FindChild("Mid/Leaf"), leaf->gameObject());

    // The object's own component counts as well: root and mid make 2, and including the inactive
    // leaf makes 3.
    EXPECT_EQ(root->gameObject()->GetComponentsInChildren<Recorder>().size(), 2u);
    EXPECT_EQ(root->gameObject()->GetComponentsInChildren<Recorder>(true).size(), 3u);
    // The search starts at the object itself, so leaf finds its own recorder before mid's.
    EXPECT_EQ(leaf->gameObject()->GetComponentInParent<Recorder>(), leaf);
    EXPECT_EQ(app.world().FindAll<Recorder>(true).back(), leaf) << "hierarchy order";
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPose) {
    GameObject* parent = GameObject::Create("p");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("c");
    child->transform().SetPosition({12, 0, 4});
    child->SetParent(parent);
    EXPECT_TRUE(engine::Vector3::Approximately(child->transform().position(), {12, 0, 4}));
    // The offset from the parent is (2, 0, 4), and the parent's scale of 2 halves it to (1, 0, 2).
    // World scale stays 1 because the local scale becomes 0.5.
    EXPECT_TRUE(engine::Vector3::Approximately(child->transform().localPosition(), {1, 0, 2}));
    EXPECT_TRUE(engine::Vector3::Approximately(child->transform().lossyScale(), {1, 1, 1}));
}

TEST_F(LifecycleTest, SceneLoadKeepsOnlyMarkedObjects) {
    int built = 0;
    app.scenes().Register(0, "Loading", [&] {
        GameObject::Create("LoadingRoot");
        ++built;
    });
    app.scenes().Register(1, "Game", [&] {
        GameObject::Create("GameRoot");
        ++built;
    });
    // Builds the scene within the call, so LoadingRoot can be looked up right after it.
    app.scenes().LoadSceneNow(0);
    engine::Ref<GameObject> kept = GameObject::Create("Kept");
    kept->DontDestroyOnLoad();
    engine::Ref<GameObject> loading = GameObject::Find("LoadingRoot");

    // Only requests the load. The switch happens in the next Step, which destroys the old scene's
    // unmarked objects and runs the new builder.
    engine::Task<void> load = app.scenes().LoadSceneAsync(1);
    EXPECT_FALSE(load.IsCompleted());
    app.Step();
    EXPECT_TRUE(load.IsCompleted());
    EXPECT_EQ(app.scenes().activeSceneIndex(), 1);
    EXPECT_FALSE(loading);
    EXPECT_TRUE(kept);
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
    // One run of each builder; a scene built twice would show here.
    EXPECT_EQ(built, 2);
    // No scene is registered under 7, so the request itself throws instead of failing in a later
    // frame.
    EXPECT_THROW(app.scenes().LoadScene(7), std::out_of_range);
}

TEST_F(LifecycleTest, PlatformEventsReachActiveComponents) {
    // Notes every platform callback in order, with a distinct word for each value of the flag, so
    // one comparison checks both.
    struct Listener : engine::Component {
        std::vector<std::string> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
    };
    auto* l = GameObject::Create("l")->AddComponent<Listener>();
    app.PostPause(true);
    app.PostFocus(false);
    EXPECT_TRUE(l->seen.empty()) << "delivered in the next frame's input phase";
    app.Step();
    app.PostPause(false);
    app.RequestQuit();
    app.Step();
    // Events keep the order in which they were posted: the first two come from the first Step, the
    // last two from the second.
    EXPECT_EQ(l->seen, (std::vector<std::string>{"pause", "blur", "resume", "quit"}));
    EXPECT_TRUE(app.quitRequested());
}

// Hooks declared in different places: the frame loop must call every Update and LateUpdate that
// is a class's own, wherever it is declared and however reachable.
struct NoHooks : engine::Component {};
// Counts through a pointer so that the total can still be read after the component is destroyed.
// The pointer has to be set before the first frame, as Update dereferences it.
struct OwnUpdate : engine::Component {
    int* updates = nullptr;  // outlives the component
    void Update() override { ++*updates; }
};
// Declares no hook of its own; the override it inherits must still put it on the update list.
struct InheritsUpdate : OwnUpdate {};
// Its overrides are protected and private, so code outside cannot name them, yet they must be
// detected and called like public ones.
class HiddenHooks : public engine::Component {
  public:
    int updates = 0, lateUpdates = 0;

  protected:
    void Update() override { ++updates; }

  private:
    void LateUpdate() override { ++lateUpdates; }
};
struct InheritsHidden final : HiddenHooks {};

TEST_F(LifecycleTest, UpdateListsHoldEveryOwnHookWhereverItIsDeclared) {
    // Checked at compile time, from the type alone. Each hook is judged separately: OwnUpdate
    // belongs on the update list but not on the late one.
    static_assert(!GameObject::OverridesUpdate<NoHooks>());
    static_assert(!GameObject::OverridesLateUpdate<NoHooks>());
    static_assert(GameObject::OverridesUpdate<OwnUpdate>());
    static_assert(!GameObject::OverridesLateUpdate<OwnUpdate>());
    static_assert(GameObject::OverridesUpdate<InheritsUpdate>());
    static_assert(GameObject::OverridesUpdate<HiddenHooks>());
    static_assert(GameObject::OverridesLateUpdate<HiddenHooks>());
    static_assert(GameObject::OverridesUpdate<InheritsHidden>());
    static_assert(GameObject::OverridesLateUpdate<InheritsHidden>());

    GameObject* go = GameObject::Create("hooks");
    go->AddComponent<NoHooks>();
    int inheritsUpdates = 0;
    auto* inherits = go->AddComponent<InheritsUpdate>();
    inherits->updates = &inheritsUpdates;
    auto* hidden = go->AddComponent<InheritsHidden>();
    Recorder* recorder = Make("r");
    app.StepFrames(3);
    EXPECT_EQ(inheritsUpdates, 3);
    EXPECT_EQ(hidden->updates, 3);
    EXPECT_EQ(hidden->lateUpdates, 3);
    EXPECT_EQ(Take(), (Journal{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate",
                               "r:Update", "r:LateUpdate", "r:Update", "r:LateUpdate"}));
    // Leaving the lists with the destroy, in order for those that stay.
    engine::Destroy(inherits);
    app.StepFrames(2);
    // Three frames before the destroy and the one it was destroyed in make 4, while the component
    // that stays reaches 3 + 2 = 5.
    EXPECT_EQ(inheritsUpdates, 4) << "it finishes the frame it was destroyed in";
    EXPECT_EQ(hidden->updates, 5);
    (void)recorder;
}

TEST_F(LifecycleTest, NewComponentsAndDestroysAreCountedForWatchers) {
    engine::World& world = app.world();
    Make("a");
    // The newest component's sequence number serves as a watcher's bookmark; asking again with it
    // returns only what was created later.
    const uint64_t seen = world.ComponentsCreatedAfter(0).back()->creationSeq();
    EXPECT_TRUE(world.ComponentsCreatedAfter(seen).empty());
    Recorder* b = Make("b");
    Recorder* c = Make("c");
    // A span owns no elements, so it is read before anything is destroyed and requested anew after
    // the Step.
    std::span<engine::Component* const> fresh = world.ComponentsCreatedAfter(seen);
    ASSERT_EQ(fresh.size(), 2u);
    EXPECT_EQ(fresh[0], b);
    EXPECT_EQ(fresh[1], c);

    const uint64_t destroyed = world.destroyedCount();
    engine::Destroy(b->gameObject());
    EXPECT_EQ(world.destroyedCount(), destroyed) << "nothing is gone before the frame's end";
    app.Step();
    EXPECT_EQ(world.destroyedCount(), destroyed + 2) << "the object and its component";
    // b was newer than the bookmark too but has left the list with its object, so only c remains.
    EXPECT_EQ(world.ComponentsCreatedAfter(seen).size(), 1u);
    Take();
}
}  // namespace
