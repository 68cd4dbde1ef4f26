/*
 * Moves the storage's gold into the inventory at once and lets the counters catch up afterwards.
 * Take books the gold, adds it to pending_ and starts the count-up, which lowers pending_ step by
 * step. Counters are told the owned gold less pending_, so the animation never changes what the
 * player owns. OpenOffer asks for the multiplier, and FlyGold shows the icons on their way to the
 * counter.
 */
#include "screens/town/GoldCollection.h"

#include <algorithm>
#include <memory>

#include "data/config/Define/AssetKey.h"
#include "data/config/Define/Resource.h"
#include "engine/core/Application.h"
#include "engine/ui/CanvasSystem.h"
#include "framework/ResourceChanged.h"
#include "framework/SingletonObserver.h"
#include "framework/popups/PopupUIAnimation_Fade.h"
#include "framework/popups/PopupUIAnimation_None.h"
#include "framework/popups/PopupUIBuilder.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/popups/VisualRewardFx.h"
#include "framework/resources/ResourceStatusUI.h"
#include "screens/town/StorageBuilding.h"
#include "screens/town/TownScreenHelper.h"
#include "services/PopupWatchAdGetMore.h"
#include "state/GD_Inventory.h"
#include "state/GD_StorageBuilding.h"

namespace ramparion {

namespace {

constexpr int32_t kGold = static_cast<int32_t>(Define::Resource::Gold);
// Where the home screen's gold counter sits, from the top left corner of the screen.
constexpr engine::Vector2 kCounterFromTopLeft{260, 150};

}  // namespace

int64_t GoldCollection::Take(float multiplier) {
    GD_StorageBuilding& storage = GD_StorageBuilding::Instance();
    // Read before the transaction, because both the credit and the undo need the amount from
    // before the storage was emptied.
    const int64_t gold = storage.GoldInStorage();
    if (gold <= 0) return 0;
    // Whole numbers all the way: a float product loses gold above 2^24.
    const int64_t amount = gold * static_cast<int64_t>(multiplier);
    const bool stored = TownScreenHelper::PayTogether(
        [&] {
            GD_Inventory::Instance().ChangeGold(amount, true);
            // With a storage building in the scene the emptying goes through that object;
            // otherwise the stored state is emptied directly, so Take does not need the town map.
            if (Gameplay::Building::StorageBuilding* town = SceneStorage())
                town->CollectResource();
            else
                storage.CollectResourceStorage();
        },
        [&] {
            // Puts back just what is missing. If 300 were taken and the storage is at 0, it gets
            // 300; if it still holds 300, nothing is added, so the gold cannot double.
            if (storage.GoldInStorage() < gold)
                storage.IncreaseGoldStorage(gold - storage.GoldInStorage());
        });
    if (!stored) return 0;
    // Must come before ShowCounter. With 1000 owned and 300 taken, the inventory holds 1300 and
    // pending_ is 300, so the counters start from 1000 instead of jumping to the end.
    pending_ += amount;
    ShowCounter();
    CollectGoldIntoInventory(kDelaySeconds, kTimeSeconds, amount).Forget();
    return amount;
}

// Splits the amount into equal whole steps and a rest. With the default times 0.7 / 0.15 gives 4
// steps: 302 gold counts up as 4 times 75, then 2. A time shorter than one step gives 0 steps, and
// the whole amount is counted up right after the delay.
engine::Task<void> GoldCollection::CollectGoldIntoInventory(float delayTimeSeconds,
                                                            float timeInSeconds, int64_t amount) {
    const auto steps = static_cast<int64_t>(timeInSeconds / kStepSeconds);
    const int64_t perStep = steps > 0 ? amount / steps : 0;
    co_await engine::Delay(delayTimeSeconds, true);
    for (int64_t i = 0; i < steps; ++i) {
        // The singleton is looked up at each step, so a resume after a wait does not use the
        // `this` of the call.
        Instance().CountUp(perStep);
        co_await engine::Delay(kStepSeconds, true);
    }
    // The rest brings the total to exactly `amount`; without it the division's remainder would
    // stay in pending_ and the counters would remain too low.
    Instance().CountUp(amount - steps * perStep);
}

// Takes that overlap share pending_, and each count-up removes its own amount from the sum.
void GoldCollection::CountUp(int64_t amount) {
    pending_ = std::max<int64_t>(0, pending_ - amount);
    ShowCounter();
}

void GoldCollection::ShowCounter() const {
    const int64_t owned = GD_Inventory::Instance().GetResource(kGold).Amount;
    // Gold can be spent while the count-up runs: with 100 owned and 300 pending the difference is
    // -200, and the counters are told 0.
    SingletonObserver<ResourceChanged>::Instance().Notify(
        ResourceChanged(kGold, std::max<int64_t>(0, owned - pending_)));
}

PopupWatchAdGetMore* GoldCollection::OpenOffer(engine::Component& owner,
                                               std::function<void(float)> onTake) {
    const int64_t gold = GD_StorageBuilding::Instance().GoldInStorage();
    if (gold <= 0) return nullptr;
    auto* offer = ReferencePopup::ContentOf<PopupWatchAdGetMore>(ReferencePopup::Show(
        PopupWatchAdGetMore::kAddress, std::make_shared<PopupUIAnimation_Fade>()));
    if (!offer) return nullptr;
    offer->Init(kGold, gold, 2);
    // The offer can outlive its opener, so the callback holds a Ref and tests it before calling
    // onTake.
    engine::Ref<engine::Component> alive(&owner);
    offer->OnTakeEvent.Add(
        [alive, onTake = std::move(onTake)](float multiplier) {
            if (alive) onTake(multiplier);
        },
        &owner);
    return offer;
}

Gameplay::Building::StorageBuilding* GoldCollection::SceneStorage() {
    return engine::Application::Current().world().FindFirst<Gameplay::Building::StorageBuilding>();
}

engine::Vector3 GoldCollection::GoldCounterScreenPosition() {
    for (ResourceStatusUI* counter :
         engine::Application::Current().world().FindAll<ResourceStatusUI>())
        if (counter->Resource == Define::Resource::Gold) return counter->ImgResourcePosition();
    const engine::Vector2 screen = engine::CanvasSystem::Current().screenSize();
    // Screen y grows upwards here, so the offset from the top is subtracted: on a screen 1080 high
    // the point is (260, 930).
    return {kCounterFromTopLeft.x, screen.y - kCounterFromTopLeft.y, 0};
}

void GoldCollection::FlyGold(engine::Vector3 source) {
    PopupUICtrl* popup = PopupUIBuilder()
                             .SetContentAddress(std::string(Define::AssetKey::PopupVisualRewardFx))
                             .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
                             .SetPreventClickOutside(false)
                             .SetAnimationCtrl(std::make_shared<PopupUIAnimation_None>())
                             .Show();
    // Without a popup, or without the effect on its content, nothing flies. The credit does not
    // depend on it.
    if (auto* fx = popup ? popup->ContentGO()->GetComponent<VisualRewardFx>() : nullptr)
        fx->Init(kGold, source, GoldCounterScreenPosition());
}

}  // namespace ramparion
