// The home screen's switch between the castle view and the town view: the panels slide, the
// camera moves, and the castle's slot buttons give way to the town's place buttons.
#include "engine/anim/TweenManager.h"
#include "engine/core/Application.h"
#include "engine/localization/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/popups/PopupPreventClickManager.h"
#include "screens/battlefield/BattlefieldView.h"
#include "screens/home/CharacterSelection.h"
#include "screens/home/HomeUI.h"
#include "screens/town/Storage.h"
#include "screens/town/TownSelection.h"
#include "state/GD_Building.h"

namespace ramparion {

namespace {

// Both blocker helpers do nothing when no PopupPreventClickManager exists, so a switch also runs
// without one. The Show made by a click is paired with a Hide in OnSwitchArrived, or in
// LeaveTownAtOnce when the switch is cut short.
void ShowBlocker() {
    if (PopupPreventClickManager::HasInstance()) PopupPreventClickManager::Instance().Show();
}

void HideBlocker() {
    if (PopupPreventClickManager::HasInstance()) PopupPreventClickManager::Instance().Hide();
}

// Changes x and keeps the panel's y. The tween carries the panel as its id, which is how the next
// call finds and kills it; without that kill an old slide would go on pulling the panel away, even
// after an immediate jump.
void SlideTo(engine::GameObject* panel, float x, float seconds) {
    if (!panel) return;
    engine::RectTransform* rect = engine::RectTransform::Of(panel);
    // A slide still under way gives way to the new one.
    engine::TweenManager::Current().Kill(panel);
    // Zero seconds places the panel at once. The tween is unscaled, so it also runs while the time
    // scale is 0.
    if (seconds <= 0)
        rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
    else
        engine::DoAnchorPosX(*rect, x, seconds).SetUnscaled().SetId(panel).SetLink(panel);
}

}  // namespace

// The town panel lies one parent width to the left of the castle panel. With a parent 1080 wide,
// castle focus puts the castle at 0 and the town at -1080; town focus puts them at 1080 and 0.
// Without a castle panel nothing moves, the town panel included.
void HomeUI::SetGUIFocusCastleOrTown(bool focusCastle, float timeAnim) {
    engine::GameObject* castle = castleContent.get();
    if (!castle) return;
    engine::Transform* parent = castle->transform().parent();
    const float w = parent ? engine::RectTransform::Of(parent->gameObject())->rect().width : 0;
    SlideTo(castle, focusCastle ? 0 : w, timeAnim);
    SlideTo(contentTown.get(), focusCastle ? -w : 0, timeAnim);
}

// Begins a switch that OnSwitchArrived finishes. isCameraInCastle_ keeps its old value until the
// arrival, so the direction is held in switchingToTown_, and further clicks are dropped while
// switching_ is set. The caption names the view the next click leads to.
void HomeUI::OnBtnSwitchTownNCastleClick() {
    if (switching_) return;
    switching_ = true;
    switchingToTown_ = isCameraInCastle_;
    ShowBlocker();
    if (switchingToTown_)
        if (Storage* badge = StorageHomeTownUI.get()) badge->SetActive(false);
    engine::Localization& texts = engine::Localization::Current();
    if (switchingToTown_) {
        if (engine::Text* caption = txtSwitchTownNCastle.get())
            caption->SetText(texts.GetLocalizedString("Castle"));
        if (ramparion::CharacterSelection* slots = CharacterSelection.get())
            slots->gameObject()->SetActive(false);
        SetGUIFocusCastleOrTown(false, kSwitchSeconds);
        // The overlay goes up as the slide to the town begins, but on the way back it stays until
        // the arrival, so it is there during both moves.
        SetTownOverlay(true);
        if (BattlefieldView* view = battlefieldView.get()) view->SwitchToTown(kSwitchSeconds);
    } else {
        if (engine::Text* caption = txtSwitchTownNCastle.get())
            caption->SetText(texts.GetLocalizedString("Town"));
        if (TownSelection* places = townSelection.get()) places->gameObject()->SetActive(false);
        SetGUIFocusCastleOrTown(true, kSwitchSeconds);
        if (BattlefieldView* view = battlefieldView.get())
            view->SwitchToBattleField(kSwitchSeconds);
    }
    // Without a camera to wait for, the switch is there at once.
    if (!battlefieldView) OnSwitchArrived();
}

void HomeUI::Update() {
    if (townUIPending_) {
        townUIPending_ = false;
        InitTownUI();
    }
    // The arrival is polled: the first update that finds the view at rest, or gone, ends the
    // switch and so lifts the click blocker.
    if (!switching_) return;
    const BattlefieldView* view = battlefieldView.get();
    if (!view || !view->moving()) OnSwitchArrived();
}

// Reached from Update or straight from the click. Slot and place buttons are switched on here
// rather than at the click, so they are not shown while the camera moves.
void HomeUI::OnSwitchArrived() {
    if (!switching_) return;
    switching_ = false;
    if (switchingToTown_) {
        // Made now, the place buttons sit over the places as the town view shows them.
        if (TownSelection* places = townSelection.get()) places->gameObject()->SetActive(true);
        isCameraInCastle_ = false;
        // Over the storage, when the town has one; the badge keeps itself over it.
        InitTownUI();
        // The call above may be the badge's first Init, when the storage came after an earlier
        // try. Without a storage the badge stays hidden.
        if (Storage* badge = StorageHomeTownUI.get())
            badge->SetActive(GD_Building::Instance().HaveBuildingExist(GD_Building::kStorageId));
    } else {
        SetTownOverlay(false);
        if (ramparion::CharacterSelection* slots = CharacterSelection.get())
            slots->gameObject()->SetActive(true);
        isCameraInCastle_ = true;
        if (Storage* badge = StorageHomeTownUI.get()) badge->SetActive(false);
    }
    HideBlocker();
}

void HomeUI::SetTownOverlay(bool town) {
    if (engine::GameObject* overlay = wrpTown.get()) overlay->SetActive(town);
    // The castle's own corners are no use over the town.
    for (const auto& panel : {castleBottom, elementalWrp})
        if (engine::GameObject* go = panel.get()) go->SetActive(!town);
}

// Restores the castle view without animation, also in the middle of a switch in either direction.
// Clearing switching_ keeps Update from running the arrival later, so the blocker raised by the
// click has to be hidden here.
void HomeUI::LeaveTownAtOnce() {
    if (isCameraInCastle_ && !switching_) return;
    if (switching_) HideBlocker();
    switching_ = false;
    isCameraInCastle_ = true;
    if (TownSelection* places = townSelection.get()) places->gameObject()->SetActive(false);
    if (engine::Text* caption = txtSwitchTownNCastle.get())
        caption->SetText(engine::Localization::Current().GetLocalizedString("Town"));
    SetGUIFocusCastleOrTown(true, 0);
    if (engine::GameObject* overlay = wrpTown.get()) overlay->SetActive(false);
    if (BattlefieldView* view = battlefieldView.get()) view->SwitchToBattleField(0);
    if (Storage* badge = StorageHomeTownUI.get()) badge->SetActive(false);
}

// Needs both a badge not yet initialised and an existing storage building; when either is lacking
// the call does nothing, so it can be repeated freely.
void HomeUI::InitTownUI() {
    Storage* badge = StorageHomeTownUI.get();
    if (badge && !badge->IsInit() &&
        GD_Building::Instance().HaveBuildingExist(GD_Building::kStorageId))
        badge->Init();
}

}  // namespace ramparion
