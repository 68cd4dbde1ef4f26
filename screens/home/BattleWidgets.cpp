/*
 * Builds the battle view's widgets and popups in code: each builder makes a small node tree, adds
 * the component that drives it and fills that component's references. Most popup roots are
 * switched off first and on last, so what runs on activation finds its references set.
 * BuildHomeWidgets stores its widgets in HomeUI, RegisterPrefabs files the popup builders under
 * their addresses, and Install adds the result banner and hands its set-up to the preload. Clicks
 * are not handled here; the components that receive the buttons do that.
 */
#include "screens/home/BattleWidgets.h"

#include <string>

#include "battle/GamePreload.h"
#include "battle/rewards/GoldCollected.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/CountdownTextUI.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/resources/ResourcePrefabs.h"
#include "framework/ui/UiNodes.h"
#include "framework/widgets/WidgetPrefabs.h"
#include "screens/home/BattleHud.h"
#include "screens/home/BattleLoading.h"
#include "screens/home/BattleResult.h"
#include "screens/home/BattleSetting.h"
#include "screens/home/HomeUI.h"
#include "screens/home/PlayerInfoUI.h"
#include "screens/home/PopupDiscord.h"
#include "screens/home/PopupPauseGame.h"
#include "screens/home/PopupWaveSkip.h"
#include "screens/home/WaveBarUI.h"
#include "screens/home/features/BtnAutoFeatureUnlock.h"
#include "screens/home/features/PlayerSkillFeatureUnlock.h"
#include "screens/home/features/TownFeatureUnlock.h"
#include "screens/home/features/WorldMapFeatureUnlock.h"

