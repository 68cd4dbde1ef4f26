/*
 * Switches a tile between a worker with its resource and a lock, and reports taps by index. Init
 * sets index, picture and lock state and can be repeated to reuse the tile; the tap listener is
 * added once. The picture's handle is owned here and released on a change and on destruction.
 */
#include "screens/town/GoldMines/Worker.h"

#include "data/config/DatabaseConfigManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/Helper.h"
#include "framework/ui/UiNodes.h"

namespace ramparion::GoldMines {

void Worker::SetUnlocked(bool value) {
    unlocked = value;
    if (imgWorker) imgWorker->gameObject()->SetActive(value);
    if (imgResource) imgResource->gameObject()->SetActive(value);
    if (imgLock) imgLock->gameObject()->SetActive(!value);
}

void Worker::SetResourceId(int32_t value) {
    resourceId = value;
    // The id is kept even when there is no image to load into.
    if (!imgResource) return;
    oloadImgResource.Release();
    oloadImgResource = Helper::LoadImage(
        *imgResource, DatabaseConfigManager::Instance().ResourceSO.GetById(value).Image);
}

void Worker::Init(bool unlockedValue, int32_t resource, int32_t index) {
    index_ = index;
    SetResourceId(resource);
    SetUnlocked(unlockedValue);
    if (wired_ || !imgWorker) return;
    wired_ = true;
    auto* button = imgWorker->gameObject()->GetComponent<engine::Button>();
    if (!button) button = imgWorker->gameObject()->AddComponent<engine::Button>();
    // index_ is read at the tap, so a tile set up with index 2 and later with 5 raises 5 without
    // new wiring.
    button->onClick().Add([this] { OnClick.Invoke(index_); }, this);
}

void Worker::OnDestroy() {
    oloadImgResource.Release();
}

engine::GameObject* Worker::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Node("Worker", parent, {0.5f, 0.5f}, {0, 0}, {160, 200})->gameObject();
    auto* tile = root->AddComponent<Worker>();
    tile->imgWorker = engine::Ref<engine::Image>(UiNodes::Panel(
        "ImgWorker", root, {0.5f, 0.5f}, {0, 20}, {140, 140}, {0.6f, 0.45f, 0.3f, 1}));
    tile->imgResource = engine::Ref<engine::Image>(
        UiNodes::Panel("ImgResource", root, {0.5f, 0}, {0, 30}, {56, 56}, engine::Color::white()));
    tile->imgResource->SetRaycastTarget(false);
    tile->imgLock = engine::Ref<engine::Image>(
        UiNodes::Panel("ImgLock", root, {0.5f, 0.5f}, {0, 0}, {120, 120}, {0.2f, 0.2f, 0.25f, 1}));
    // Comes after the images are linked, because SetUnlocked skips missing ones; the tile then
    // starts out showing its lock.
    tile->SetUnlocked(false);
    return root;
}

}  // namespace ramparion::GoldMines
