/*
 * Builds the resource widgets from their prefabs, feeds them resource ids and amounts, and checks
 * the texts, events and picture references that result. Pictures are counted in the registry, and
 * a frame is stepped before each count so that loading or destruction can take effect. The
 * counters also depend on two singletons, the ResourceChanged hub and the inventory, so those
 * tests fill or measure that shared state themselves.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../widgets/WidgetFixture.h"
#include "framework/ResourceChanged.h"
#include "framework/SingletonObserver.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/ButtonWithManyResources.h"
#include "framework/buttons/ButtonWithResource.h"
#include "framework/resources/GridResources.h"
#include "framework/resources/ListResourceStatusUI.h"
#include "framework/resources/ResourceDetailPopupForShop.h"
#include "framework/resources/ResourceFrame.h"
#include "framework/resources/ResourceFrame3.h"
#include "framework/resources/ResourceFrameWithBagSize.h"
#include "framework/resources/ResourcePrefabs.h"
#include "framework/resources/ResourceStatusUI.h"
#include "framework/widgets/ItemFrameFocus.h"
#include "state/GD_Inventory.h"

namespace ramparion {
namespace {

using P = ResourcePrefabs;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ResourceWidgetsTest : public test::WidgetFixture {};

// One input with both expected spellings: prefixed for ResourceFrame and ResourceFrame3, plain for
// ResourceFrame2.
struct AmountCase {
    int32_t resource;
    int64_t amount;
    const char* prefixed;
    const char* plain;
};

TEST_F(ResourceWidgetsTest, AmountTextsFollowTheKindOfResource) {
    // Ids 4 and 5 are durations in seconds: 90 becomes 1m30s, and 3600 becomes 1h with the empty
    // minutes left out. The others are counts, where 2'500'000 is shortened to 2,500K.
    const AmountCase cases[] = {
        {5, 90, "+1m30s", "1m30s"},          {4, 3600, "+1h", "1h"},
        {2, 1500, "x1,500", "1,500"},        {1, 0, "x0", "0"},
        {3, 2'500'000, "x2,500K", "2,500K"},
    };
    // The three frames are reused for all cases, so a text must also be replaced properly when the
    // kind of resource changes from one case to the next.
    auto* frame = Build<ResourceFrame>(P::kResourceFrame);
    auto* frame2 = Build<ResourceFrame2>(P::kResourceFrame2);
    auto* frame3 = Build<ResourceFrame3>(P::kResourceFrame3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefixed);
        frame->Init(c.resource, c.amount);
        EXPECT_EQ(frame->textAmount->text(), c.prefixed);
        // The resource comes first because its kind decides how the amount is written.
        frame2->SetResourceId(c.resource);
        frame2->SetAmount(c.amount);
        EXPECT_EQ(frame2->TextAmount()->text(), c.plain);
        frame3->SetResourceId(c.resource);
        frame3->SetAmount(c.amount);
        EXPECT_EQ(frame3->TextAmount()->text(), c.prefixed);
        // Shortening affects only the text; the frame still holds the exact 2'500'000.
        EXPECT_EQ(frame3->Amount(), c.amount);
    }
}

TEST_F(ResourceWidgetsTest, NegativeAmountIsKeptWithItsTextHidden) {
    auto* frame = Build<ResourceFrame>(P::kResourceFrame);
    frame->Init(2, -5);
    // The amount is neither clamped nor refused. Zero, by contrast, is shown as x0 in the table
    // above.
    EXPECT_EQ(frame->Amount(), -5);
    EXPECT_FALSE(frame->textAmount->gameObject()->activeSelf());
    // The next amount that is not negative has to switch the text on again, not just change it.
    frame->SetAmount(7);
    EXPECT_TRUE(frame->textAmount->gameObject()->activeSelf());
    EXPECT_EQ(frame->textAmount->text(), "x7");
}

TEST_F(ResourceWidgetsTest, FramePictureIsReleasedWhenReplacedAndWhenDestroyed) {
    auto* frame = Build<ResourceFrame>(P::kResourceFrame);
    frame->Init(1, 3);
    driver.StepFrames(1);
    // One frame widget holds exactly one reference to the picture it shows.
    EXPECT_EQ(registry().ReferenceCount(PictureOf(1)), 1);
    // The replaced picture must be let go, or every change of resource would keep one more picture
    // loaded.
    frame->Init(2, 3);
    driver.StepFrames(1);
    EXPECT_EQ(registry().ReferenceCount(PictureOf(1)), 0);
    EXPECT_EQ(registry().ReferenceCount(PictureOf(2)), 1);
    EXPECT_NE(frame->imageResource->sprite(), nullptr);
    // Destroy takes effect with the following frame, and only then is the last reference given up.
    engine::Destroy(frame->gameObject());
    driver.StepFrames(1);
    EXPECT_EQ(registry().ReferenceCount(PictureOf(2)), 0);
}

TEST_F(ResourceWidgetsTest, UnknownResourceFailsInTheTableLookup) {
    auto* frame = Build<ResourceFrame>(P::kResourceFrame);
    EXPECT_THROW(frame->Init(42, 1), std::runtime_error);
    // The lookup fails before a picture is taken, so there is nothing to release afterwards.
    EXPECT_FALSE(frame->HoldsPicture());
}

TEST_F(ResourceWidgetsTest, FrameClickReportsItsResourceAndAmount) {
    auto* frame = Build<ResourceFrame>(P::kResourceFrame);
    frame->Init(3, 250);
    driver.StepFrames(1);
    std::vector<std::pair<int32_t, float>> clicks;
    // The event passes the amount as a float; 250 is represented exactly, so the pair below can be
    // compared with ==.
    frame->OnClickEvent.Add([&](int32_t id, float amount) { clicks.emplace_back(id, amount); });
    driver.Tap(frame->Panel.get());
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], (std::pair<int32_t, float>{3, 250.0f}));
}

TEST_F(ResourceWidgetsTest, BagSizeFrameShowsItsLimit) {
    auto* frame = Build<ResourceFrameWithBagSize>(P::kResourceFrameWithBagSize);
    frame->Init(2, 40, 1200);
    EXPECT_EQ(frame->textAmount->text(), "x40");
    // The limit is written as bare digits. The same value as an amount would read x1,200.
    EXPECT_EQ(frame->textMaxSize->text(), "1200");
}

TEST_F(ResourceWidgetsTest, StatusCounterFollowsOnlyItsOwnResourceUntilDestroyed) {
    auto& hub = SingletonObserver<ResourceChanged>::Instance();
    // The hub is shared by the whole process and may have other listeners, so the test compares
    // with this count rather than with zero.
    const size_t before = hub.ListenerCount();
    auto* status = Build<ResourceStatusUI>(P::kResourceStatusUI);
    status->Resource = Define::Resource::Gold;
    status->SetAmount(10);
    // This change is for id 1, while Gold is id 2, so the counter must keep its 10.
    hub.Notify(ResourceChanged(1, 999));
    EXPECT_EQ(status->Amount(), 10);
    hub.Notify(ResourceChanged(2, 1'234'567));
    EXPECT_EQ(status->Amount(), 1'234'567);
    // The thousands are cut off, not rounded: 1,234,567 would round to 1,235K.
    EXPECT_EQ(status->TextAmount->text(), "1,234K");

    std::vector<int32_t> asked;
    status->OnBtnAddMoreClick.Add([&](int32_t id) { asked.push_back(id); });
    driver.Tap(status->btnAddMore->gameObject());
    // The click carries the counter's own resource id, so one handler can serve several counters.
    EXPECT_EQ(asked, std::vector<int32_t>{2});

    status->LoadImage();
    driver.StepFrames(1);
    EXPECT_EQ(registry().ReferenceCount(PictureOf(2)), 1);
    engine::Destroy(status->gameObject());
    driver.StepFrames(1);
    // The counter must leave the hub when it is destroyed; otherwise a later Notify would call
    // into a dead widget.
    EXPECT_EQ(hub.ListenerCount(), before);
    EXPECT_EQ(registry().ReferenceCount(PictureOf(2)), 0);
}

TEST_F(ResourceWidgetsTest, CounterListReloadsFromTheInventory) {
    auto* list = Build<ListResourceStatusUI>(P::kListResourceStatusUI);
    // One counter is made for each resource, in the order given, so index 1 stands for id 3, which
    // is Rock.
    list->Instantiate({GameData::Resource(1, 5), GameData::Resource(3, 70)});
    ASSERT_EQ(list->resourceStatusUIs.size(), 2u);
    EXPECT_EQ(list->resourceStatusUIs[1]->Resource, Define::Resource::Rock);
    EXPECT_EQ(list->resourceStatusUIs[1]->Amount(), 70);

    auto& inventory = GD_Inventory::Instance();
    // The inventory is keyed by resource id. One amount rises from 5 to 8 and the other falls from
    // 70 to 2, so mixed-up counters would show.
    inventory.OwnedResources = {{1, GameData::Resource(1, 8)}, {3, GameData::Resource(3, 2)}};
    list->ReloadAmount();
    EXPECT_EQ(list->resourceStatusUIs[0]->Amount(), 8);
    EXPECT_EQ(list->resourceStatusUIs[1]->Amount(), 2);
}

TEST_F(ResourceWidgetsTest, GridSelectsTheFirstFrameAndMovesFocusOnOtherClicks) {
    auto* grid = Build<GridResources>(P::kGridResources);
    std::vector<ResourceFrame*> selected;
    // Has to be added before Init, because the first frame is selected without a click and that
    // event would be missed.
    grid->OnSelectEvent.Add([&](ResourceFrame* frame) { selected.push_back(frame); });
    grid->Init({GameData::Resource(1, 1), GameData::Resource(2, 2), GameData::Resource(3, 3)});
    Layout();
    driver.StepFrames(1);
    const auto& frames = grid->ResourceFrames();
    ASSERT_EQ(frames.size(), 3u);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0], frames[0].get());
    EXPECT_TRUE(frames[0]->GetComponent<ItemFrameFocus>()->IsFocus());

    // Tapping the frame that already has the focus raises no second event.
    driver.Tap(frames[0]->Panel.get());
    EXPECT_EQ(selected.size(), 1u);

    driver.Tap(frames[2]->Panel.get());
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[1], frames[2].get());
    // The index, the event and the two focus marks must move together; only one frame keeps the
    // focus.
    EXPECT_EQ(grid->CurrentIndex(), 2);
    EXPECT_FALSE(frames[0]->GetComponent<ItemFrameFocus>()->IsFocus());
    EXPECT_TRUE(frames[2]->GetComponent<ItemFrameFocus>()->IsFocus());
}

TEST_F(ResourceWidgetsTest, DetailShowsTheLocalisedKeysOfTheResourceName) {
    auto* popup = Build<ResourceDetailPopupForShop>(P::kPopupResourceDetailForShop);
    popup->InitUI(4, 600);
    const ResourceDetail& detail = *popup->resourceDetail;
    // No string table in the test: a missing key shows itself.
    EXPECT_EQ(detail.textName->text(), "Resource_AutoBattleSecond_Name");
    EXPECT_EQ(detail.textDesc->text(), "Resource_AutoBattleSecond_Desc");
    EXPECT_EQ(detail.ResourceId(), 4);
    EXPECT_EQ(detail.Amount(), 600);
    // 600 seconds are ten minutes, and the seconds part is left out because it is zero.
    EXPECT_EQ(detail.resourceFrame->textAmount->text(), "+10m");

    driver.StepFrames(1);
    int buys = 0;
    popup->OnBtnBuyClickEvent.Add([&] { ++buys; });
    driver.Tap(popup->btnBuy->gameObject());
    EXPECT_EQ(buys, 1);
}

TEST_F(ResourceWidgetsTest, PriceButtonsShowTheirPricesInResourceFrames) {
    auto* single = Build<ButtonWithResource>(ButtonPrefabs::kButtonWithResource);
    // The button holds its frame under a more general type. The cast gives access to the concrete
    // frame, and the ASSERT stops the test if another kind was built.
    auto* frame = dynamic_cast<ResourceFrame3*>(single->resourceFrame3.get());
    ASSERT_NE(frame, nullptr);
    frame->SetResourceId(2);
    // The button passes the price on to its frame, which formats it for the resource set just
    // before.
    single->SetAmount(1500);
    EXPECT_EQ(frame->TextAmount()->text(), "x1,500");

    auto* many = Build<ButtonWithManyResources>(ButtonPrefabs::kButtonWithManyResources);
    // Creates one frame for each price, in the order given. These are of the ResourceFrame2 kind,
    // so the texts carry no prefix.
    many->SetResourceNeedNDynamicLoad({GameData::Resource(5, 90), GameData::Resource(3, 12)});
    auto frames = many->wrpResource->GetComponentsInChildren<ResourceFrame2>();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0]->TextAmount()->text(), "1m30s");
    EXPECT_EQ(frames[1]->TextAmount()->text(), "12");
    driver.StepFrames(1);
    EXPECT_EQ(registry().ReferenceCount(PictureOf(5)), 1);
}

}  // namespace
}  // namespace ramparion
