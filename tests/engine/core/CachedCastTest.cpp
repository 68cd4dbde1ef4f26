/*
 * Holds CachedCast to the answers of dynamic_cast, misses included, for components that carry the
 * same interfaces at different offsets. The fixture gives each test one object to hang components
 * on. FindCachedComponent is then checked for order and for skipping components already marked for
 * destruction.
 */
#include "engine/core/CachedCast.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace {

struct Sized {
    virtual ~Sized() = default;
    virtual float Size() const = 0;
};
struct Named {
    virtual ~Named() = default;
    virtual const char* Name() const = 0;
};

// The interfaces sit at different places inside each class, as layout elements do in widgets.
class Plain final : public engine::Component {};
class SizedFirst : public engine::Component, public Sized {
  public:
    float Size() const override { return 1; }
};
// Named comes before Sized here, so the way from the component to its Sized part differs from
// SizedFirst's, and one remembered offset for both classes would give a wrong pointer.
class NamedThenSized : public engine::Component, public Named, public Sized {
  public:
    const char* Name() const override { return "both"; }
    float Size() const override { return 2; }
    double padding[3] = {};
};
class Deeper final : public NamedThenSized {
  public:
    float Size() const override { return 3; }
};

class CachedCastTest : public ::testing::Test {
  protected:
    engine::Application app;
    engine::GameObject* go = engine::GameObject::Create("Node");
};

TEST_F(CachedCastTest, GivesWhatDynamicCastGivesForEveryTypeAndAskedTwice) {
    std::vector<engine::Component*> components = {
        go->AddComponent<Plain>(), go->AddComponent<SizedFirst>(),
        go->AddComponent<NamedThenSized>(), go->AddComponent<Deeper>()};
    // The second round repeats each question after it has been answered once, hits and misses
    // alike: Plain is not Sized.
    for (int round = 0; round < 2; ++round)
        for (engine::Component* c : components) {
            EXPECT_EQ(engine::CachedCast<Sized>(c), dynamic_cast<Sized*>(c));
            EXPECT_EQ(engine::CachedCast<Named>(c), dynamic_cast<Named*>(c));
            EXPECT_EQ(engine::CachedCast<Plain>(c), dynamic_cast<Plain*>(c));
            EXPECT_EQ(engine::CachedCast<NamedThenSized>(c), dynamic_cast<NamedThenSized*>(c));
        }
    EXPECT_FLOAT_EQ(engine::CachedCast<Sized>(components[3])->Size(), 3);
    EXPECT_EQ(engine::CachedCast<Sized>(nullptr), nullptr);
}

TEST_F(CachedCastTest, FindsTheFirstLiveComponentOfAType) {
    auto* first = go->AddComponent<SizedFirst>();
    auto* second = go->AddComponent<Deeper>();
    EXPECT_EQ(engine::FindCachedComponent<Sized>(*go), static_cast<Sized*>(first));
    // Both components are Sized, and the first added wins until it is destroyed; the removal
    // itself is still pending here.
    engine::Destroy(first);
    EXPECT_EQ(engine::FindCachedComponent<Sized>(*go), static_cast<Sized*>(second))
        << "a component waiting to be destroyed is passed over";
    EXPECT_EQ(engine::FindCachedComponent<Plain>(*go), nullptr);
}

}  // namespace
