/*
 * Binds the home screen to the battle, the castle and the popups. Init finds the sibling views in
 * the scene first, then wires buttons and subscribes to castle, ads-chain and battle events; Start
 * afterwards launches the ad loading and the update check. Castle events feed the HP display and
 * the tutorial question, while button handlers mostly open a popup and return it, or null when it
 * cannot be opened. Most subscriptions are registered under this as owner and removed before being
 * added, so setting them up again does not double them. OnDestroy takes the battle and castle
 * listeners off again.
 */
#include "screens/home/HomeUI.h"

#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/StatsModule.h"
#include "battle/controllers/CastleController.h"
#include "battle/managers/BaseCharacterManager.h"
#include "data/config/GameConfig.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Application.h"
#include "engine/localization/Localization.h"
#include "engine/ui/RectTransform.h"
#include "framework/CountdownTextUI.h"
#include "framework/popups/PopupUIAnimation_None.h"
#include "framework/popups/PopupUIBuilder.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/tutorial/TutorialStepEnum.h"
#include "screens/battlefield/BattlefieldView.h"
#include "screens/home/BattleFollow.h"
#include "screens/home/BattleResult.h"
#include "screens/home/BattleSetting.h"
#include "screens/home/CastleDefenseUnitUpgradePanel.h"
#include "screens/home/CastleUpgradePanel.h"
#include "screens/home/CharacterSelection.h"
#include "screens/home/ElementalDetails.h"
#include "screens/home/HomeStartSteps.h"
#include "screens/home/PopupDiscord.h"
#include "screens/home/PopupPauseGame.h"
#include "screens/home/Shop.h"
#include "screens/settings/SettingPanel.h"
#include "screens/town/DailyReward.h"
#include "screens/town/Leaderboard.h"
#include "screens/town/Storage.h"
#include "screens/town/TownSelection.h"
#include "services/AppUpdateManager.h"
#include "services/FirebaseManager.h"
#include "services/GoogleAdsManager.h"
#include "services/PopupAdsChain.h"
#include "services/PopupLuckyWheel.h"
#include "services/UIService.h"
#include "state/GD_AdsChain.h"
#include "state/GD_Player.h"

