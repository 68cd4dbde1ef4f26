/*
 * Drives a physics world through whole application frames and checks which trigger messages
 * arrive, in what order, and what sphere queries find. Helpers build objects whose handlers write
 * to a shared journal; a test changes the scene, steps the application, then takes the journal and
 * compares it with the expected lines. Small scenes pin down single rules such as silent leaving
 * and sorting by id. Larger seeded scenes compare the world with a reference that tests every pair
 * or scans every collider, so the results must agree whatever shortcuts the world takes.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Writes "<object> enter|exit <other object>" for every trigger message its object receives.
class TriggerLog : public Component, public ITriggerHandler {
  public:
    // Holds a reference, so the journal must outlive every pass that can still send this component
    // a message.
    explicit TriggerLog(Journal& journal) : journal_(journal) {}
    // Optional hook for tests that act from inside a message; left empty, the handler just writes.
    std::function<void(Collider&)> onEnter;
    void OnTriggerEnter(Collider& other) override {
        journal_.push_back(gameObject()->name() + " enter " + other.gameObject()->name());
        // Runs after the line is written, so a hook that throws or disables its collider still
        // leaves its own "enter" in the journal.
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override {
        journal_.push_back(gameObject()->name() + " exit " + other.gameObject()->name());
    }

  private:
    Journal& journal_;
};

class PhysicsWorldTest : public ::testing::Test {
  protected:
    Application app;
    Journal journal;
    // Bound from app, which must therefore be declared above it. Tests that make an Application of
    // their own must ask that one for its world, since this reference stays with the fixture's.
    PhysicsWorld& physics = app.Service<PhysicsWorld>();

    // Builds a complete object that logs its messages. Create takes no application, so tests with
    // a local one rely on the object landing in the application made last.
    SphereCollider* Sphere(const std::string& name, Vector3 at, float radius, bool trigger = true,
                           int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform().SetPosition(at);
        go->AddComponent<TriggerLog>(journal);
        auto* s = go->AddComponent<SphereCollider>();
        s->SetRadius(radius);
        s->SetIsTrigger(trigger);
        return s;
    }
    // Solid, as nothing makes it a trigger, so two of these never form a pair. With height 2 and
    // centre 1 up, the volume stands on the object's position and spans y 0 to 2 above it.
    CapsuleCollider* Capsule(const std::string& name, Vector3 at, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform().SetPosition(at);
        go->AddComponent<TriggerLog>(journal);
        auto* c = go->AddComponent<CapsuleCollider>();
        c->SetRadius(0.5f);
        c->SetHeight(2.0f);
        c->SetCenter({0, 1, 0});
        return c;
    }
    // Empties the journal as it hands it over, so each check sees just the messages since the
    // previous Take. Calling it without using the result discards setup messages.
    Journal Take() { return std::exchange(journal, {}); }

    // The reference the contact pass is checked against: every pair of `all` tested.
    using Pair = std::tuple<int64_t, int64_t, Collider*, Collider*>;  // trigger id, other id
    // Works from the state at the moment of the call: a pair counts when both are registered, at
    // least one is a trigger, their layers meet, neither is an ancestor of the other, and the
    // shapes overlap. Since the tuple starts with the two ids, the set iterates by trigger id and
    // then by other id, the order in which messages are expected.
    static std::set<Pair> Touching(const PhysicsWorld& world, const std::vector<Collider*>& all) {
        std::set<Pair> now;
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j) {
                Collider* p = all[i];
                Collider* q = all[j];
                if (!p->registered() || !q->registered()) continue;
                if (!p->isTrigger() && !q->isTrigger()) continue;
                if (world.GetIgnoreLayerCollision(p->layer(), q->layer())) continue;
                const Transform& tp = p->transform();
                const Transform& tq = q->transform();
                if (tp.IsChildOf(&tq) || tq.IsChildOf(&tp)) continue;
                if (!p->WorldShape().Overlaps(q->WorldShape())) continue;
                // Chooses the trigger side so that a pair has one key whichever way it is met.
                // Triggers 3 and 7 give (3, 7); solid 3 with trigger 7 gives (7, 3), because a
                // lone trigger comes first whatever its id.
                bool pFirst =
                    p->isTrigger() && (!q->isTrigger() || p->GetInstanceID() < q->GetInstanceID());
                Collider* t = pFirst ? p : q;
                Collider* o = pFirst ? q : p;
                now.insert({t->GetInstanceID(), o->GetInstanceID(), t, o});
            }
        return now;
    }
    // The journal a pass from `before` to `now` writes: exits, then enters, in pair order.
    static Journal Changes(const std::set<Pair>& before, const std::set<Pair>& now) {
        // Each change gives two lines, one per side, and the trigger's side is told first. For
        // trigger "zone" and other "unit" that is "zone enter unit", then "unit enter zone".
        auto line = [](const Pair& p, bool triggerFirst, const char* what) {
            Collider* self = triggerFirst ? std::get<2>(p) : std::get<3>(p);
            Collider* other = triggerFirst ? std::get<3>(p) : std::get<2>(p);
            return self->gameObject()->name() + " " + what + " " + other->gameObject()->name();
        };
        Journal out;
        for (const Pair& p : before)
            if (!now.count(p)) {
                out.push_back(line(p, true, "exit"));
                out.push_back(line(p, false, "exit"));
            }
        // A pair present in both sets writes nothing, which is how lasting contact stays quiet in
        // the reference.
        for (const Pair& p : now)
            if (!before.count(p)) {
                out.push_back(line(p, true, "enter"));
                out.push_back(line(p, false, "enter"));
            }
        return out;
    }
};

// The unit walks from x -5 to 5 in steps of 0.1. Its lower cap centre is 0.5 up, so it touches the
// zone while sqrt(x * x + 0.25) is at most 2.5, about |x| up to 2.45. It therefore enters near x
// -2.4 and has left by 2.5, with many touching frames between that must add nothing.
TEST_F(PhysicsWorldTest, CapsuleCrossingTriggerSphereEntersAndExitsOnceWhereLayersMeet) {
    struct Case {
        int capsuleLayer;
        bool ignored;
    };
    // The zone is on layer 0, so 6 meets it, 9 is switched off below, and a layer outside the
    // matrix meets nothing.
    const Case cases[] = {{6, false}, {9, true}, {40, true}};  // 40: no such layer
    for (const Case& c : cases) {
        // A fresh application per case keeps the last case's zone and unit out of this world, and
        // the matrix setting is made on this world too.
        Application local;
        PhysicsWorld& world = local.Service<PhysicsWorld>();
        world.IgnoreLayerCollision(9, 0);
        Sphere("zone", {0, 0, 0}, 2.0f);
        CapsuleCollider* unit = Capsule("unit", {-5, 0, 0}, c.capsuleLayer);
        for (int frame = 0; frame < 100; ++frame) {
            unit->transform().Translate({0.1f, 0, 0});
            local.Step();
        }
        Journal expected;
        if (!c.ignored)
            expected = {"zone enter unit", "unit enter zone", "zone exit unit", "unit exit zone"};
        EXPECT_EQ(Take(), expected) << "capsule layer " << c.capsuleLayer;
    }
}

TEST_F(PhysicsWorldTest, EnterComesOnTheNextPassAfterThePairStartsTouching) {
    Sphere("zone", {0, 0, 0}, 1.0f);
    CapsuleCollider* unit = Capsule("unit", {5, 0, 0});
    app.Step();
    unit->transform().SetPosition({0, 0, 0});
    // Moving an object sends nothing by itself; messages come out of the pass in Step.
    EXPECT_TRUE(Take().empty());
    app.Step();
    EXPECT_EQ(Take(), (Journal{"zone enter unit", "unit enter zone"}));
    app.StepFrames(3);
    EXPECT_TRUE(Take().empty()) << "a pair that keeps touching is not news";
}

TEST_F(PhysicsWorldTest, LeavingTheWorldDropsContactsSilentlyAndComingBackEntersAgain) {
    struct Case {
        const char* how;
        std::function<void(CapsuleCollider*)> leave;
        std::function<void(CapsuleCollider*)> comeBack;
    };
    // Both ways out take the collider off the world while its object lives on, so the same pointer
    // can be used to bring it back.
    const Case cases[] = {
        {"deactivate", [](CapsuleCollider* c) { c->gameObject()->SetActive(false); },
         [](CapsuleCollider* c) { c->gameObject()->SetActive(true); }},
        {"disable collider", [](CapsuleCollider* c) { c->SetEnabled(false); },
         [](CapsuleCollider* c) { c->SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SphereCollider* zone = Sphere("zone", {0, 0, 0}, 1.0f);
        CapsuleCollider* unit = Capsule("unit", {0, 0, 0});
        app.Step();
        ASSERT_EQ(Take(), (Journal{"zone enter unit", "unit enter zone"})) << c.how;
        c.leave(unit);
        app.StepFrames(2);
        EXPECT_TRUE(Take().empty()) << c.how << ": no exit";
        // The contact is gone from the count as well, so the silence is not just a held back
        // message.
        EXPECT_EQ(physics.contactCount(), 0u);
        c.comeBack(unit);
        EXPECT_TRUE(Take().empty()) << c.how << ": enters wait for the pass";
        app.Step();
        EXPECT_EQ(Take(), (Journal{"zone enter unit", "unit enter zone"})) << c.how;
        // Clears the scene for the next case, which builds objects of the same names in the same
        // world; a leftover zone would add lines to its journal.
        Destroy(zone->gameObject());
        Destroy(unit->gameObject());
        app.Step();
        Take();
    }
}

TEST_F(PhysicsWorldTest, DestroyedColliderGivesNoExit) {
    Sphere("zone", {0, 0, 0}, 1.0f);
    CapsuleCollider* unit = Capsule("unit", {0, 0, 0});
    app.Step();
    Take();
    Destroy(unit->gameObject());
    app.StepFrames(2);
    EXPECT_TRUE(Take().empty());
    // Just the zone is left, so the destroyed unit was taken off the world as well as out of the
    // contacts.
    EXPECT_EQ(physics.colliderCount(), 1u);
}

TEST_F(PhysicsWorldTest, ExitsComeBeforeEntersEachSortedByTriggerThenOther) {
    // Two zones made first have the lower ids; the units swap places in one frame.
    SphereCollider* zoneA = Sphere("zoneA", {0, 0, 0}, 1.0f);
    SphereCollider* zoneB = Sphere("zoneB", {10, 0, 0}, 1.0f);
    CapsuleCollider* u1 = Capsule("u1", {0, 0, 0});
    CapsuleCollider* u2 = Capsule("u2", {10, 0, 0});
    // The expected order below rests on this, so the test stops here if ids do not grow with
    // creation.
    ASSERT_LT(zoneA->GetInstanceID(), zoneB->GetInstanceID());
    app.Step();
    EXPECT_EQ(Take(),
              (Journal{"zoneA enter u1", "u1 enter zoneA", "zoneB enter u2", "u2 enter zoneB"}));
    u1->transform().SetPosition({10, 0, 0});
    u2->transform().SetPosition({0, 0, 0});
    app.Step();
    // In pair order the old set is (zoneA, u1), (zoneB, u2) and the new one (zoneA, u2), (zoneB,
    // u1). All exits go out before the first enter, so zoneA's enter waits behind zoneB's exit.
    EXPECT_EQ(Take(),
              (Journal{"zoneA exit u1", "u1 exit zoneA", "zoneB exit u2", "u2 exit zoneB",
                       "zoneA enter u2", "u2 enter zoneA", "zoneB enter u1", "u1 enter zoneB"}));
}

TEST_F(PhysicsWorldTest, ReJoinedColliderStillSortsByItsId) {
    SphereCollider* zoneA = Sphere("zoneA", {0, 0, 0}, 1.0f);
    Sphere("zoneB", {10, 0, 0}, 1.0f);
    zoneA->SetEnabled(false);
    zoneA->SetEnabled(true);  // now last in registration order
    // u1 stands in zoneB and u2 in zoneA, so neither the order of joining nor the order of the
    // capsules gives the expected result; sorting by the trigger's id does.
    Capsule("u1", {10, 0, 0});
    Capsule("u2", {0, 0, 0});
    app.Step();
    EXPECT_EQ(Take(),
              (Journal{"zoneA enter u2", "u2 enter zoneA", "zoneB enter u1", "u1 enter zoneB"}));
}

TEST_F(PhysicsWorldTest, BroadphaseFindsTheSamePairsAsCheckingEveryPair) {
    // A fixed seed makes the scene the same on each run, so a failing pair can be found again by
    // its name.
    Random rng(99);
    std::vector<Collider*> all;
    GameObject* ground = GameObject::Create("ground");
    // The top face lies at y 0 and the box reaches from -10 to 110 on x and z, under the whole
    // field. One collider this wide overlaps the ranges of all the others, and as a trigger it can
    // pair with solid ones too.
    ground->transform().SetPosition({50, -0.5f, 50});
    auto* box = ground->AddComponent<BoxCollider>();
    box->SetSize({120, 1, 120});
    box->SetIsTrigger(true);
    all.push_back(box);
    for (int i = 0; i < 150; ++i) {
        Vector3 at{rng.Range(0.0f, 100.0f), rng.Range(0.0f, 2.0f), rng.Range(0.0f, 100.0f)};
        if (i % 3 == 0) {
            all.push_back(Capsule("c" + std::to_string(i), at));
        } else {
            // The wide ones have odd i, so they are solid and pair with triggers alone.
            float radius = i % 10 == 1 ? 15.0f : rng.Range(0.2f, 3.0f);  // a few wide ones
            all.push_back(Sphere("s" + std::to_string(i), at, radius, i % 2 == 0));
        }
    }
    app.Step();
    size_t expected = 0;
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            // Layers and hierarchy can be left out here, as all objects share layer 0 and none has
            // a parent.
            bool touch = (all[i]->isTrigger() || all[j]->isTrigger()) &&
                         all[i]->WorldShape().Overlaps(all[j]->WorldShape());
            if (!touch) continue;
            ++expected;
            EXPECT_TRUE(physics.AreTouching(*all[i], *all[j]))
                << all[i]->gameObject()->name() << " / " << all[j]->gameObject()->name();
        }
    // The loop shows that no expected pair is missing; an equal count then shows that there is no
    // extra one.
    EXPECT_EQ(physics.contactCount(), expected);
    // Keeps the comparison from passing on a scene where hardly anything touches.
    EXPECT_GT(expected, 100u);
}

TEST_F(PhysicsWorldTest, TwoTriggersCountTheLowerIdAsTheTriggerAndSolidPairsNeverTouch) {
    Sphere("first", {0, 0, 0}, 1.0f);
    Sphere("second", {0.5f, 0, 0}, 1.0f);
    Sphere("solidA", {20, 0, 0}, 1.0f, false);
    Sphere("solidB", {20.5f, 0, 0}, 1.0f, false);
    app.Step();
    // Both are triggers, yet there is one contact and each side hears once, not once per trigger.
    // The solid spheres at x 20 overlap just as much and stay silent.
    EXPECT_EQ(Take(), (Journal{"first enter second", "second enter first"}));
    EXPECT_EQ(physics.contactCount(), 1u);
}

TEST_F(PhysicsWorldTest, ObjectsOfOneHierarchyNeverTouchEachOther) {
    CapsuleCollider* body = Capsule("body", {0, 0, 0});
    GameObject* sense = GameObject::Create("sense", body->gameObject());
    sense->AddComponent<TriggerLog>(journal);
    // Sits at the body's own position, so body and sense overlap and their being parent and child
    // is what keeps them apart.
    sense->AddComponent<SphereCollider>()->SetIsTrigger(true);
    Capsule("enemy", {0, 0, 0});
    app.Step();
    // Body and enemy overlap as well but are both solid, which leaves the sense as the one that
    // can meet the enemy.
    EXPECT_EQ(Take(), (Journal{"sense enter enemy", "enemy enter sense"}));
}

TEST_F(PhysicsWorldTest, TakingAnotherParentWhereItStandsChangesWhoItMeets) {
    CapsuleCollider* body = Capsule("body", {0, 0, 0});
    GameObject* sense = GameObject::Create("sense");
    sense->AddComponent<TriggerLog>(journal);
    sense->AddComponent<SphereCollider>()->SetIsTrigger(true);
    app.Step();
    EXPECT_EQ(Take(), (Journal{"sense enter body", "body enter sense"}));
    // The capsule's axis stands on the object's y axis, so this turn leaves the volume where it
    // was.
    body->transform().Rotate({0, 90, 0});  // turning on the spot changes no pair
    app.Step();
    EXPECT_TRUE(Take().empty());
    // No volume moves here, so the pass has to notice the change of parent itself. Unlike a
    // collider that leaves the world, a pair parted this way does send its exits.
    sense->transform().SetParent(&body->transform());  // where it stands, now part of the body
    app.Step();
    EXPECT_EQ(Take(), (Journal{"sense exit body", "body exit sense"}));
    sense->transform().SetParent(nullptr);
    app.Step();
    EXPECT_EQ(Take(), (Journal{"sense enter body", "body enter sense"}));
}

TEST_F(PhysicsWorldTest, HandlerThatDisablesItsColliderStopsTheOtherSideHearingOfIt) {
    SphereCollider* zone = Sphere("zone", {0, 0, 0}, 1.0f);
    Capsule("unit", {0, 0, 0});
    // The zone is the trigger of the pair and hears first. Once its handler has taken it off the
    // world, the unit's half of the enter is dropped, and the next pass sends no exit for it
    // either.
    zone->GetComponent<TriggerLog>()->onEnter = [zone](Collider&) { zone->SetEnabled(false); };
    app.Step();
    EXPECT_EQ(Take(), (Journal{"zone enter unit"}));
    app.Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsWorldTest, ThrowingHandlerIsLoggedAndOthersStillHear) {
    SphereCollider* zone = Sphere("zone", {0, 0, 0}, 1.0f);
    Capsule("unit", {0, 0, 0});
    // The exception must not leave Step, and it must not cost the unit its message. The zone's own
    // line is there because it is written before the hook runs.
    zone->GetComponent<TriggerLog>()->onEnter = [](Collider&) { throw std::runtime_error("x"); };
    app.Step();
    EXPECT_EQ(Take(), (Journal{"zone enter unit", "unit enter zone"}));
}

class OverlapSphereTest : public PhysicsWorldTest {
  protected:
    // Keeps the order of the result, so comparing names also checks the order in which colliders
    // were returned.
    static std::vector<std::string> Names(const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found) out.push_back(c->gameObject()->name());
        return out;
    }
};

TEST_F(OverlapSphereTest, ReturnsRegistrationOrderFilteredAndCapped) {
    Sphere("m1", {1, 0, 0}, 0.5f, false, 6);
    Sphere("sense", {0, 0, 0}, 0.5f, true, 6);
    Sphere("hero", {0, 0, 1}, 0.5f, false, 7);
    SphereCollider* m2 = Sphere("m2", {-1, 0, 0}, 0.5f, false, 6);
    Sphere("far", {9, 0, 0}, 0.5f, false, 6);
    Sphere("m3", {0, 0, -1}, 0.5f, false, 6);
    // Re-joining moves a collider to the end of the order.
    m2->SetEnabled(false);
    // The order is now m1, sense, hero, far, m3, m2.
    m2->SetEnabled(true);

    struct Case {
        uint32_t mask;
        bool triggers;
        size_t maxCount;
        std::vector<std::string> expected;
    };
    // The query has radius 1 and the spheres 0.5, so "far" at x 9 is out of reach in every row.
    // The mask for layer 6 drops hero, and the trigger flag drops sense. The cap keeps the first
    // matches in the order: 2 leaves m1 and sense, 0 leaves nothing. No Step has run, so a query
    // does not need a pass first.
    const Case cases[] = {
        {PhysicsWorld::kAllLayers,
         true,
         PhysicsWorld::kNoLimit,
         {"m1", "sense", "hero", "m3", "m2"}},
        {1u << 6, true, PhysicsWorld::kNoLimit, {"m1", "sense", "m3", "m2"}},
        {1u << 6, false, PhysicsWorld::kNoLimit, {"m1", "m3", "m2"}},
        {1u << 6, true, 2, {"m1", "sense"}},
        {1u << 6, true, 0, {}},
        {1u << 8, true, PhysicsWorld::kNoLimit, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(physics.OverlapSphere({0, 0, 0}, 1.0f, c.mask, c.triggers, c.maxCount)),
                  c.expected)
            << "mask " << c.mask << " triggers " << c.triggers << " max " << c.maxCount;
}

TEST_F(OverlapSphereTest, SeesCollidersWhereTheyStandNow) {
    SphereCollider* m = Sphere("m", {5, 0, 0}, 0.5f);
    app.Step();
    EXPECT_TRUE(physics.OverlapSphere({0, 0, 0}, 1.0f).empty());
    m->transform().SetPosition({0.5f, 0, 0});
    // No pass runs between the move and this query, so an answer from the last pass's positions
    // would miss the sphere.
    EXPECT_EQ(Names(physics.OverlapSphere({0, 0, 0}, 1.0f)), (std::vector<std::string>{"m"}));
    m->gameObject()->SetActive(false);
    EXPECT_TRUE(physics.OverlapSphere({0, 0, 0}, 1.0f).empty());
}

TEST_F(OverlapSphereTest, VolumesFollowTheLossyScale) {
    struct Case {
        const char* what;
        std::function<void(GameObject*)> build;
        Vector3 probe;
        bool touches;
    };
    // Returns a builder that holds its own copy of the scale, so the table can keep it after the
    // argument is gone.
    auto scaled = [](Vector3 s) {
        return [s](GameObject* parent) { parent->transform().SetLocalScale(s); };
    };
    // The probes lie on z while the scale is on x: the largest axis sets the radius in all
    // directions, since a sphere stays a sphere. 1 * 2 = 2 takes in 1.9 and leaves out 2.1.
    const Case cases[] = {
        // Sphere radius 1 under a parent scaled 2 on x reaches 2 units.
        {"sphere x2 reaches", scaled({2, 1, 1}), {0, 0, 1.9f}, true},
        {"sphere x2 stops", scaled({2, 1, 1}), {0, 0, 2.1f}, false},
        {"unscaled", scaled({1, 1, 1}), {0, 0, 1.1f}, false},
    };
    for (const Case& c : cases) {
        Application local;
        GameObject* parent = GameObject::Create("parent");
        c.build(parent);
        GameObject* child = GameObject::Create("child", parent);
        child->AddComponent<SphereCollider>()->SetRadius(1.0f);
        // A query of radius 0 acts as a point, so the result tells whether that point is inside
        // the volume.
        bool found = !local.Service<PhysicsWorld>().OverlapSphere(c.probe, 0.0f).empty();
        EXPECT_EQ(found, c.touches) << c.what;
    }
}

TEST_F(OverlapSphereTest, TriggerChildUnderScaledParentKeepsItsWorldRadius) {
    // Sensing spheres are scaled by 1 / the parent's scale so the radius stays in world units.
    GameObject* unit = GameObject::Create("unit");
    unit->transform().SetLocalScale({2, 2, 2});
    GameObject* sense = GameObject::Create("sense", unit);
    sense->transform().SetLocalPosition({0, 0, 0});
    sense->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    auto* sphere = sense->AddComponent<SphereCollider>();
    sphere->SetRadius(3.0f);
    sphere->SetIsTrigger(true);
    // The scales multiply to 2 * 0.5 = 1, so radius 3 stays 3: a point at 2.9 is inside and one at
    // 3.1 outside.
    EXPECT_EQ(physics.OverlapSphere({2.9f, 0, 0}, 0.0f).size(), 1u);
    EXPECT_TRUE(physics.OverlapSphere({3.1f, 0, 0}, 0.0f).empty());
}

TEST_F(OverlapSphereTest, CapsuleAndBoxFollowTheirObjects) {
    GameObject* unit = GameObject::Create("unit");
    unit->transform().SetPosition({0, 0, 0});
    unit->transform().SetLocalScale({1, 2, 1});
    auto* capsule = unit->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(2.0f);
    capsule->SetCenter({0, 1, 0});  // world centre y 2, height 4: spans y 0..4
    GameObject* wall = GameObject::Create("wall");
    wall->transform().SetPosition({10, 0, 0});
    wall->transform().SetEulerAngles({0, 45, 0});
    // SetSize takes full edge lengths, so this box reaches 1 from its centre to each face.
    wall->AddComponent<BoxCollider>()->SetSize({2, 2, 2});

    struct Case {
        Vector3 probe;
        const char* expected;
    };
    // At y 0.1 the capsule has already rounded off: the lower cap centre is at y 0.5, and
    // sqrt(0.45² + 0.4²) is about 0.60, over the radius 0.5. At y 1 the same 0.45 is inside the
    // straight part. For the box, the offset (1, 1) lies 1.41 along a face normal, past the 1 it
    // reaches, while (0.6, 0.6) lies at 0.85.
    const Case cases[] = {
        {{0, 3.9f, 0}, "unit"},
        {{0, 4.1f, 0}, ""},
        {{0.45f, 1.0f, 0}, "unit"},
        {{0.45f, 0.1f, 0}, ""},
        // The box turned 45 degrees reaches sqrt(2) along x but only 1 along its diagonal gap.
        {{11.35f, 0, 0}, "wall"},
        {{11.0f, 0, 1.0f}, ""},
        {{10.6f, 0, 0.6f}, "wall"},
    };
    for (const Case& c : cases) {
        auto found = physics.OverlapSphere(c.probe, 0.0f);
        // An empty name stands for finding nothing, so hits and misses share one comparison.
        std::string name = found.empty() ? "" : found.front()->gameObject()->name();
        EXPECT_EQ(name, c.expected) << c.probe.x << "," << c.probe.y << "," << c.probe.z;
    }
}

TEST_F(PhysicsWorldTest, LayerMatrixIsSymmetricAndRefusesLayersOutOfRange) {
    physics.IgnoreLayerCollision(20, 6);
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(6, 20));
    // One call clears a bit on both sides: layer 20 loses bit 6 and layer 6 loses bit 20, with the
    // other bits left set.
    EXPECT_EQ(physics.LayerCollisionMask(20), ~(1u << 6));
    EXPECT_EQ(physics.LayerCollisionMask(6), ~(1u << 20));
    physics.IgnoreLayerCollision(6, 20, false);
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(20, 6));
    // A layer out of range meets nothing: its mask is empty and any question about it answers
    // "ignored".
    EXPECT_EQ(physics.LayerCollisionMask(40), 0u);
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(-1, 3));
    // Must exist before the refused call, or the error would be logged with nobody capturing it.
    LogCapture log;
    physics.IgnoreLayerCollision(32, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "IgnoreLayerCollision"));
    // The refused call changed nothing, so layer 0 still meets every layer.
    EXPECT_EQ(physics.LayerCollisionMask(0), PhysicsWorld::kAllLayers);
}

TEST_F(PhysicsWorldTest, ChangingLayerOrSizeBetweenPassesIsSeenAtTheNextPass) {
    SphereCollider* zone = Sphere("zone", {0, 0, 0}, 1.0f, true, 20);
    CapsuleCollider* unit = Capsule("unit", {3, 0, 0}, 6);
    // Set before the first pass and without effect at first, as the unit starts on layer 6. It
    // matters when the unit goes over to layer 7.
    physics.IgnoreLayerCollision(20, 7);
    app.Step();
    // The unit's surface is about 2.54 from the zone's centre, so radius 1 misses it and radius 3
    // reaches it, though neither object has moved.
    zone->SetRadius(3.0f);
    app.Step();
    EXPECT_EQ(Take(), (Journal{"zone enter unit", "unit enter zone"}));
    unit->gameObject()->SetLayer(7);  // a layer the zone ignores: the pair is gone
    app.Step();
    EXPECT_EQ(Take(), (Journal{"zone exit unit", "unit exit zone"}));
    zone->SetRadius(1.0f);
    // Both changes land before one pass, which sees the end state alone: the layers meet again but
    // the zone is too small, so nothing is sent.
    unit->gameObject()->SetLayer(6);
    app.Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(physics.contactCount(), 0u);
}

TEST_F(PhysicsWorldTest, ChildVolumesFollowTheirParentsMoves) {
    GameObject* unit = GameObject::Create("unit");
    GameObject* sense = GameObject::Create("sense", unit);
    sense->AddComponent<TriggerLog>(journal);
    auto* sphere = sense->AddComponent<SphereCollider>();
    sphere->SetIsTrigger(true);
    Capsule("enemy", {10, 0, 0});
    app.Step();
    EXPECT_TRUE(Take().empty());
    unit->transform().SetPosition({10, 0, 0});  // only the parent moves
    app.Step();
    EXPECT_EQ(Take(), (Journal{"sense enter enemy", "enemy enter sense"}));
    // The query finds the sense at the place its parent took it to, together with the enemy.
    EXPECT_EQ(physics.OverlapSphere({10, 0, 0}, 0.1f).size(), 2u);
}

TEST_F(PhysicsWorldTest, HandlersAddedOrDestroyedAfterTheFirstNoticeAreFollowed) {
    SphereCollider* zone = Sphere("zone", {0, 0, 0}, 1.0f);
    CapsuleCollider* unit = Capsule("unit", {0, 0, 0});
    app.Step();
    Take();
    // Outlives the last Step below, in which the added logger writes to it.
    Journal second;
    zone->gameObject()->AddComponent<TriggerLog>(second);
    // Takes the logger that Sphere added, the earlier of the two on this object. The handlers told
    // of the enter are thus not the ones to be told of the exit.
    Destroy(zone->gameObject()->GetComponent<TriggerLog>());
    unit->transform().SetPosition({9, 0, 0});
    app.Step();
    EXPECT_EQ(Take(), (Journal{"unit exit zone"})) << "the destroyed logger hears nothing";
    EXPECT_EQ(second, (Journal{"zone exit unit"})) << "the added one hears the exit";
}

TEST_F(PhysicsWorldTest, ColliderFreedAfterLeavingLeavesNoContactBehind) {
    // Under the address sanitizer: the pass after the frame that freed the unit reads nothing of
    // it.
    Sphere("zone", {0, 0, 0}, 2.0f);
    for (int i = 0; i < 3; ++i) Capsule("unit" + std::to_string(i), {0.5f * i, 0, 0});
    app.Step();
    Take();
    // The units stand at x 0, 0.5 and 1, all inside the zone's radius of 2. They are solid, so
    // each has one contact, with the zone.
    EXPECT_EQ(physics.contactCount(), 3u);
    Destroy(GameObject::Find("unit1"));
    app.Step();  // destroyed and freed at this frame's end
    app.StepFrames(2);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(physics.contactCount(), 2u);
    // The zone, unit0 and unit2 remain.
    EXPECT_EQ(physics.colliderCount(), 3u);
}

// Random scenes played over many frames against a reference that tests every pair: the same
// enters and exits, in the same order, through moves, teleports, leaves and comes back, layer
// changes and a layer matrix with holes.
TEST_F(PhysicsWorldTest, EventsMatchCheckingEveryPairFrameByFrame) {
    const int kLayers[] = {0, 6, 9, 11, 20, 21};
    // Besides pairs of different layers, 20 and 21 are cut off from themselves, so some objects
    // that overlap must stay silent.
    physics.IgnoreLayerCollision(20, 20);
    physics.IgnoreLayerCollision(20, 21);
    physics.IgnoreLayerCollision(21, 21);
    physics.IgnoreLayerCollision(20, 0);
    physics.IgnoreLayerCollision(21, 11);
    physics.IgnoreLayerCollision(6, 9);

    Random rng(2024);
    std::vector<Collider*> all;
    GameObject* ground = GameObject::Create("ground");
    ground->SetLayer(11);
    ground->transform().SetPosition({12, -0.5f, 40});
    ground->AddComponent<TriggerLog>(journal);
    ground->AddComponent<BoxCollider>()->SetSize({60, 1, 80});
    // The ground has index 0, and the random picks and moves below start at 1, so it stays
    // registered, in place and on its layer throughout.
    all.push_back(ground->GetComponent<BoxCollider>());
    for (int i = 0; i < 120; ++i) {
        Vector3 at{rng.Range(8.0f, 17.0f), rng.Range(0.0f, 1.0f), rng.Range(30.0f, 54.0f)};
        // The upper bound is left out, so the index runs from 0 to 5, over the six entries.
        int layer = kLayers[rng.Range(0, 6)];
        std::string name = "o" + std::to_string(i);
        if (i % 4 == 0) {
            all.push_back(Capsule(name, at, layer));
        } else if (i % 4 == 1 && i > 4) {
            // A sensing child of an earlier object: never meets its own parent.
            GameObject* parent =
                all[static_cast<size_t>(rng.Range(1, static_cast<int>(all.size())))]->gameObject();
            GameObject* child = GameObject::Create(name, parent);
            child->SetLayer(layer);
            child->AddComponent<TriggerLog>(journal);
            auto* s = child->AddComponent<SphereCollider>();
            s->SetRadius(rng.Range(1.0f, 10.0f));
            s->SetIsTrigger(true);
            all.push_back(s);
        } else {
            float radius = i % 10 == 2 ? 12.0f : rng.Range(0.2f, 2.0f);
            all.push_back(Sphere(name, at, radius, i % 3 != 0, layer));
        }
    }

    // Starts empty, so the first frame expects an enter for every pair that touches.
    std::set<Pair> before;
    int events = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // Leaving drops the pairs silently; the reference forgets them too.
        for (int k = 0; k < 3; ++k) {
            // One collider can be drawn twice in a frame. It then leaves and returns before the
            // pass, and as its pairs stay erased here, the reference expects enters without exits.
            Collider* c = all[static_cast<size_t>(rng.Range(1, static_cast<int>(all.size())))];
            bool leave = c->registered();
            c->SetEnabled(!leave);
            if (leave)
                std::erase_if(before, [&](const Pair& p) {
                    return std::get<2>(p) == c || std::get<3>(p) == c;
                });
        }
        for (size_t i = 1; i < all.size(); ++i) {
            Transform& t = all[i]->transform();
            if (t.parent()) continue;  // children ride along
            // One draw picks the action: 5% teleport, 55% take a small step, 15% turn, and the
            // other 25% keep still, so each pass sees moved and unmoved objects together.
            float roll = rng.Range(0.0f, 1.0f);
            if (roll < 0.05f)
                t.SetPosition(
                    {rng.Range(8.0f, 17.0f), rng.Range(0.0f, 1.0f), rng.Range(30.0f, 54.0f)});
            else if (roll < 0.6f)
                t.Translate({rng.Range(-0.3f, 0.3f), 0, rng.Range(-0.6f, 0.2f)});
            else if (roll < 0.75f)
                t.Rotate({0, rng.Range(-40.0f, 40.0f), 0});  // turns on the spot
        }
        if (frame % 10 == 5) all[7]->gameObject()->SetLayer(kLayers[rng.Range(0, 6)]);
        // Another parent where it stands: the volume stays, the pairs with the new family go.
        if (frame % 7 == 3) {
            Transform& moved =
                all[static_cast<size_t>(rng.Range(1, static_cast<int>(all.size())))]->transform();
            Transform& to =
                all[static_cast<size_t>(rng.Range(1, static_cast<int>(all.size())))]->transform();
            // Even frames such as 10 and 24 attach, odd ones such as 3 and 17 make the object a
            // root again. Touching reads the hierarchy as it then stands, so it needs no separate
            // bookkeeping here.
            moved.SetParent(frame % 2 == 0 ? &to : nullptr);
        }

        app.Step();
        // Nothing moves between the pass and this call, so both judge the same positions, layers
        // and parents.
        std::set<Pair> now = Touching(physics, all);
        Journal expected = Changes(before, now);
        Journal got = Take();
        // Compares the journals as sequences, so a right set of messages in the wrong order fails
        // too.
        ASSERT_EQ(got, expected) << "frame " << frame;
        EXPECT_EQ(physics.contactCount(), now.size()) << "frame " << frame;
        events += static_cast<int>(got.size());
        // The reference carries its own result forward, not the world's, so one wrong pass cannot
        // hide in the next frame's expectation.
        before = std::move(now);
    }
    EXPECT_GT(events, 200) << "the scene should keep pairs starting and ending";
}

// A layer of zones that never move met by a layer of walkers: the walkers look the zones up
// instead of sweeping them, unless a zone is long enough that a sweep costs less. Both ways
// must give the pairs checking every pair gives, also once a zone moved, left or changed layer
// between two passes where the zones kept still.
TEST_F(PhysicsWorldTest, StillLayerMetByMovingLayerMatchesCheckingEveryPair) {
    struct Case {
        const char* what;
        float longZone;  // radius of one zone among the small ones
        bool walkersAreTriggers;
        bool zonesChange;
    };
    const Case cases[] = {{"small zones", 1.5f, false, false},
                          {"one zone as long as the field", 40.0f, false, false},
                          {"trigger walkers meet solid zones", 1.5f, true, false},
                          {"zones move, leave and change layer now and then", 1.5f, false, true}};
    for (const Case& c : cases) {
        Application local;
        PhysicsWorld& world = local.Service<PhysicsWorld>();
        // Seeded anew per case, and zone 17 skips its radius draw in all of them, so the four
        // cases start with the same positions and differ just in what the table changes.
        Random rng(31);
        std::vector<Collider*> all;
        for (int i = 0; i < 120; ++i) {
            Vector3 at{rng.Range(0.0f, 40.0f), 0, rng.Range(0.0f, 40.0f)};
            float radius = i == 17 ? c.longZone : rng.Range(0.5f, 2.0f);
            // With trigger walkers, every other zone is solid.
            all.push_back(Sphere("zone" + std::to_string(i), at, radius,
                                 !c.walkersAreTriggers || i % 2 == 0, 0));
        }
        std::vector<Collider*> walkers;
        for (int i = 0; i < 30; ++i) {
            Vector3 at{rng.Range(0.0f, 40.0f), 0, rng.Range(0.0f, 40.0f)};
            // Zones are made first and have lower ids. A trigger walker is therefore the second in
            // a pair with a trigger zone but the first in a pair with a solid one, so both key
            // orders occur.
            Collider* w =
                c.walkersAreTriggers
                    ? static_cast<Collider*>(Sphere("w" + std::to_string(i), at, 0.7f, true, 6))
                    : Capsule("w" + std::to_string(i), at, 6);
            walkers.push_back(w);
            all.push_back(w);
        }
        world.IgnoreLayerCollision(6, 6);  // walkers meet only zones
        std::set<Pair> before;
        for (int frame = 0; frame < 25; ++frame) {
            for (Collider* w : walkers)
                if (rng.Range(0.0f, 1.0f) < 0.7f)
                    w->transform().Translate({rng.Range(-0.8f, 0.8f), 0, rng.Range(-0.8f, 0.8f)});
            // Happens at frames 4, 13 and 22 for walkers 0, 1 and 2. Each is toggled once, so it
            // leaves and does not come back.
            if (frame % 9 == 4) {
                // Leaving drops the pairs silently; the reference forgets them too.
                Collider* w = walkers[static_cast<size_t>(frame / 9)];
                w->SetEnabled(!w->registered());
                std::erase_if(before, [&](const Pair& p) {
                    return std::get<2>(p) == w || std::get<3>(p) == w;
                });
            }
            if (c.zonesChange && frame % 4 == 1) {
                // Zones fill the first 120 entries, so the remainder always picks a zone. Frames
                // 1, 5, 9, 13, 17 and 21 give zones 13, 65, 117, 49, 101 and 33, with three frames
                // of still zones after each change.
                Collider* zone = all[static_cast<size_t>(frame * 13 % 120)];
                // The quotient 0 to 5 modulo 3 goes through the actions in turn, each one twice in
                // the 25 frames.
                switch (frame / 4 % 3) {
                    case 0:
                        zone->transform().SetPosition(
                            {rng.Range(0.0f, 40.0f), 0, rng.Range(0.0f, 40.0f)});
                        break;
                    case 1:
                        zone->SetEnabled(!zone->registered());
                        std::erase_if(before, [&](const Pair& p) {
                            return std::get<2>(p) == zone || std::get<3>(p) == zone;
                        });
                        break;
                    default:
                        // Layer 9 meets the same layers as 0 does here, so the zone keeps its
                        // pairs. The change must neither lose them nor report them again.
                        zone->gameObject()->SetLayer(zone->layer() == 0 ? 9 : 0);
                        break;
                }
            }
            local.Step();
            std::set<Pair> now = Touching(world, all);
            ASSERT_EQ(Take(), Changes(before, now)) << c.what << ", frame " << frame;
            EXPECT_EQ(world.contactCount(), now.size()) << c.what << ", frame " << frame;
            before = std::move(now);
        }
        // Shows that walkers were still in contact at the end, so the comparison had something to
        // compare.
        EXPECT_FALSE(before.empty()) << c.what;
    }
}

TEST_F(PhysicsWorldTest, LeavingAndComingBackBetweenTwoPassesEntersAgainWithoutAnExit) {
    struct Case {
        const char* how;
        bool queryBetween;  // a sphere query between the leave and the return packs the world
        bool moveOthers;    // the other side moves in the same frame
    };
    // Crosses the two conditions, as the unit's return must look the same to the pass whether or
    // not a query ran or the zone moved meanwhile.
    const Case cases[] = {{"plain", false, false},
                          {"with a query in between", true, false},
                          {"while the zone moves", false, true},
                          {"with a query while the zone moves", true, true}};
    for (const Case& c : cases) {
        Application local;
        PhysicsWorld& world = local.Service<PhysicsWorld>();
        SphereCollider* zone = Sphere("zone", {0, 0, 0}, 2.0f);
        CapsuleCollider* unit = Capsule("unit", {0, 0, 0});
        CapsuleCollider* stayer = Capsule("stayer", {1, 0, 0});
        Capsule("leaver", {-1, 0, 0});
        local.Step();
        Take();
        ASSERT_EQ(world.contactCount(), 3u) << c.how;
        Destroy(GameObject::Find("leaver"));  // gone for good: its pair drops silently
        // Drops the unit's contact at once and without an exit. Coming back before the next pass
        // does not restore it, so that pass must report the pair as new.
        unit->SetEnabled(false);
        if (c.queryBetween) {
            // The unit is off the world, and the stayer at x 1 with radius 0.5 is beyond the small
            // probe's reach.
            EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 0.1f).size(), 1u) << c.how << ": the zone";
        }
        unit->SetEnabled(true);
        // With radius 2 the zone still holds both capsules after this shift, so the move alone
        // makes no news.
        if (c.moveOthers) zone->transform().Translate({0.1f, 0, 0});
        local.Step();
        // The stayer's contact lasted through all this, so it must not be announced again.
        EXPECT_EQ(Take(), (Journal{"zone enter unit", "unit enter zone"})) << c.how;
        EXPECT_EQ(world.contactCount(), 2u) << c.how;
        EXPECT_TRUE(world.AreTouching(*zone, *stayer)) << c.how;
        EXPECT_TRUE(world.AreTouching(*unit, *zone)) << c.how;
        // The pairs kept across the packing still leave when they part.
        zone->transform().SetPosition({30, 0, 0});
        local.Step();
        // The unit comes before the stayer because its id is lower, although it joined the world
        // again later.
        EXPECT_EQ(Take(), (Journal{"zone exit unit", "unit exit zone", "zone exit stayer",
                                   "stayer exit zone"}))
            << c.how;
        EXPECT_EQ(world.contactCount(), 0u) << c.how;
    }
}

TEST_F(OverlapSphereTest, MatchesAScanOfEveryColliderInRegistrationOrder) {
    Random rng(77);
    std::vector<Collider*> order;  // as they joined
    for (int i = 0; i < 80; ++i) {
        Vector3 at{rng.Range(0.0f, 20.0f), 0, rng.Range(0.0f, 40.0f)};
        // Gives layers 5 to 8, the same range the masks below are drawn from.
        int layer = rng.Range(5, 9);
        order.push_back(
            i % 3 == 0
                ? static_cast<Collider*>(Capsule("c" + std::to_string(i), at, layer))
                : Sphere("s" + std::to_string(i), at, rng.Range(0.2f, 6.0f), i % 2 == 0, layer));
    }
    app.Step();
    for (int round = 0; round < 40; ++round) {
        // Some move after the pass, some leave and come back at the end of the order.
        for (int k = 0; k < 5; ++k) {
            // Moves colliders with no pass before the query, so the query has to use their current
            // places.
            Collider* c = order[static_cast<size_t>(rng.Range(0, static_cast<int>(order.size())))];
            c->transform().Translate({rng.Range(-2.0f, 2.0f), 0, rng.Range(-2.0f, 2.0f)});
        }
        if (round % 4 == 1) {
            Collider* c = order[static_cast<size_t>(rng.Range(0, static_cast<int>(order.size())))];
            c->SetEnabled(false);
            c->SetEnabled(true);
            // Mirrors the world's own order: a collider that comes back goes behind all the
            // others. Without this the comparison would fail on order alone.
            std::erase(order, c);
            order.push_back(c);
        }
        Vector3 center{rng.Range(0.0f, 20.0f), 0, rng.Range(0.0f, 40.0f)};
        float radius = rng.Range(0.5f, 8.0f);
        // Every fifth round asks for all layers and the others for a single one; the trigger flag
        // and the cap follow other rhythms, so the filters meet in many combinations.
        uint32_t mask = round % 5 == 0 ? PhysicsWorld::kAllLayers : (1u << rng.Range(5, 9));
        bool triggers = round % 2 == 0;
        size_t maxCount = round % 3 == 0 ? 3 : PhysicsWorld::kNoLimit;
        std::vector<Collider*> expected;
        ColliderShape probe = ColliderShape::Sphere(center, radius);
        for (Collider* c : order) {
            if ((mask & (1u << c->layer())) == 0 || (c->isTrigger() && !triggers)) continue;
            if (!c->WorldShape().Overlaps(probe)) continue;
            // Counts after the layer, trigger and shape checks, so colliders that were filtered
            // out do not use up the cap.
            if (expected.size() < maxCount) expected.push_back(c);
        }
        // Compares pointers in sequence, so order and cap are checked along with membership.
        EXPECT_EQ(physics.OverlapSphere(center, radius, mask, triggers, maxCount), expected)
            << "round " << round;
        // A pass runs on rounds 0, 7, 14 and so on, so queries are checked right after a pass and
        // also after several rounds of moves without one.
        if (round % 7 == 0) app.Step();
    }
}
}  // namespace
}  // namespace engine
