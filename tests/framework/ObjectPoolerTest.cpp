/*
 * Checks a pool that keeps a list of prefab copies for each string key. InitKey must name the
 * prefab and parent first; after that GetPooledObject returns a free copy or makes one if none is
 * free. A copy is free while it is inactive, so the caller claims it by activating it and
 * BackToPool frees it again. Destroyed copies stay in the count but are not handed out, and Clear
 * forgets the keys at once while the objects go after a delay.
 */
#include "framework/ObjectPooler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ramparion {
namespace {

class Bullet : public engine::Component {};

class ObjectPoolerTest : public ::testing::Test {
  protected:
    engine::Application app;
    // Builds one copy: an object with a Bullet on it, placed under the parent the caller passes
    // in, which may be null.
    engine::Prefab bulletPrefab{"Assets/Prefabs/Bullet.prefab", [](engine::GameObject* parent) {
                                    auto* go = engine::GameObject::Create("Bullet", parent);
                                    go->AddComponent<Bullet>();
                                    return go;
                                }};
    // Members are initialised in order of declaration, so the application exists by the time this
    // object is created.
    engine::GameObject* holder = engine::GameObject::Create("Pool");
    ObjectPooler<Bullet> pool;

    // Runs fn and compares the whole message of the runtime_error it throws. Another exception
    // type is not caught here and fails the test by itself.
    static void ExpectError(const std::function<void()>& fn, const std::string& message) {
        try {
            fn();
            ADD_FAILURE() << "no error, expected " << message;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
};

TEST_F(ObjectPoolerTest, UnknownAndDuplicateKeys) {
    ExpectError([&] { pool.GetPooledObject("arrow"); },
                "ObjectPooler dic has not contained key arrow");
    ExpectError([&] { pool.AddPoolObject("arrow", 1); },
                "ObjectPooler dic has not contained key arrow");
    ExpectError([&] { pool.CountPoolObject("arrow"); },
                "ObjectPooler dic has not contained key arrow");
    EXPECT_FALSE(pool.HaveContainKey("arrow"));
    pool.InitKey("arrow", bulletPrefab, holder);
    EXPECT_TRUE(pool.HaveContainKey("arrow"));
    // The key alone decides: a different parent does not make the second InitKey acceptable.
    ExpectError([&] { pool.InitKey("arrow", bulletPrefab, nullptr); },
                "ObjectPooler dic contained key arrow");
}

TEST_F(ObjectPoolerTest, CopiesAreMadeInactiveUnderTheParent) {
    pool.InitKey("arrow", bulletPrefab, holder);
    const auto made = pool.AddPoolObject("arrow", 3);
    ASSERT_EQ(made.size(), 3u);
    for (Bullet* b : made) {
        EXPECT_FALSE(b->gameObject()->activeSelf());
        EXPECT_EQ(b->transform().parent(), &holder->transform());
    }
    EXPECT_EQ(pool.CountPoolObject("arrow"), 3);

    pool.InitKey("rootless", bulletPrefab, nullptr);
    // With a null parent the copy ends up at the top of the scene.
    EXPECT_EQ(pool.GetPooledObject("rootless")->transform().parent(), nullptr);
}

TEST_F(ObjectPoolerTest, GrowsOnlyWhenNoCopyIsFree) {
    pool.InitKey("arrow", bulletPrefab, holder);
    Bullet* first = pool.GetPooledObject("arrow");
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(pool.GetPooledObject("arrow"), first) << "not activated yet, so still free";
    EXPECT_EQ(pool.CountPoolObject("arrow"), 1);

    // Activating the copy is what takes it out of the free ones. With none left, the next request
    // makes a second and the count goes from 1 to 2.
    first->gameObject()->SetActive(true);
    Bullet* second = pool.GetPooledObject("arrow");
    EXPECT_NE(second, first);
    EXPECT_EQ(pool.CountPoolObject("arrow"), 2);

    // Needs no pool and no key, just the copy. It is free again afterwards, so the next request
    // returns it and the count stays at 2.
    ObjectPooler<Bullet>::BackToPool(first);
    EXPECT_EQ(pool.GetPooledObject("arrow"), first);
    EXPECT_EQ(pool.CountPoolObject("arrow"), 2);
}

TEST_F(ObjectPoolerTest, CopyUnderAnInactiveParentCountsAsFree) {
    auto* parent = engine::GameObject::Create("Parent");
    pool.InitKey("arrow", bulletPrefab, parent);
    Bullet* b = pool.GetPooledObject("arrow");
    b->gameObject()->SetActive(true);
    // The copy's own active flag stays on. That it is still handed out shows that the pool judges
    // activity through the parents, not by that flag alone.
    parent->SetActive(false);
    EXPECT_EQ(pool.GetPooledObject("arrow"), b);
}

TEST_F(ObjectPoolerTest, DestroyedCopyIsCountedButNotHandedOut) {
    pool.InitKey("arrow", bulletPrefab, holder);
    const auto made = pool.AddPoolObject("arrow", 2);
    engine::Destroy(made[0]->gameObject());  // pending until the frame's end
    // A copy marked for destruction is passed over even before the frame ends.
    EXPECT_EQ(pool.GetPooledObject("arrow"), made[1]);
    app.Step();
    EXPECT_EQ(pool.CountPoolObject("arrow"), 2) << "a destroyed copy still counts";
    // Now one copy is destroyed and the other in use, so a third has to be made. The dead entry
    // keeps its place, hence the count of 3 with two living copies.
    made[1]->gameObject()->SetActive(true);
    Bullet* fresh = pool.GetPooledObject("arrow");
    EXPECT_NE(fresh, made[1]);
    EXPECT_EQ(pool.CountPoolObject("arrow"), 3);
}

TEST_F(ObjectPoolerTest, BackAllToPool) {
    pool.InitKey("a", bulletPrefab, holder);
    pool.InitKey("b", bulletPrefab, nullptr);
    Bullet* a = pool.GetPooledObject("a");
    Bullet* b = pool.GetPooledObject("b");
    a->gameObject()->SetActive(true);
    b->gameObject()->SetActive(true);
    // AddPoolObject returns the newly made copies, so this destroys the extra one and not the copy
    // held in a. It leaves a dead entry in the list that BackAllToPool has to get past.
    engine::DestroyImmediate(pool.AddPoolObject("a", 1).front()->gameObject());
    pool.BackAllToPool();
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());
}

TEST_F(ObjectPoolerTest, ClearDestroysAfterTheDelayAndForgetsKeys) {
    pool.InitKey("arrow", bulletPrefab, holder);
    engine::Ref<Bullet> copy(pool.GetPooledObject("arrow"));
    pool.Clear(0.5f);
    ExpectError([&] { pool.GetPooledObject("arrow"); },
                "ObjectPooler dic has not contained key arrow");
    // Ten frames must stay below the 0.5 s delay and forty must reach it, so this test relies on a
    // frame step of at least 0.0125 s and less than 0.05 s.
    app.StepFrames(10);
    EXPECT_TRUE(copy) << "still waiting for the delay";
    app.StepFrames(30);
    EXPECT_FALSE(copy);
    // The key was forgotten, so using it again is no duplicate and its list starts empty.
    pool.InitKey("arrow", bulletPrefab, holder);
    EXPECT_EQ(pool.CountPoolObject("arrow"), 0);
}

TEST_F(ObjectPoolerTest, TemplateWithoutTheComponentFails) {
    engine::Prefab empty{"Empty.prefab", [](engine::GameObject* parent) {
                             return engine::GameObject::Create("E", parent);
                         }};
    pool.InitKey("empty", empty, nullptr);
    EXPECT_THROW(pool.GetPooledObject("empty"), std::runtime_error);
    // The copy without a Bullet was not added to the list before the error was thrown.
    EXPECT_EQ(pool.CountPoolObject("empty"), 0);
}

}  // namespace
}  // namespace ramparion