namespace ramparion {

namespace {

// Gives the first match in the world's search order, or null when there is none, so callers must
// check the result.
template <class T>
T* FirstInScene() {
    auto all = engine::Application::Current().world().FindAll<T>(true);
    return all.empty() ? nullptr : all.front();
}

PopupUICtrl* OpenOverlay(const char* address) {
    return PopupUIBuilder()
        .SetContentPrefab(address)
        .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
        .Show();
}

}  // namespace

void HomeUI::Init() {
    // The member has the same name as its class and hides it here, hence the ramparion:: qualifier
    // on the type.
    CharacterSelection = FirstInScene<ramparion::CharacterSelection>();
    townSelection = FirstInScene<TownSelection>();
    battlefieldView = FirstInScene<BattlefieldView>();
    StorageHomeTownUI = FirstInScene<Storage>();
    // The home screen shows the badge in the town view and hides it over the castle.
    if (Storage* badge = StorageHomeTownUI.get()) {
        badge->followsTownView = false;
        badge->SetActive(false);
    }
    townUIPending_ = true;
    SetGUIFocusCastleOrTown(true, 0);
    if (engine::Text* caption = txtSwitchTownNCastle.get())
        caption->SetText(engine::Localization::Current().GetLocalizedString("Town"));
    WireButtons();
    InitUpgrades();
    InitCastleHP();
    InitAdsChain();
    FollowBattles();
    SetGojWhenBattlePlaying(false, false);
    // With CurrentWave at 1 the replay button is hidden; from 2 on this line leaves it alone.
    if (GD_Player::Instance().CurrentWave == 1)
        if (engine::Button* replay = btnReplay.get()) replay->gameObject()->SetActive(false);
}

void HomeUI::Start() {
    // Runs as a routine, so waiting for the ads service does not hold up the rest of Start.
    StartRoutine(LoadFirstAdWhenAdsReady());
    // Every opening of the home screen checks for an update once the remote values are in.
    AppUpdateManager::Instance().Init(&FirebaseManager::Instance().RemoteConfig(),
                                      &GameConfig::Instance(), &UIService::Instance());
}

engine::Routine HomeUI::LoadFirstAdWhenAdsReady() {
    // The consent flow initialises the ads service, perhaps only after a form the player answers.
    co_await engine::WaitUntil([] { return GoogleAdsManager::Instance().Initialized(); });
    GoogleAdsManager::Instance().LoadAdsFirtTime();
}

void HomeUI::InitCastleHP() {
    // The old castle must be let go before castle_ is pointed at the new one; afterwards there
    // would be no way to reach its stats. This runs at Init and again for every castle model
    // equipped.
    if (CastleController* old = castle_.get())
        if (StatsModule* stats = old->StatsModule()) stats->OnHPChanged.RemoveAll(this);
    castle_ = GameAccessVariable::Instance().CastleController;
    CastleController* castle = castle_.get();
    StatsModule* stats = castle ? castle->StatsModule() : nullptr;
    if (!stats) return;
    // The current HP serves as both maximum and value, so a castle at 500 HP starts the bar at 500
    // of 500.
    if (HPBarUI* bar = castleHPBar.get())
        bar->Init(castle->gameObject(), stats->HP(), stats->HP(), 0);
    SetCastleHP(stats->HP());
    // A new castle model carries the old one's listeners over, this screen's among them.
    stats->OnHPChanged.RemoveAll(this);
    stats->OnHPChanged.Add([this](engine::GameObject* self, float change,
                                  float hp) { Castle_OnHPChanged(self, change, hp); },
                           this);
}

void HomeUI::FollowBattles() {
    // Unfollowing first keeps one pair of battle handlers however often this runs.
    BattleFollow::Unfollow(gameManager_, this);
    gameManager_ = BattleFollow::Follow(
        this,
        [this](BattleMode mode, int32_t level, bool replay) { OnBattleStart(mode, level, replay); },
        [this](Define::BattleEndStatus status, BattleMode mode, int32_t level, bool replay) {
            OnBattleEnd(status, mode, level, replay);
        });
    // Same order as with the castle: the old result view is released before battleResult_ is
    // looked up afresh.
    if (BattleResult* old = battleResult_.get()) old->OnAnimCompleted.RemoveAll(this);
    battleResult_ = FirstInScene<BattleResult>();
    if (BattleResult* result = battleResult_.get())
        result->OnAnimCompleted.Add(
            [this](Define::BattleEndStatus status, BattleMode mode, int32_t level, bool replay) {
                BattleResult_OnAnimCompleted(status, mode, level, replay);
            },
            this);
}

void HomeUI::WireButtons() {
    // The adds below have no matching RemoveAll, so this flag is what stops a second call from
    // making each click fire twice.
    if (wired_) return;
    wired_ = true;
    // Takes a pointer to any parameterless HomeUI method; the popup a handler returns is dropped.
    // A button the builder did not set is skipped.
    auto wire = [this](const engine::Ref<engine::Button>& button, auto handler) {
        if (engine::Button* b = button.get())
            b->onClick().Add([this, handler] { (this->*handler)(); }, this);
    };
    wire(btnBattle, &HomeUI::OnBtnBattleClick);
    wire(btnReplay, &HomeUI::OnBtnReplayClick);
    wire(btnPauseGame, &HomeUI::OnBtnPauseGameClick);
    wire(btnBattleSetting, &HomeUI::OnBtnBattleSettingClick);
    wire(btnDiscord, &HomeUI::OnBtnDiscordClick);
    wire(btnSetting, &HomeUI::OnBtnSettingClick);
    wire(btnMap, &HomeUI::OnBtnMapClick);
    wire(btnPlayerSkill, &HomeUI::OnBtnPlayerSkillClick);
    wire(btnShop, &HomeUI::OnBtnShopClick);
    wire(btnSwitchTownNCastle, &HomeUI::OnBtnSwitchTownNCastleClick);
    wire(btnDailyReward, &HomeUI::OnBtnDailyRewardClick);
    wire(btnLeaderboard, &HomeUI::OnBtnLeaderboardClick);
    wire(btnLuckyWheel, &HomeUI::OnBtnLuckyWheelClick);
    wire(btnAdsChain, &HomeUI::OnBtnAdsChainClick);
    // Both counters share one handler, told apart by the resource id they send, which ends up as
    // the resource the shop is opened for.
    for (ResourceStatusUI* counter : {goldStatus.get(), diamondStatus.get()})
        if (counter)
            counter->OnBtnAddMoreClick.Add([this](int32_t id) { OnBtnAddMoreResourceClick(id); },
                                           this);
    // A button whose popup address is not registered stays visible but cannot be pressed. The
    // click handlers repeat the check, since they can also be called directly.
    const engine::AssetRegistry& registry = engine::AssetRegistry::Current();
    if (engine::Button* b = btnMap.get()) b->SetInteractable(registry.IsKnown(kMapAddress));
    if (engine::Button* b = btnPlayerSkill.get())
        b->SetInteractable(registry.IsKnown(kPlayerSkillAddress));
}

void HomeUI::InitUpgrades() {
    // The lambdas below keep their own copy of this reference rather than a raw pointer, and test
    // it on each call, because the panel may call them after the selection has gone.
    engine::Ref<ramparion::CharacterSelection> selection = CharacterSelection;
    if (CastleUpgradePanel* panel = castleUpgradePanel.get()) {
        panel->placeUnlock.ResetButtonSelection = [selection] {
            if (ramparion::CharacterSelection* s = selection.get()) s->ResetButtonSelection();
        };
        panel->placeUnlock.AddMoreButtonSelection =
            [selection](Define::CharacterType type, const std::vector<int32_t>& places) {
                if (ramparion::CharacterSelection* s = selection.get())
                    s->AddMoreButtonSelection(type, places);
            };
    }
    // Without a game manager or castle manager the upgrade events are left out; the panel
    // callbacks above are set either way.
    GameManager* gm = GameAccessVariable::Instance().GameManager.get();
    if (BaseCharacterManager* castles = gm ? gm->CastleManager() : nullptr) {
        castles->OnCharacterLevelUp.RemoveAll(this);
        castles->OnCharacterLevelUp.Add(
            [this](BaseCharacterController*, int32_t, int32_t) { OnCastleLevelUp(); }, this);
        // A new model at the end of a level band.
        castles->OnCharacterEquip.RemoveAll(this);
        castles->OnCharacterEquip.Add([this](BaseCharacterController*, int32_t) { InitCastleHP(); },
                                      this);
    }
}

void HomeUI::OnCastleLevelUp() {
    // Same castle object (a new model comes through OnCharacterEquip): only its numbers changed.
    // It takes its new full HP at the next battle's start; the bar shows it already.
    if (CastleController* castle = castle_.get())
        if (StatsModule* stats = castle->StatsModule()) SetCastleHP(stats->FullHP());
    // A higher castle level may make a further tutorial step valid, so the question is asked again
    // after each level-up.
    CheckShowTutorial();
}

void HomeUI::OnLoadingHide() {
    // Passes the screen as the button getter: the step code calls back into GetButtonForTutorial
    // to learn which button a step would use.
    HomeStartSteps::OnLoadingHide(*this);
}

bool HomeUI::CheckShowTutorial() {
    return HomeStartSteps::CheckShowTutorial(*this);
}

// Null means this screen has no button for the step. The first argument plays no part; the choice
// rests on stepId alone.
engine::Button* HomeUI::GetButtonForTutorial(int32_t, int32_t stepId) {
    // The upgrade buttons are wrapped with their price, so the inner button is taken out here,
    // with null passed through.
    auto upgradeButton = [](ButtonWithResource* price) {
        return price ? price->Button() : nullptr;
    };
    switch (static_cast<TutorialStepEnum>(stepId)) {
        case TutorialStepEnum::FirstFight_ClickBattleButton:
            return btnBattle.get();
        case TutorialStepEnum::UpgradeArchers_ClickButtonUpgradeArchers:
            return castleDefenseUnitUpgradePanel
                       ? upgradeButton(
                             castleDefenseUnitUpgradePanel->btnUpgradeCastleDefenseUnit.get())
                       : nullptr;
        case TutorialStepEnum::UpgradeTheCastle_ClickButtonUpgradeCastle:
            return castleUpgradePanel ? upgradeButton(castleUpgradePanel->btnUpgradeCastle.get())
                                      : nullptr;
        // The button exists even when its popup is not registered and is then disabled, so null is
        // returned instead of spotlighting a button that does nothing.
        case TutorialStepEnum::UpgradePlayerSkill_ClickButtonSkill:
            return engine::AssetRegistry::Current().IsKnown(kPlayerSkillAddress)
                       ? btnPlayerSkill.get()
                       : nullptr;
        // Both steps begin with going to the town, so they share the switch button.
        case TutorialStepEnum::UpgradeGoldMine_ClickToTown:
        case TutorialStepEnum::ShowTownBuilding_ClickToTown:
            return btnSwitchTownNCastle.get();
        case TutorialStepEnum::EnterWorldMap_ClickToButtonWorldMap:
            return btnMap.get();
        default:
            return nullptr;
    }
}

PopupUICtrl* HomeUI::OnBtnShopClick() {
    return Shop::OpenFromHome(Define::Resource::None);
}

PopupUICtrl* HomeUI::OnBtnAddMoreResourceClick(int32_t resourceId) {
    // The id is cast without a range check, so counters must send valid Define::Resource values.
    return Shop::OpenFromHome(static_cast<Define::Resource>(resourceId));
}

PopupUICtrl* HomeUI::OnBtnDailyRewardClick() {
    return OpenOverlay(DailyReward::kAddress);
}

PopupUICtrl* HomeUI::OnBtnLeaderboardClick() {
    return OpenOverlay(Leaderboard::kAddress);
}

PopupUICtrl* HomeUI::OnBtnLuckyWheelClick() {
    // Built by hand rather than through OpenOverlay because this popup also closes on a click
    // outside.
    return PopupUIBuilder()
        .SetContentPrefab(PopupLuckyWheel::kAddress)
        .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
        .SetCloseOnClickOutside()
        .Show();
}

// Tells three cases apart. A countdown still running is shown again; one at zero with a saved time
// has run out, so the chain is reset; one at zero with the saved time at MinValue has no countdown
// recorded, so the chain keeps its state and only the display is stopped.
void HomeUI::InitAdsChain() {
    GD_AdsChain& chain = GD_AdsChain::Instance();
    if (chain.TimeCountdown.IsZero()) {
        // A countdown that ran out while the game was closed: the chain starts afresh.
        if (!(chain.TimeCountdown.UTCTimeSaveCache == engine::DateTimeOffset::MinValue()))
            chain.ResetAdsChain();
        if (CountdownTextUI* countdown = adsChainCountdown.get()) countdown->StopCountdowning();
        return;
    }
    StartAdsChainCountdown();
}

void HomeUI::StartAdsChainCountdown() {
    CountdownTextUI* countdown = adsChainCountdown.get();
    if (!countdown) return;
    // Called at Init and after each claimed last row, so the earlier listener is removed or one
    // completion would reset the chain several times. The listener is added before Init, so a
    // completion raised during Init is heard too.
    countdown->OnCountdownCompleted.RemoveAll(this);
    countdown->OnCountdownCompleted.Add([this] { OnAdsChainCountdownCompleted(); }, this);
    countdown->Init(GD_AdsChain::Instance().TimeCountdown);
}

PopupUICtrl* HomeUI::OnBtnAdsChainClick() {
    // While the countdown runs the chain is closed: the click does nothing and null is returned.
    if (!GD_AdsChain::Instance().TimeCountdown.IsZero()) return nullptr;
    PopupUICtrl* popup = PopupUIBuilder()
                             .SetContentPrefab(PopupAdsChain::kAddress)
                             .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
                             .SetCloseOnClickOutside()
                             .Show();
    // Claiming the last row starts the wait on the home button, which then blocks this popup until
    // the countdown is over.
    if (auto* chain = ReferencePopup::ContentOf<PopupAdsChain>(popup))
        chain->OnClaimedLastRow.Add([this] { StartAdsChainCountdown(); }, this);
    return popup;
}

void HomeUI::OnAdsChainCountdownCompleted() {
    // Only the chain's state is reset; no new countdown starts until the last row is claimed
    // again.
    GD_AdsChain::Instance().ResetAdsChain();
}

// The handlers capture this, and the game manager, result view and castle may outlive the screen,
// so they must not keep them. Each reference is tested because at scene teardown any of these
// objects may have gone first.
void HomeUI::OnDestroy() {
    BattleFollow::Unfollow(gameManager_, this);
    if (GameManager* gm = gameManager_.get())
        if (BaseCharacterManager* castles = gm->CastleManager()) {
            castles->OnCharacterLevelUp.RemoveAll(this);
            castles->OnCharacterEquip.RemoveAll(this);
        }
    if (BattleResult* result = battleResult_.get()) result->OnAnimCompleted.RemoveAll(this);
    // castle_ is the castle InitCastleHP last subscribed to; earlier ones were released there.
    if (CastleController* castle = castle_.get())
        if (StatsModule* stats = castle->StatsModule()) stats->OnHPChanged.RemoveAll(this);
}

PopupUICtrl* HomeUI::OnBtnPauseGameClick() {
    return OpenOverlay(PopupPauseGame::kAddress);
}

PopupUICtrl* HomeUI::OnBtnBattleSettingClick() {
    return OpenOverlay(BattleSetting::kAddress);
}

PopupUICtrl* HomeUI::OnBtnDiscordClick() {
    return OpenOverlay(PopupDiscord::kAddress);
}

PopupUICtrl* HomeUI::OnBtnSettingClick() {
    return OpenOverlay(SettingPanel::kAddress);
}

PopupUICtrl* HomeUI::OnBtnMapClick() {
    if (!engine::AssetRegistry::Current().IsKnown(kMapAddress)) return nullptr;
    return ReferencePopup::Show(kMapAddress);
}

PopupUICtrl* HomeUI::OnBtnPlayerSkillClick() {
    if (!engine::AssetRegistry::Current().IsKnown(kPlayerSkillAddress)) return nullptr;
    return OpenOverlay(kPlayerSkillAddress);
}

PopupUICtrl* HomeUI::OnElementalDetails_BerumClick(Define::Elemental elemental,
                                                   engine::Button& button) {
    // Opens without an animation and without blocking clicks outside it, unlike the other overlays
    // here.
    PopupUICtrl* popup = PopupUIBuilder()
                             .SetContentPrefab(ElementalDetails::kAddress)
                             .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
                             .SetAnimationCtrl(std::make_shared<PopupUIAnimation_None>())
                             .SetPreventClickOutside(false)
                             .Show();
    // The content exists only after Show, so the details are filled in last; a popup or content
    // that is missing is passed over, and the popup is returned as it is.
    engine::GameObject* content = popup ? popup->ContentGO() : nullptr;
    if (auto* details = content ? content->GetComponent<ElementalDetails>() : nullptr) {
        // Screen-space canvases: the button's world point is its screen point.
        const engine::Rect rect = engine::RectTransform::Of(button.gameObject())->WorldRect();
        details->Init(elemental, button.transform().position(), rect);
    }
    return popup;
}

}  // namespace ramparion
