/*
 * Keeps a badge with the stored gold over the storage in the town view and turns a tap on it into
 * a collection. The figure shown is read from GD_StorageBuilding, while the scene's storage object
 * supplies the change event and the place on screen. Init wires the button once; after that
 * LateUpdate renews the subscription and the position, and with followsTownView also the
 * visibility. A tap opens an offer whose answer comes back through OnTake.
 */
#include "screens/town/Storage.h"

#include "engine/anim/TweenHandle.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/resources/ResourcePrefabs.h"
#include "framework/ui/UiNodes.h"
#include "screens/battlefield/BattlefieldView.h"
#include "screens/home/BattleHud.h"
#include "screens/home/ScreenFollow.h"
#include "screens/town/GoldCollection.h"
#include "screens/town/StorageBuilding.h"
#include "state/GD_Building.h"
#include "state/GD_StorageBuilding.h"

namespace ramparion {

namespace {

constexpr engine::Vector2 kBadgeSize{240, 84};
constexpr engine::Color kBadgeBack{0.12f, 0.14f, 0.2f, 0.9f};

}  // namespace

// A town without buildings starts with the content hidden. With followsTownView set, LateUpdate
// then decides again from the camera as well.
void Storage::Start() {
    SetActive(!GD_Building::Instance().Buildings.empty());
}

// While the scene has no storage, inited_ stays false, so the call can be repeated; FollowTownView
// does that on later frames. Once it has succeeded, a further call cannot add a second click
// handler.
void Storage::Init() {
    if (inited_ || !GoldCollection::SceneStorage()) return;
    inited_ = true;
    if (btnCollect) btnCollect->onClick().Add([this] { OnBtnCollectClick(); }, this);
    FollowStorage();
}

void Storage::FollowStorage() {
    // A live reference means the handler is already in place. When the referenced storage is gone,
    // the next call subscribes to whichever one the scene holds then.
    if (storage_) return;
    Gameplay::Building::StorageBuilding* storage = GoldCollection::SceneStorage();
    if (!storage) return;
    // A new load of the town replaces the storage object; the badge follows the new one.
    storage_ = engine::Ref<Gameplay::Building::StorageBuilding>(storage);
    storage->OnResourceChanged.Add(
        [this](Define::Resource resource, int64_t amount) {
            OnResourceInStorageChanged(resource, amount);
        },
        this);
}

void Storage::OnDestroy() {
    // The handlers capture this, so they must come off before the badge is gone; the storage may
    // go on raising events.
    if (storage_) storage_->OnResourceChanged.RemoveAll(this);
    if (popupWatchAdGetMore) popupWatchAdGetMore->OnTakeEvent.RemoveAll(this);
}

void Storage::SetActive(bool value) {
    if (content) content->SetActive(value);
    if (!value) return;
    if (goldStorage) goldStorage->SetAmount(GD_StorageBuilding::Instance().GoldInStorage());
    SetTxtColor();
}

bool Storage::IsShown() const {
    return content && content->activeInHierarchy();
}

// Compares the amount in the frame, not the one in the state, so SetAmount has to come before this
// call. With a capacity of 500, a shown 499 is white and 500 is red.
void Storage::SetTxtColor() {
    ResourceFrame3* frame = goldStorage.get();
    engine::Text* text = frame ? frame->TextAmount() : nullptr;
    if (!text) return;
    const bool full = frame->Amount() >= GD_StorageBuilding::Instance().GetMaxCapacityGold();
    text->SetColor(full ? kAtCapacity : kBelowCapacity);
}

void Storage::OnResourceInStorageChanged(Define::Resource resource, int64_t increasedAmount) {
    if (resource == Define::Resource::Gold) AddGold(increasedAmount);
}

void Storage::AddGold(int64_t amount) {
    // The storage raises the state before it raises the event, so this total already includes the
    // delivery. The amount passed in feeds just the floating label.
    const int64_t shown = GD_StorageBuilding::Instance().GoldInStorage();
    if (goldStorage) goldStorage->SetAmount(shown);
    // A full storage changes nothing more until the badge is shown again or the capacity grows.
    if (shown >= GD_StorageBuilding::Instance().GetMaxCapacityGold()) return;
    SetTxtColor();
    AnimAddResource(Define::Resource::Gold, amount);
    if (popupWatchAdGetMore) popupWatchAdGetMore->SetAmount(shown);
}

// Called after a capacity upgrade: a badge that is red at 500 of 500 turns white once the capacity
// is 600, without waiting for a delivery.
void Storage::IncreaseCap() {
    SetTxtColor();
}

void Storage::AnimAddResource(Define::Resource resource, int64_t amount) {
    if (prfResourceFrame.empty() || !content || !content->activeInHierarchy()) return;
    engine::GameObject* label =
        engine::AssetRegistry::Current().Instantiate(prfResourceFrame, content.get());
    if (!label) return;
    label->SetActive(true);
    if (auto* frame = label->GetComponent<ResourceFrame3>()) {
        frame->SetResourceId(static_cast<int32_t>(resource));
        frame->LoadImage();
        frame->SetAmount(amount);
    }
    auto* group = label->AddComponent<engine::CanvasGroup>();
    // The label is a later sibling of the collect button and floats across it; without this it
    // could take the taps meant for the button.
    group->SetBlocksRaycasts(false);
    engine::Transform& t = label->transform();
    engine::Vector3 up = t.localPosition();
    up.y += kLabelRise;
    engine::TweenManager::Current().LocalMove(t, up, 1.0f).SetLink(label);
    engine::Ref<engine::GameObject> ref(label);
    // The fade waits 0.5 s and lasts 0.5 s, so it ends together with the 1 s rise, and the label
    // is destroyed at that moment. The Ref covers a label that went away earlier.
    engine::DoFade(*group, 0, 0.5f).SetDelay(0.5f).SetLink(label).OnComplete([ref] {
        if (ref) engine::Destroy(ref.get());
    });
}

void Storage::OnBtnCollectClick() {
    // One offer at a time: taps are ignored while the reference is live.
    if (popupWatchAdGetMore) return;
    popupWatchAdGetMore = engine::Ref<PopupWatchAdGetMore>(
        GoldCollection::OpenOffer(*this, [this](float multiplier) { OnTake(multiplier); }));
}

void Storage::OnTake(float multiplier) {
    // Cleared before anything can return, so the next tap can open a new offer even if this take
    // yields nothing.
    popupWatchAdGetMore = {};
    const engine::Vector3 source = goldStorage && goldStorage->transform().parent()
                                       ? goldStorage->transform().parent()->position()
                                       : transform().position();
    // Without a positive take the shown amount stays and no gold flies. After one, the amount goes
    // to 0 first, because the colour is worked out from it.
    if (GoldCollection::Instance().Take(multiplier) <= 0) return;
    if (goldStorage) goldStorage->SetAmount(0);
    SetTxtColor();
    GoldCollection::FlyGold(source);
}

void Storage::LateUpdate() {
    if (followsTownView) FollowTownView();
    // Stands before the visibility check, so a hidden badge also finds the new storage after the
    // town is loaded again.
    if (inited_) FollowStorage();
    // A hidden badge has nothing to place: no search of the scene for the storage every frame.
    if (!IsShown()) return;
    Gameplay::Building::StorageBuilding* storage = storage_.get();
    // Before Init there is no stored reference; the lookup lets a badge that is shown but not yet
    // wired take its place too.
    if (!storage) storage = GoldCollection::SceneStorage();
    if (storage)
        ScreenFollow(*gameObject()).PlaceOver(*gameObject(), *storage->gameObject(), kOffsetY);
}

void Storage::FollowTownView() {
    if (!inited_ && GD_Building::Instance().HaveBuildingExist(GD_Building::kStorageId)) Init();
    if (!view_) {
        view_ = engine::Ref<BattlefieldView>(
            engine::Application::Current().world().FindFirst<BattlefieldView>());
        if (!view_) return;
    }
    const bool inTown = view_->view() == BattlefieldView::View::Home && !view_->moving() &&
                        !GD_Building::Instance().Buildings.empty();
    // Acts on a change alone, so the amount and the colour are not read again on each frame. A
    // moving camera counts as out of town and hides the badge.
    if (inTown != IsShown()) SetActive(inTown);
}

engine::GameObject* Storage::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Node("StorageHomeTownUI", parent, {0, 0}, {0, 0}, kBadgeSize);
    auto* badge = root->gameObject()->AddComponent<Storage>();
    auto* content = UiNodes::Stretched("Content", root->gameObject())->gameObject();
    badge->content = content;
    auto* button = ButtonPrefabs::MakeButton<KlButton>("BtnCollect", content, {0.5f, 0.5f}, {0, 0},
                                                       kBadgeSize, kBadgeBack, "");
    badge->btnCollect = engine::Ref<engine::Button>(button);
    engine::GameObject* frame = engine::AssetRegistry::Current().Instantiate(
        ResourcePrefabs::kResourceFrame3, button->gameObject());
    frame->SetActive(true);
    auto* gold = frame->GetComponent<ResourceFrame3>();
    gold->SetResourceId(static_cast<int32_t>(Define::Resource::Gold));
    gold->LoadImage();
    badge->goldStorage = engine::Ref<ResourceFrame3>(gold);
    // The floating labels use the same prefab as the standing amount. AnimAddResource makes no
    // labels while this address is empty.
    badge->prfResourceFrame = ResourcePrefabs::kResourceFrame3;
    return root->gameObject();
}

// The flag is what makes LateUpdate call Init and SetActive; a badge made without it waits for its
// owner to do so.
Storage* Storage::Install(engine::GameObject* root) {
    engine::GameObject* canvas = BattleHud::BuildCanvas("CanvasTownUI", root, 0);
    auto* badge =
        engine::AssetRegistry::Current().Instantiate(kAddress, canvas)->GetComponent<Storage>();
    badge->followsTownView = true;
    return badge;
}

}  // namespace ramparion