namespace ramparion {

namespace {

using engine::Color;
using engine::Vector2;

// Taken from the popups, so a change there carries over to the titles and the level plate here.
constexpr Color kPanelEdge = PopupPrefabs::kPanelEdge;
// Shared by the corner buttons, the town switch and the wave-skip offers.
constexpr Color kHomeButton{0.25f, 0.45f, 0.7f, 1};
constexpr Color kDiamond{0.2f, 0.85f, 1, 1};

// Saves naming the type at each assignment. Where a KlButton has to be stored as an engine::Button
// reference, the type is given explicitly.
template <class T>
engine::Ref<T> RefOf(T* p) {
    return engine::Ref<T>(p);
}

// Gives no access to the caption. Callers that need to change the text later call MakeButton
// themselves and pass a pointer for it.
engine::Button* Button(const std::string& name, engine::GameObject* parent, Vector2 anchor,
                       Vector2 position, Vector2 size, Color color, const std::string& text) {
    return ButtonPrefabs::MakeButton<KlButton>(name, parent, anchor, position, size, color, text);
}

// Places a holder node called `name` and puts the text in its child "Text". The returned text
// belongs to the child, so switching off its game object leaves the holder active.
engine::Text* LabelAt(const std::string& name, engine::GameObject* parent, Vector2 anchor,
                      Vector2 position, Vector2 size, const std::string& text, float fontSize,
                      Color color) {
    auto* node = UiNodes::Node(name, parent, anchor, position, size);
    return UiNodes::Label("Text", node->gameObject(), text, fontSize, color);
}

// A gate goes on an inactive button so its thresholds are in place before it first decides.
template <class T>
void Gate(engine::GameObject* button) {
    button->SetActive(false);
    button->AddComponent<T>();
    button->SetActive(true);
}

}  // namespace

// The slider sits on the root itself, with the wave number above the bar and the skip text past
// its right end. Both texts start empty, so the bar shows no made-up number before WaveBarUI has
// one.
engine::GameObject* BattleWidgets::BuildWaveBar(engine::GameObject* parent) {
    auto* root = UiNodes::Node("WaveBar", parent, {0, 1}, {290, -110}, {460, 26})->gameObject();
    auto* bar = root->AddComponent<WaveBarUI>();
    bar->slider = RefOf(BattleHud::ShowSlider(root, kWaveBar));
    bar->txtWaveNumber = RefOf(
        LabelAt("TxtWaveNumber", root, {0.5f, 1}, {0, 34}, {460, 44}, "", 36, Color::white()));
    bar->txtWaveSkip =
        RefOf(LabelAt("TxtWaveSkip", root, {1, 0.5f}, {90, 0}, {160, 40}, "", 30, kWaveBar));
    return root;
}

engine::GameObject* BattleWidgets::BuildBattleResult(engine::GameObject* parent) {
    auto* root =
        UiNodes::Node("BattleResult", parent, {0.5f, 0.5f}, {0, 120}, {900, 220})->gameObject();
    // Off until gojWin and gojLose are set, so BattleResult does not wake up without its banners.
    root->SetActive(false);
    auto* result = root->AddComponent<BattleResult>();
    // Both banners share one place and size, since a battle shows at most one of them. Each is
    // built hidden and handed back as the game object that BattleResult switches on.
    auto banner = [&](const char* name, const char* text, Color color) {
        auto* image = UiNodes::Panel(name, root, {0.5f, 0.5f}, {0, 0}, {900, 220}, color);
        // The banner is 900 wide across the middle of the screen; as a raycast target it would
        // take clicks meant for what lies beneath.
        image->SetRaycastTarget(false);
        // Starts fully transparent, so switching the banner on does not flash it before the
        // fade-in.
        image->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
        UiNodes::Label("Text", image->gameObject(), text, 110, Color::white());
        image->gameObject()->SetActive(false);
        return image->gameObject();
    };
    result->gojWin = banner("GojWin", "VICTORY", kWinBanner);
    result->gojLose = banner("GojLose", "DEFEAT", kLoseBanner);
    // The root can be active from here on without showing anything, because both banners are still
    // off.
    root->SetActive(true);
    return root;
}

// The experience bar is the root, and the level plate hangs at its left end. The "1" only fills
// the plate until PlayerInfoUI writes the real level.
engine::GameObject* BattleWidgets::BuildPlayerInfo(engine::GameObject* parent) {
    auto* root = UiNodes::Node("PlayerInfo", parent, {0, 1}, {300, -70}, {420, 30})->gameObject();
    auto* info = root->AddComponent<PlayerInfoUI>();
    info->expBar = RefOf(BattleHud::ShowSlider(root, kExpBar));
    auto* level = UiNodes::Panel("Level", root, {0, 0.5f}, {-44, 0}, {64, 64}, kPanelEdge);
    level->SetRaycastTarget(false);
    info->textLevel =
        RefOf(UiNodes::Label("TextLevel", level->gameObject(), "1", 32, Color::black()));
    // As large as the bar, so the word lies over its whole length once shown. It starts hidden, as
    // a player below the top level needs the bar itself.
    auto* max = UiNodes::Node("GojMaxLevel", root, {0.5f, 0.5f}, {0, 0}, {420, 30});
    UiNodes::Label("Text", max->gameObject(), "MAX", 24, Color::black());
    max->gameObject()->SetActive(false);
    info->gojMaxLevel = max->gameObject();
    return root;
}

// Unlike the other builders, this one also writes into `home`: the bar and its number are separate
// references there, so whoever updates the HP must update both. A second call would point `home`
// at the newer bar.
engine::GameObject* BattleWidgets::BuildCastleHP(HomeUI& home, engine::GameObject* parent) {
    auto* root = UiNodes::Node("CastleHP", parent, {0.5f, 0}, {0, 34}, {620, 30})->gameObject();
    auto* bar = root->AddComponent<HPBarUI>();
    bar->slider = RefOf(BattleHud::ShowSlider(root, kCastleHPBar));
    home.castleHPBar = RefOf(bar);
    home.txtCastleHP = RefOf(UiNodes::Label("TxtCastleHP", root, "", 24, Color::white()));
    return root;
}

// Fills `home` with the widgets it makes. Castle, town and shared widgets become children of
// `root`, while the pause and settings buttons go under `battlePanel` and so show only along with
// it. Both parents must exist, and the auto button must already be in the panel for its gate to be
// added.
void BattleWidgets::BuildHomeWidgets(HomeUI& home, engine::GameObject* root,
                                     engine::GameObject* battlePanel) {
    home.waveBar = BuildWaveBar(root)->GetComponent<WaveBarUI>();
    BuildCastleHP(home, root);

    auto* content = UiNodes::Stretched("CastleContent", root)->gameObject();
    // The upper castle widgets and castleBottom are separate full-size panels, so each can be
    // moved or hidden without the other. The battle button is in this one, the replay button in
    // the other.
    home.castleContent = content;
    // The result is dropped: `home` keeps no reference to the player info, which is reached
    // through its own component.
    BuildPlayerInfo(content);
    home.btnBattle = RefOf(
        Button("BtnBattle", content, {0.5f, 0}, {0, 280}, {360, 130}, kBattleButton, "BATTLE"));
    // The corner buttons form a grid: 180 wide at steps of 200 (x -110, -310, -510, -710) and 90
    // high at a step of 110 (y -90, -200), which leaves 20 free both ways. Keep to these steps
    // when adding one.
    engine::Button* map =
        Button("BtnMap", content, {1, 1}, {-110, -90}, {180, 90}, kHomeButton, "MAP");
    Gate<WorldMapFeatureUnlock>(map->gameObject());
    home.btnMap = RefOf(map);
    engine::Button* skills =
        Button("BtnPlayerSkill", content, {1, 1}, {-310, -90}, {180, 90}, kHomeButton, "SKILLS");
    Gate<PlayerSkillFeatureUnlock>(skills->gameObject());
    home.btnPlayerSkill = RefOf(skills);
    home.btnDiscord =
        RefOf(Button("BtnDiscord", content, {0, 0}, {110, 70}, {180, 80}, kHomeButton, "CHAT"));
    home.btnSetting = RefOf(
        Button("BtnSetting", content, {1, 1}, {-510, -90}, {180, 90}, kHomeButton, "SETTINGS"));
    // The second row of the corner: the daily, competitive and ad-rewarded screens.
    home.btnDailyReward = RefOf(
        Button("BtnDailyReward", content, {1, 1}, {-110, -200}, {180, 90}, kHomeButton, "DAILY"));
    home.btnLeaderboard = RefOf(
        Button("BtnLeaderboard", content, {1, 1}, {-310, -200}, {180, 90}, kHomeButton, "RANK"));
    home.btnLuckyWheel = RefOf(
        Button("BtnLuckyWheel", content, {1, 1}, {-510, -200}, {180, 90}, kHomeButton, "WHEEL"));
    engine::Button* ads =
        Button("BtnAdsChain", content, {1, 1}, {-710, -200}, {180, 90}, kHomeButton, "ADS");
    home.btnAdsChain = RefOf(ads);
    // Under the button while the next chain is waiting.
    auto* countdown = ads->gameObject()->AddComponent<CountdownTextUI>();
    // A child of the button, so it moves and hides with it. Anchored to the bottom edge and 24
    // lower, it stays clear of the caption.
    countdown->txtCountdown = RefOf(LabelAt("TxtCountdown", ads->gameObject(), {0.5f, 0}, {0, -24},
                                            {220, 40}, "", 28, Color::white()));
    home.adsChainCountdown = RefOf(countdown);

    auto* bottom = UiNodes::Stretched("CastleBottom", root)->gameObject();
    home.castleBottom = bottom;
    home.btnReplay = RefOf(
        Button("BtnReplay", bottom, {0.5f, 0}, {310, 280}, {220, 100}, kReplayButton, "REPLAY"));
    // The element buttons come with the rest of the home screen.
    home.elementalWrp =
        UiNodes::Node("ElementalWrp", root, {0, 0.5f}, {90, 0}, {140, 520})->gameObject();

    // The town panel waits beside the castle's; the switch slides one out and the other in.
    auto* town = UiNodes::Stretched("ContentTown", root)->gameObject();
    home.contentTown = town;
    LabelAt("Title", town, {0.5f, 1}, {0, -140}, {600, 80}, "TOWN", 56, Color::white());
    // Over the town itself: the storage's badge goes here.
    auto* overlay = UiNodes::Stretched("WrpTown", root)->gameObject();
    // Hidden at first. It is a sibling of ContentTown, not a child, so sliding the town panel does
    // not carry it along.
    overlay->SetActive(false);
    home.wrpTown = overlay;

    // The switch's caption is kept in `home` because its text has to follow the side being shown;
    // hence the direct MakeButton call.
    engine::Text* caption = nullptr;
    engine::Button* toTown = ButtonPrefabs::MakeButton<KlButton>(
        "BtnSwitchTownNCastle", root, {0, 0}, {110, 180}, {180, 90}, kHomeButton, "TOWN", &caption);
    Gate<TownFeatureUnlock>(toTown->gameObject());
    home.btnSwitchTownNCastle = RefOf(toTown);
    home.txtSwitchTownNCastle = RefOf(caption);

    home.btnPauseGame = RefOf(
        Button("BtnPauseGame", battlePanel, {1, 1}, {-80, -70}, {110, 100}, kPauseButton, "II"));
    home.btnBattleSetting = RefOf(Button("BtnBattleSetting", battlePanel, {1, 1}, {-210, -70},
                                         {110, 100}, kPauseButton, "SET"));
    // The path is looked up below the battle panel, and a panel without an auto button is simply
    // left ungated.
    if (engine::Transform* autoButton = battlePanel->transform().Find("BattleAutoUI/BtnAuto"))
        Gate<BtnAutoFeatureUnlock>(autoButton->gameObject());
}

// Only hands the two buttons to PopupPauseGame; what they do is decided there. The root stays off
// until both are set.
engine::GameObject* BattleWidgets::BuildPopupPauseGame(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupPauseGame", parent)->gameObject();
    root->SetActive(false);
    auto* popup = root->AddComponent<PopupPauseGame>();
    auto* panel = PopupPrefabs::FramedPanel(root, {600, 380});
    LabelAt("Title", panel, {0.5f, 1}, {0, -60}, {520, 64}, "PAUSED", 48, kPanelEdge);
    popup->btnContinue = RefOf(Button("BtnContinue", panel, {0.5f, 0.5f}, {0, 10}, {360, 84},
                                      kContinueButton, "Continue"));
    popup->btnExit =
        RefOf(Button("BtnExit", panel, {0.5f, 0}, {0, 80}, {360, 84}, kGiveUpButton, "Give up"));
    root->SetActive(true);
    return root;
}

// Offers up to three wave skips, each with its own price, above a bar for the time left to choose.
// The buttons are alike, so one loop builds them and fills the popup's numbered fields.
engine::GameObject* BattleWidgets::BuildPopupWaveSkip(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupWaveSkip", parent)->gameObject();
    root->SetActive(false);
    auto* popup = root->AddComponent<PopupWaveSkip>();
    auto* panel = PopupPrefabs::FramedPanel(root, {900, 460});
    LabelAt("Title", panel, {0.5f, 1}, {0, -50}, {800, 56}, "JUMP AHEAD?", 40, kPanelEdge);
    auto* bar = UiNodes::Node("Slider", panel, {0.5f, 1}, {0, -105}, {780, 20})->gameObject();
    popup->slider = RefOf(BattleHud::ShowSlider(bar, kWaveBar));
    // The maximum is set before the value, so the value is within range when it arrives. The bar
    // starts full, and WithoutNotify keeps listeners from taking this as a change.
    popup->slider->SetMaxValue(PopupWaveSkip::kOfferSeconds);
    popup->slider->SetValueWithoutNotify(PopupWaveSkip::kOfferSeconds);
    // Points at the popup's own fields, so the loop writes straight into them. The table is needed
    // only during the build.
    struct Slot {
        engine::Ref<engine::Button>* button;
        engine::Ref<engine::Text>* text;
        engine::Ref<ResourceFrame3>* price;
        float x;
    };
    // The first row makes BtnSkip1 at x -280 and fills btnSkip1, txtWaveSkip1 and
    // resourceFrame3_1. With 240 wide buttons at steps of 280, 40 stays free between them.
    const Slot slots[] = {{&popup->btnSkip1, &popup->txtWaveSkip1, &popup->resourceFrame3_1, -280},
                          {&popup->btnSkip2, &popup->txtWaveSkip2, &popup->resourceFrame3_2, 0},
                          {&popup->btnSkip3, &popup->txtWaveSkip3, &popup->resourceFrame3_3, 280}};
    int n = 1;
    for (const Slot& slot : slots) {
        // MakeButton sets this to the button's text, which starts empty and becomes the popup's
        // txtWaveSkip field.
        engine::Text* caption = nullptr;
        auto* button = ButtonPrefabs::MakeButton<KlButton>("BtnSkip" + std::to_string(n++), panel,
                                                           {0.5f, 0.5f}, {slot.x, 0}, {240, 170},
                                                           kHomeButton, "", &caption);
        // The caption's node shows the skip; the price sits under it.
        engine::RectTransform::Of(caption->gameObject())->SetSizeDelta({0, -70});
        engine::RectTransform::Of(caption->gameObject())->SetAnchoredPosition({0, 30});
        caption->SetFontSize(60);
        *slot.text = RefOf(caption);
        engine::GameObject* frame = ResourcePrefabs::BuildResourceFrame3(button->gameObject());
        auto* frameRect = engine::RectTransform::Of(frame);
        // Equal minimum and maximum anchors pin the frame to the bottom centre, so it keeps its
        // own size instead of stretching with the button. The position comes after them because it
        // is measured from the anchors.
        frameRect->SetAnchorMin({0.5f, 0});
        frameRect->SetAnchorMax({0.5f, 0});
        frameRect->SetAnchoredPosition({0, 40});
        // The picture may be missing, but the frame must carry a ResourceFrame3: it is used
        // unchecked here and stored as the price below.
        if (auto* picture = frame->GetComponent<ResourceFrame3>()->imageResource.get())
            picture->SetColor(kDiamond);
        *slot.price = RefOf(frame->GetComponent<ResourceFrame3>());
        *slot.button = RefOf<engine::Button>(button);
    }
    popup->btnCancel = RefOf(
        Button("BtnCancel", panel, {0.5f, 0}, {0, 60}, {240, 70}, kGiveUpButton, "No thanks"));
    root->SetActive(true);
    return root;
}

engine::GameObject* BattleWidgets::BuildPopupBattleSetting(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupBattleSetting", parent)->gameObject();
    // BattleSetting::Start wires only once and skips empty references. If it ran before the fields
    // below were set, the switches and buttons would stay dead for good.
    root->SetActive(false);
    auto* setting = root->AddComponent<BattleSetting>();
    auto* panel = PopupPrefabs::FramedPanel(root, {640, 460});
    LabelAt("Title", panel, {0.5f, 1}, {0, -50}, {560, 56}, "SETTINGS", 40, kPanelEdge);
    // Makes one line with its label on the left and a switch on the right, and returns the switch.
    // Its on or off state is not set here; BattleSetting::Start takes it from the audio manager.
    auto row = [&](const char* name, const char* text, float y) {
        auto* line = UiNodes::Node(name, panel, {0.5f, 1}, {0, y}, {480, 60})->gameObject();
        LabelAt("Label", line, {0, 0.5f}, {130, 0}, {260, 60}, text, 34, Color::white());
        engine::GameObject* toggle = WidgetPrefabs::BuildToggleSwitchUI(line);
        auto* rect = engine::RectTransform::Of(toggle);
        // Pins the switch to the line's right end, 60 inward, at its own size.
        rect->SetAnchorMin({1, 0.5f});
        rect->SetAnchorMax({1, 0.5f});
        rect->SetAnchoredPosition({-60, 0});
        return RefOf(toggle->GetComponent<ToggleSwitchUI>());
    };
    // Lines are 60 high and 80 apart, so 20 stays free between them.
    setting->music = row("Music", "Music", -140);
    setting->soundFx = row("SoundFx", "Sound", -220);
    // Anchored at 0.3 and 0.7 of the panel's width, so the two buttons stay even about its middle
    // if the panel is resized.
    setting->btnGiveUp =
        RefOf(Button("BtnGiveUp", panel, {0.3f, 0}, {0, 70}, {220, 80}, kGiveUpButton, "Give up"));
    setting->btnContinue = RefOf(
        Button("BtnContinue", panel, {0.7f, 0}, {0, 70}, {220, 80}, kContinueButton, "Continue"));
    root->SetActive(true);
    return root;
}

// Holds a single button and no way to close of its own, so closing is left to PopupDiscord or to
// whatever shows the popup.
engine::GameObject* BattleWidgets::BuildPopupDiscord(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupDiscord", parent)->gameObject();
    root->SetActive(false);
    auto* popup = root->AddComponent<PopupDiscord>();
    auto* panel = PopupPrefabs::FramedPanel(root, {640, 340});
    LabelAt("Title", panel, {0.5f, 1}, {0, -60}, {560, 56}, "JOIN THE COMMUNITY", 38, kPanelEdge);
    popup->btnGet =
        RefOf(Button("BtnGet", panel, {0.5f, 0}, {0, 90}, {320, 90}, kContinueButton, "Join"));
    root->SetActive(true);
    return root;
}

// Returns the canvas, but BattleLoading sits on its child "Wrp", so look for the component below
// the returned object and not on it.
engine::GameObject* BattleWidgets::BuildBattleLoading(engine::GameObject* parent) {
    auto* root = BattleHud::BuildCanvas("CanvasBattleLoading", parent, 20);
    // On the canvas root, so one alpha value fades everything beneath it.
    root->AddComponent<engine::CanvasGroup>();
    auto* wrap = UiNodes::Stretched("Wrp", root)->gameObject();
    // Only the wrapper is switched off while the progress bar is built and assigned; the canvas
    // itself is left as it was.
    wrap->SetActive(false);
    engine::GameObject* bar = WidgetPrefabs::BuildProgressBar1(wrap);
    engine::RectTransform::Of(bar)->SetAnchoredPosition({0, -380});
    auto* loading = wrap->AddComponent<BattleLoading>();
    loading->progressBar1 = RefOf(bar->GetComponent<ProgressBar1>());
    wrap->SetActive(true);
    return root;
}

// Builds nothing yet: the registry gets only the address and the function for each. An address
// must match the constant that the code showing the popup asks for.
void BattleWidgets::RegisterPrefabs(engine::AssetRegistry& registry) {
    registry.RegisterPrefab(PopupPauseGame::kAddress, &BuildPopupPauseGame);
    registry.RegisterPrefab(PopupWaveSkip::kAddress, &BuildPopupWaveSkip);
    registry.RegisterPrefab(BattleSetting::kAddress, &BuildPopupBattleSetting);
    registry.RegisterPrefab(PopupDiscord::kAddress, &BuildPopupDiscord);
    registry.RegisterPrefab(kBattleLoading, &BuildBattleLoading);
}

void BattleWidgets::Install(engine::GameObject* root, GamePreload& preload) {
    // Over the HUD, under the popups.
    auto* canvas = BattleHud::BuildCanvas("CanvasBattleResult", root, 5);
    BuildBattleResult(canvas);
    // Searches for the banners when the start-up runs it, not now. The lambda captures nothing, so
    // it cannot hold on to a banner that has since been destroyed.
    preload.screenInits.BattleResult = [] {
        for (BattleResult* result :
             engine::Application::Current().world().FindAll<BattleResult>(true))
            result->Init();
    };
    // Handed to the preload directly, so unlike the popups it is not registered in
    // RegisterPrefabs.
    preload.prfGoldCollected =
        std::make_shared<engine::Prefab>(GoldCollected::kPrefabAddress, &GoldCollected::Build);
}

}  // namespace ramparion
