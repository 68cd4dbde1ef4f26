/*
 * Checks how AssetRegistry turns addresses into shared assets and prefab instances. A load is
 * queued when asked for and ends on a later application step, or earlier through
 * WaitForCompletion. Once it has succeeded it holds a reference until its handle is released, its
 * owner is destroyed or its instance is given back. The fixture supplies one prefab, one Config
 * and an empty directory for files, so each test adds just what it needs.
 */
#include "engine/assets/AssetRegistry.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/TempDir.h"

namespace engine {
namespace {

struct Config {
    int value = 0;
};

class AssetRegistryTest : public ::testing::Test {
  protected:
    AssetRegistryTest() {
        assets.SetFileRoot(files.Path());
        // The builder runs for each instance made, not for a load, and builds lets tests count
        // that. Its root is called ArcherRoot on purpose: the names the tests expect come from the
        // address instead.
        assets.RegisterPrefab("Assets/Prefabs/Heroes/Archer.prefab", [this](GameObject* parent) {
            ++builds;
            auto* root = GameObject::Create("ArcherRoot", parent);
            GameObject::Create("Bow", root);
            return root;
        });
        assets.RegisterAsset("Config", std::make_shared<Config>(Config{7}));
    }

    // Members are destroyed in reverse order, so the directory outlives the application that uses
    // it as file root. assets is fetched from app and has to follow it.
    testing::TempDir files;
    Application app;
    AssetRegistry& assets = app.Service<AssetRegistry>();
    int builds = 0;
};

TEST_F(AssetRegistryTest, LoadsEndOnALaterFrameInRequestOrder) {
    std::vector<std::string> order;
    auto a = assets.LoadAssetAsync<Sprite>("Assets/Textures/GUI/Gold.png");
    auto b = assets.LoadAssetAsync<Prefab>("Assets/Prefabs/Heroes/Archer.prefab");
    auto c = assets.LoadAssetAsync<Config>("Config");
    a.Completed([&](auto&) { order.push_back("a"); });
    // This callback is added before the one for b, yet b must be reported first: the order follows
    // the requests, not the Completed calls.
    c.Completed([&](auto&) {
        order.push_back("c");
        // Asked for during a completion: waits for the next frame.
        assets.LoadAssetAsync<Config>("Config").Completed([&](auto&) { order.push_back("d"); });
    });
    b.Completed([&](auto&) { order.push_back("b"); });
    EXPECT_FALSE(a.IsDone());
    EXPECT_EQ(assets.PendingCount(), 3u);

    app.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(a.Status(), AssetStatus::Succeeded);
    EXPECT_EQ(c.Get()->value, 7);
    EXPECT_EQ(b.Get()->name(), "Archer");
    app.Step();
    EXPECT_EQ(order.back(), "d");
}

TEST_F(AssetRegistryTest, WaitForCompletionEndsEarlierRequestsFirst) {
    std::vector<std::string> order;
    auto first = assets.LoadAssetAsync<Config>("Config");
    first.Completed([&](auto&) { order.push_back("first"); });
    auto second = assets.LoadAssetAsync<Prefab>("Assets/Prefabs/Heroes/Archer.prefab");
    second.Completed([&](auto&) { order.push_back("second"); });
    auto third = assets.LoadAssetAsync<Config>("Config");

    third.Completed([&](auto&) { order.push_back("third"); });  // never ends: the test stops first

    // Waiting for the second load also ends the first, so the request order holds even without a
    // step. Loads asked for later stay pending.
    auto prefab = second.WaitForCompletion();
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(third.IsDone());
}

struct FaultCase {
    const char* name;
    const char* address;
    bool asSprite;
    const char* message;
};

class AssetFaultTest : public AssetRegistryTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(AssetFaultTest, FaultsTheLoadWithAClearError) {
    const FaultCase& c = GetParam();
    files.Write("Broken.png", "not an image at all");
    std::exception_ptr seen;
    // Generic, since sprite and prefab handles are different types. The parameter is a copy of the
    // handle, which still reports on the same load.
    auto check = [&](auto handle) {
        handle.Completed([&](const auto& h) { seen = h.OperationException(); });
        auto task = handle.AsTask();
        app.Step();
        EXPECT_EQ(handle.Status(), AssetStatus::Failed);
        EXPECT_TRUE(task.IsFaulted());
        EXPECT_EQ(handle.Get(), nullptr);
        // Waiting on a load that has already failed throws its error again, while Get merely
        // returns null.
        EXPECT_THROW(handle.WaitForCompletion(), std::runtime_error);
        handle.Release();
    };
    if (c.asSprite)
        check(assets.LoadAssetAsync<Sprite>(c.address));
    else
        check(assets.LoadAssetAsync<Prefab>(c.address));
    // Stops here if no error was stored, because rethrowing an empty exception_ptr is undefined.
    ASSERT_TRUE(seen);
    try {
        std::rethrow_exception(seen);
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    // A failed load takes no reference, and releasing its handle must not push the count below 0.
    EXPECT_EQ(assets.ReferenceCount(c.address), 0);
    EXPECT_EQ(assets.LoadedCount(), 0u);
}

// An image that exists but can't be decoded is a fault, unlike a missing image, which gets a
// placeholder. The last two addresses look relative until "Assets/" is taken off, leaving
// "/etc/secret.png" and "../../secret.png", so the path has to be checked after that.
INSTANTIATE_TEST_SUITE_P(
    Faults, AssetFaultTest,
    ::testing::Values(
        FaultCase{"UnknownPrefab", "Nope.prefab", false, "Unknown asset address \"Nope.prefab\""},
        FaultCase{"UnknownNonImage", "Nope.asset", true, "Unknown asset address"},
        FaultCase{"WrongType", "Assets/Prefabs/Heroes/Archer.prefab", true,
                  "is not of the requested type"},
        FaultCase{"DamagedImage", "Broken.png", true, "Cannot decode image Broken.png"},
        FaultCase{"OutsideTheAssets", "../../etc/secret.png", true, "Invalid asset address"},
        FaultCase{"AbsoluteOnceThePrefixIsOff", "Assets//etc/secret.png", true,
                  "Invalid asset address"},
        FaultCase{"UpwardsOnceThePrefixIsOff", "Assets/../../secret.png", true,
                  "Invalid asset address"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssetRegistryTest, ReferencesCountPerLoadAndReachZero) {
    auto a = assets.LoadAssetAsync<Config>("Config");
    auto b = assets.LoadAssetAsync<Config>("Config");
    app.Step();
    // Both loads share one object, but each counts as its own reference and needs its own Release.
    EXPECT_EQ(a.Get(), b.Get());
    EXPECT_EQ(assets.ReferenceCount("Config"), 2);

    a.Release();
    EXPECT_FALSE(a.IsValid());
    EXPECT_EQ(assets.ReferenceCount("Config"), 1);
    {
        LogCapture log;
        // A second Release on the same handle logs an error and leaves the count alone. Otherwise
        // it would take away the reference that b still holds.
        a.Release();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "already released"));
    }
    EXPECT_EQ(assets.ReferenceCount("Config"), 1);
    b.Release();
    EXPECT_EQ(assets.ReferenceCount("Config"), 0);
    EXPECT_EQ(assets.LoadedCount(), 0u);
}

TEST_F(AssetRegistryTest, ReleasingBeforeTheEndTakesNoReference) {
    auto h = assets.LoadAssetAsync<Config>("Config");
    h.Release();
    app.Step();
    // A load released while pending ends as Failed on the next step instead of taking a reference
    // that nobody would give back.
    EXPECT_EQ(h.Status(), AssetStatus::Failed);
    EXPECT_EQ(assets.ReferenceCount("Config"), 0);
}

TEST_F(AssetRegistryTest, OwnerDestroyedReleasesItsLoads) {
    auto* owner = GameObject::Create("ResourceFrame");
    auto h = assets.LoadAssetAsync<Sprite>("Assets/Textures/GUI/Gold.png");
    h.ReleaseWith(owner);
    app.Step();
    EXPECT_EQ(assets.ReferenceCount("Assets/Textures/GUI/Gold.png"), 1);
    Destroy(owner);
    // Destroy takes effect at the end of a frame, so the release is checked after the steps and
    // not right after the call.
    app.StepFrames(2);
    EXPECT_FALSE(h.IsValid());
    EXPECT_EQ(assets.ReferenceCount("Assets/Textures/GUI/Gold.png"), 0);
}

TEST_F(AssetRegistryTest, InstancesAreNamedClonesAndReleasedOnce) {
    auto* holder = GameObject::Create("ContentWrap");
    auto handle = assets.InstantiateAsync("Assets/Prefabs/Heroes/Archer.prefab", holder);
    EXPECT_EQ(handle.Get(), nullptr);
    app.Step();
    GameObject* copy = handle.Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Archer(Clone)");
    EXPECT_EQ(copy->parent(), holder);
    EXPECT_NE(copy->FindChild("Bow"), nullptr);

    GameObject* now = assets.Instantiate("Assets/Prefabs/Heroes/Archer.prefab");
    EXPECT_EQ(now->name(), "Archer(Clone)");
    // Instantiate works at once, without a step, and each of the two instances ran the builder and
    // holds a reference of its own.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(assets.ReferenceCount("Assets/Prefabs/Heroes/Archer.prefab"), 2);

    // The Ref is made while the object is alive, so that it can later tell that the object is
    // gone; the raw pointer could not.
    Ref<GameObject> copyRef(copy);
    EXPECT_TRUE(assets.ReleaseInstance(copy));
    // Giving back the instance also invalidates the handle that made it, so the one reference
    // can't be dropped twice. Objects the registry did not create are refused with false.
    EXPECT_FALSE(handle.IsValid());  // the content is released exactly once
    EXPECT_FALSE(assets.ReleaseInstance(holder));
    EXPECT_TRUE(assets.ReleaseInstance(now));
    app.Step();
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(assets.ReferenceCount("Assets/Prefabs/Heroes/Archer.prefab"), 0);
    EXPECT_THROW(assets.Instantiate("Missing.prefab"), std::runtime_error);
}

TEST_F(AssetRegistryTest, InstantiateUnderADestroyedParentFaults) {
    auto* holder = GameObject::Create("holder");
    auto handle = assets.InstantiateAsync("Assets/Prefabs/Heroes/Archer.prefab", holder);
    DestroyImmediate(holder);
    app.Step();
    EXPECT_EQ(handle.Status(), AssetStatus::Failed);
    // The parent is looked at before the builder runs, so nothing is built that would have no
    // place to go.
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(assets.ReferenceCount("Assets/Prefabs/Heroes/Archer.prefab"), 0);
}

TEST_F(AssetRegistryTest, ImageAddressesDecodeTheirFileOrMakeAPlaceholder) {
    // The file lies under Textures, not Assets/Textures, because the "Assets/" prefix is dropped
    // before the address is joined to the file root.
    std::filesystem::create_directories(files.Path() / "Textures/GUI");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<uint8_t*>(s->pixels);
    const uint8_t colours[8] = {255, 0, 0, 255, 0, 0, 255, 128};
    // A plain copy that ignores the surface's pitch is enough because the image has a single row:
    // 2 pixels of 4 bytes.
    std::copy(colours, colours + 8, px);
    ASSERT_EQ(IMG_SavePNG(s, (files.Path() / "Textures/GUI/Flag.png").string().c_str()), 0);
    SDL_FreeSurface(s);

    auto file = assets.LoadAssetAsync<Sprite>("Assets/Textures/GUI/Flag.png");
    auto missing = assets.LoadAssetAsync<Sprite>("Assets/Textures/GUI/Icons/GoldMine.png");
    app.Step();
    auto sprite = file.Get();
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->placeholder);
    EXPECT_EQ(sprite->width, 2);
    EXPECT_EQ(sprite->height, 1);
    // PNG is lossless, so the bytes must match exactly. The half-transparent blue pixel also shows
    // that colour is not multiplied by alpha.
    EXPECT_EQ(std::vector<uint8_t>(sprite->pixels->begin(), sprite->pixels->end()),
              std::vector<uint8_t>(colours, colours + 8));

