/*
 * Checks the two components that put a price on a button, one for a single resource and one for
 * several. Fake frames record what the components send them, so amounts can be read back without
 * real images. A list of needs reaches the frames in two ways: fixed frames pick out the entry
 * with their own resource id, while dynamic frames are created from a prefab, one for each entry.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "../popups/PopupFixture.h"
#include "engine/ui/Canvas.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/ButtonWithManyResources.h"
#include "framework/buttons/ButtonWithResource.h"
#include "framework/buttons/IResourceFrame.h"

namespace ramparion {
namespace {

// Records the calls made through IResourceFrame. It is a Component as well because the price
// buttons hold their frames as Ref<Component>.
class FakeFrame : public engine::Component, public IResourceFrame {
  public:
    int32_t ResourceId() const override { return id; }
    void SetResourceId(int32_t resourceId) override { id = resourceId; }
    void SetAmount(int64_t value) override { amount = value; }
    void LoadImage() override { ++imageLoads; }
    int32_t id = 0;
    // Starts at -1, so a frame that was never given an amount differs from one that was given 0.
    int64_t amount = -1;
    int imageLoads = 0;
};

class PriceButtonsTest : public test::PopupFixture {
  protected:
    PriceButtonsTest() {
        canvas = engine::GameObject::Create("Screen");
        canvas->AddComponent<engine::Canvas>();
        registry().RegisterPrefab("TestFrame.prefab", [](engine::GameObject* parent) {
            auto* go = engine::GameObject::Create("Frame", parent);
            go->AddComponent<FakeFrame>();
            return go;
        });
    }
    // Returns the price component, not the button. T is added to the object that already carries
    // the KlButton, whose clicks it passes on through its own onClick.
    template <class T>
    T* MakePriceButton(const char* name) {
        auto* button = ButtonPrefabs::MakeButton<KlButton>(name, canvas, {0.5f, 0.5f}, {0, 0},
                                                           {200, 60}, engine::Color::white(), "");
        Layout();
        return button->gameObject()->AddComponent<T>();
    }
    FakeFrame* Frame(engine::GameObject* parent, int32_t id) {
        auto* frame = engine::GameObject::Create("Frame", parent)->AddComponent<FakeFrame>();
        frame->id = id;
        return frame;
    }
    engine::GameObject* canvas = nullptr;
};

TEST_F(PriceButtonsTest, SingleResourceShowsItsAmountAndForwardsClicks) {
    auto* price = MakePriceButton<ButtonWithResource>("Buy");
    FakeFrame* frame = Frame(price->gameObject(), 2);
    price->resourceFrame3 = engine::Ref<engine::Component>(frame);
    // Larger than a 32-bit integer can hold (2,147,483,647), so a narrowing anywhere on the way to
    // the frame would show.
    price->SetAmount(5'000'000'000LL);
    EXPECT_EQ(price->Amount(), 5'000'000'000LL);
    EXPECT_EQ(frame->amount, 5'000'000'000LL);
    // Hides the price only; the button must still take the tap below.
    price->SetIsEnableResource(false);
    EXPECT_FALSE(frame->gameObject()->activeSelf());
    int clicks = 0;
    price->onClick.Add([&] { ++clicks; });
    driver.Tap("Buy");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PriceButtonsTest, FixedFramesTakeTheAmountOfTheirResource) {
    auto* price = MakePriceButton<ButtonWithManyResources>("Upgrade");
    FakeFrame* gold = Frame(price->gameObject(), 2);
    FakeFrame* rock = Frame(price->gameObject(), 3);
    price->resourceFrames = {engine::Ref<engine::Component>(gold),
                             engine::Ref<engine::Component>(rock)};
    // Order does not matter between frames: rock (id 3) takes 7 from the first entry. For gold (id
    // 2) the first match wins, so it gets 40 and the 99 is not added or used, though Resources()
    // keeps all three entries.
    price->SetResourcesNeed(
        {GameData::Resource(3, 7), GameData::Resource(2, 40), GameData::Resource(2, 99)});
    EXPECT_EQ(gold->amount, 40);
    EXPECT_EQ(rock->amount, 7);
    EXPECT_EQ(price->Resources().size(), 3u);
    // Rock's id 3 has no entry in this list, and a fixed frame without an amount is an error, not
    // a zero.
    EXPECT_THROW(price->SetResourcesNeed({GameData::Resource(2, 1)}), std::runtime_error);
}

TEST_F(PriceButtonsTest, DynamicFramesAreMadePerResourceInOrder) {
    auto* price = MakePriceButton<ButtonWithManyResources>("Build");
    auto* wrap = engine::GameObject::Create("Prices", price->gameObject());
    price->wrpResource = engine::Ref<engine::GameObject>(wrap);
    price->prfResourceFrame = "TestFrame.prefab";
    // The order of the list becomes the order of the children under `wrap`, and each new frame
    // gets its id and amount.
    price->SetResourceNeedNDynamicLoad({GameData::Resource(1, 3), GameData::Resource(2, 250)});
    auto frames = wrap->GetComponentsInChildren<FakeFrame>();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0]->id, 1);
    EXPECT_EQ(frames[0]->amount, 3);
    EXPECT_EQ(frames[1]->id, 2);
    EXPECT_EQ(frames[1]->amount, 250);
    EXPECT_EQ(frames[1]->imageLoads, 1);
    // With dynamic frames the switch acts on the wrapper, which hides all of them together.
    price->SetIsEnableResource(false);
    EXPECT_FALSE(wrap->activeSelf());
}

}  // namespace
}  // namespace ramparion