    auto placeholder = missing.Get();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->placeholder);
    // The initials are the capitals of the file name, G and M from GoldMine. Having a placeholder
    // does not make the address known, as the last check shows.
    EXPECT_EQ(placeholder->initials, "GM");
    EXPECT_EQ(placeholder->address, "Assets/Textures/GUI/Icons/GoldMine.png");
    EXPECT_TRUE(assets.IsKnown("Assets/Textures/GUI/Flag.png"));
    EXPECT_FALSE(assets.IsKnown("Assets/Textures/GUI/Icons/GoldMine.png"));
}

TEST_F(AssetRegistryTest, AwaitedLoadGivesTheAsset) {
    // The registry is passed as a parameter and not captured: the lambda object is gone after this
    // statement, while the coroutine keeps its parameters until it ends.
    auto task = [](AssetRegistry& r) -> Task<int> {
        auto cfg = co_await r.LoadAssetAsync<Config>("Config").AsTask();
        auto again = co_await r.LoadAssetAsync<Config>("Config");
        co_return cfg->value + again->value;
    }(assets);
    EXPECT_FALSE(task.IsCompleted());
    app.Step();
    EXPECT_FALSE(task.IsCompleted());  // the second load asked on the first one's frame
    app.Step();
    ASSERT_TRUE(task.IsCompleted());
    // Each load takes one step, and each gives the Config with 7, so the sum is 14.
    EXPECT_EQ(task.Result(), 14);
}

TEST_F(AssetRegistryTest, SoundAddressesNeedAFileOrARegisteredClip) {
    assets.RegisterAsset("Assets/Audio/Click.wav", std::make_shared<AudioClip>("Click", 0.2f));
    auto registered = assets.LoadAssetAsync<AudioClip>("Assets/Audio/Click.wav");
    auto absent = assets.LoadAssetAsync<AudioClip>("Assets/Audio/Win.wav");
    app.Step();
    EXPECT_FLOAT_EQ(registered.Get()->length(), 0.2f);
    // Sounds have no placeholder, so a missing clip fails where a missing image would succeed.
    EXPECT_EQ(absent.Status(), AssetStatus::Failed);
}

}  // namespace
}  // namespace engine
