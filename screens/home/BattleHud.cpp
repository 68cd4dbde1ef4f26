/*
 * Builds the battle HUD and the home screen in code, one function per node tree, and wires the
 * finished nodes into the components that use them. Install is the entry: it registers the popup
 * and screen builders, makes sure the popup shell exists, builds the HUD canvases at once and
 * hands the home screen to the preload as a prefab. Last it fills the preload's start-up
 * callbacks, which look their screens up in GameAccessVariable when they run. Builders that depend
 * on each other run in a fixed order, mostly because a component reference must exist before it is
 * stored or read.
 */
#include "screens/home/BattleHud.h"

#include "battle/GameAccessVariable.h"
#include "battle/GamePreload.h"
#include "battle/skills/indicators/LineMissile.h"
#include "battle/skills/indicators/Point.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/indicators/SpellIndicatorManager.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/resources/ResourcePrefabs.h"
#include "framework/resources/ResourceStatusUI.h"
#include "framework/ui/FrameworkPrefabs.h"
#include "framework/ui/UiNodes.h"
#include "screens/battlefield/GroundDisc.h"
#include "screens/home/BattleAutoUI.h"
#include "screens/home/BattleSpeedUI.h"
#include "screens/home/BattleWidgets.h"
#include "screens/home/CastleDefenseUnitUpgradePanel.h"
#include "screens/home/CastleUpgradePanel.h"
#include "screens/home/CharacterSelection.h"
#include "screens/home/CharacterUseSkillManager.h"
#include "screens/home/ColonyDetails.h"
#include "screens/home/EffectOnSelfUIManager.h"
#include "screens/home/ElementalDetails.h"
#include "screens/home/HPBarManager.h"
#include "screens/home/HomeUI.h"
#include "screens/home/PopupCancelAuto.h"
#include "screens/home/PopupStartAuto.h"
#include "screens/home/PopupStarterPack.h"
#include "screens/home/Shop.h"
#include "screens/home/WorldMap.h"
#include "screens/settings/SettingsPrefabs.h"
#include "state/GD_Inventory.h"

namespace ramparion {

namespace {

using engine::Color;
using engine::Vector2;

// Shared by the unit bars and the sliders of ShowSlider; at alpha 0.85 the scene still shows
// faintly through an empty bar.
constexpr Color kBarBack{0.08f, 0.08f, 0.1f, 0.85f};
constexpr Color kPanelEdge = PopupPrefabs::kPanelEdge;

// Deduces the reference type from the pointer. Where a field holds a base type, as the button
// fields do, the callers name it themselves: RefOf<engine::Button> takes a KlButton pointer and
// yields a Ref to Button.
template <class T>
engine::Ref<T> RefOf(T* p) {
    return engine::Ref<T>(p);
}

}  // namespace

engine::Slider* BattleHud::ShowSlider(engine::GameObject* go, Color fill) {
    go->AddComponent<engine::Image>()->SetColor(kBarBack);
    go->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* slider = go->AddComponent<engine::Slider>();
    slider->SetTransition(engine::Selectable::Transition::None);
    slider->SetInteractable(false);
    // With no target graphic and no transition, being non-interactable can't recolour the backing
    // with a disabled tint.
    slider->SetTargetGraphic(nullptr);
    auto* fillRect = UiNodes::Stretched("Fill", go);
    auto* image = fillRect->gameObject()->AddComponent<engine::Image>();
    image->SetColor(fill);
    image->SetRaycastTarget(false);
    slider->SetFillRect(fillRect);
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    // Set without notifying, so building a bar never counts as a change of value.
    slider->SetValueWithoutNotify(1);
    return slider;
}

// The sorting order decides which overlay canvas is drawn on top: the HUD bars use 0 and the skill
// buttons 1, so a button covers a health bar at the same spot.
engine::GameObject* BattleHud::BuildCanvas(const char* name, engine::GameObject* parent,
                                           int sortingOrder) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(sortingOrder);
    go->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1920, 1080});
    return go;
}

// Makes a 96 x 14 bar used both over units and inside the skill buttons, differing only in fill
// colour. Both images sit on the root and ignore raycasts, so a bar never swallows a touch meant
// for what lies under it.
engine::GameObject* BattleHud::BuildHPBar(engine::GameObject* parent, Color fill) {
    // One node: a backing, then the fill drawn over it as far as the value reaches.
    auto* root = UiNodes::Node("HPBar", parent, {0, 0}, {0, 0}, {96, 14})->gameObject();
    auto* backing = root->AddComponent<engine::Image>();
    backing->SetColor(kBarBack);
    backing->SetRaycastTarget(false);
    auto* image = root->AddComponent<engine::Image>();
    image->SetColor(fill);
    image->SetRaycastTarget(false);
    auto* slider = root->AddComponent<engine::Slider>();
    slider->SetTransition(engine::Selectable::Transition::None);
    slider->SetInteractable(false);
    slider->SetTargetGraphic(nullptr);
    auto* bar = root->AddComponent<HPBarUI>();
    // The slider reference is stored before the maximum and the value are set, and the maximum
    // before the value, so the new bar reads 1 of 1, which is full.
    bar->slider = RefOf(slider);
    bar->ChangeMaxValue(1);
    bar->SetValue(1);
    return root;
}

// The bar hangs 90 units below the top centre of its parent, with the name on a child node
// anchored to the bar's own top edge, so the two move together.
engine::GameObject* BattleHud::BuildBossBar(engine::GameObject* parent) {
    auto* root = UiNodes::Node("BossHPBar", parent, {0.5f, 1}, {0, -90}, {900, 40})->gameObject();
    auto* bar = root->AddComponent<BossBarUI>();
    bar->slider = RefOf(ShowSlider(root, kBossBar));
    auto* name = UiNodes::Node("BossName", root, {0.5f, 1}, {0, 32}, {900, 44});
    bar->textBossName = RefOf(UiNodes::Label("Text", name->gameObject(), "", 34, Color::white()));
    bar->textHP = RefOf(UiNodes::Label("TextHP", root, "", 28, Color::white()));
    // Built hidden. BuildHomeUI still reaches the component through the returned root and keeps it
    // in HomeUI::bossBar.
    root->SetActive(false);
    return root;
}

// The icon gets no picture here; imgEffect is the handle through which one can be set later.
engine::GameObject* BattleHud::BuildEffectItem(engine::GameObject* parent) {
    auto* root = UiNodes::Node("EffectItem", parent, {0.5f, 0.5f}, {0, 0}, {40, 40})->gameObject();
    auto* image = root->AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    root->AddComponent<EffectOnSelfUI_Item>()->imgEffect = RefOf(image);
    return root;
}

engine::GameObject* BattleHud::BuildEffectRow(engine::GameObject* parent) {
    auto* root = UiNodes::Node("EffectOnSelf", parent, {0, 0}, {0, 0}, {140, 40})->gameObject();
    auto* row = root->AddComponent<EffectOnSelfUI>();
    // The row keeps a prefab around the build function rather than finished icons, so a new row
    // starts empty.
    row->prfEffectItemUI =
        std::make_shared<engine::Prefab>("EffectOnSelfItem.prefab", &BuildEffectItem);
    return root;
}

// Puts two canvases under the parent but returns only the one with the bars and status icons; the
// skill buttons' canvas is its sibling, not its child.
engine::GameObject* BattleHud::BuildHud(engine::GameObject* parent) {
    auto* canvas = BuildCanvas("CanvasBattleHUD", parent, 0);
    auto* bars = UiNodes::Stretched("HPBarManager", canvas)->gameObject();
    auto* manager = bars->AddComponent<HPBarManager>();
    // Summoned units under leaders, monsters on top.
    manager->wrpSummonUnits = UiNodes::Stretched("WrpSummonUnits", bars)->gameObject();
    manager->wrpLeaders = UiNodes::Stretched("WrpLeaders", bars)->gameObject();
    manager->wrpMonsters = UiNodes::Stretched("WrpMonsters", bars)->gameObject();
    // The lambdas fix the fill colour, because a prefab's build function takes only the parent.
    // One builder thus serves both the green and the red bar.
    manager->prfHPBarGreen = std::make_shared<engine::Prefab>(
        "HPBarGreen.prefab", [](engine::GameObject* p) { return BuildHPBar(p, kUnitBar); });
    manager->prfHPBarRed = std::make_shared<engine::Prefab>(
        "HPBarRed.prefab", [](engine::GameObject* p) { return BuildHPBar(p, kMonsterBar); });

    auto* effects = UiNodes::Stretched("EffectOnSelfUIManager", canvas)->gameObject();
    effects->AddComponent<EffectOnSelfUIManager>()->prfEffectOnSelf =
        std::make_shared<engine::Prefab>("EffectOnSelf.prefab", &BuildEffectRow);
    BuildSkillButtons(parent);
    return canvas;
}

// The root image is both the button's visible face and its touch target. The caption on top has
// its raycast switched off and the bar's images come that way from BuildHPBar, so a press anywhere
// on the 84 x 84 square reaches the button.
engine::GameObject* BattleHud::BuildSkillButton(engine::GameObject* parent) {
    auto* root =
        UiNodes::Node("CharacterUseSkillButton", parent, {0, 0}, {0, 0}, {84, 84})->gameObject();
    auto* image = root->AddComponent<engine::Image>();
    image->SetColor(kSkillButton);
    auto* button = root->AddComponent<KlButton>();
    button->SetTargetGraphic(image);
    auto* caption = UiNodes::Label("Text", root, "", 34, Color::white());
    caption->SetRaycastTarget(false);
    auto* bar = BuildHPBar(root, kSkillBar)->GetComponent<HPBarUI>();
    auto* skillButton = root->AddComponent<CharacterUseSkillButton>();
    skillButton->skillBarUI = RefOf(bar);
    skillButton->button = RefOf<engine::Button>(button);
    skillButton->image = RefOf(image);
    skillButton->caption = RefOf(caption);
    // Copied from the bar after BuildHPBar has coloured it, so the original colour can be restored
    // if the fill is changed later. Changing kSkillBar carries over by itself.
    skillButton->colorOrigin = bar->GetFillCorlor();
    return root;
}

// The two children are named with the constants of SelectToCastSkill, so a rename has to be made
// there and not here.
engine::GameObject* BattleHud::BuildSpellIndicators(engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("SpellIndicators", parent);
    // A band one unit wide and long before its scale, flat on the ground along the lane.
    auto* line = engine::GameObject::Create(SelectToCastSkill::kLineIndicator, root);
    line->AddComponent<engine::ShapeRenderer>(engine::ShapeKind::Ground, kLineIndicator,
                                              engine::Vector3{1, 0, 1})
        ->SetSortingOrder(GroundDisc::kSortingOrder + 1);
    line->AddComponent<LineMissile>();
    // A disc one unit across before its scale.
    auto* point = engine::GameObject::Create(SelectToCastSkill::kPointIndicator, root);
    point->AddComponent<GroundDisc>(kPointIndicator, Color{1, 1, 1, 0.9f}, 0.5f, 0.08f);
    point->AddComponent<Point>();
    // Both indicators start inactive, so nothing lies on the battlefield until one is switched on.
    // The manager is added afterwards, when both are already in place under it.
    line->SetActive(false);
    point->SetActive(false);
    root->AddComponent<engine::SpellIndicatorManager>();
    return root;
}

// The picking surface is created when the canvas is built, ahead of any skill button made from the
// prefab. It covers the whole canvas.
engine::GameObject* BattleHud::BuildSkillButtons(engine::GameObject* parent) {
    auto* canvas = BuildCanvas("CanvasSkillButtons", parent, 1);
    auto* root = UiNodes::Stretched("CharacterUseSkillManager", canvas)->gameObject();
    auto* surfaceRect = UiNodes::Stretched("SelectToCastSkill", root);
    // Seen through: it only takes the pick's press and release.
    surfaceRect->gameObject()->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    auto* surface = surfaceRect->gameObject()->AddComponent<SelectToCastSkill>();
    // The indicators go under the parent and not under this canvas, since they are drawn on the
    // ground of the battlefield; the surface only keeps a reference to their manager.
    surface->spellIndicators =
        BuildSpellIndicators(parent)->GetComponent<engine::SpellIndicatorManager>();
    auto* manager = root->AddComponent<CharacterUseSkillManager>();
    manager->prfCharacterUseSkillButton =
        std::make_shared<engine::Prefab>(kSkillButtonAddress, &BuildSkillButton);
    return canvas;
}

// The root covers its whole parent, so the anchor {1, 0} of the button and of the label means the
// parent's bottom right corner.
engine::GameObject* BattleHud::BuildSpeedButton(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("BattleSpeedUI", parent)->gameObject();
    auto* speed = root->AddComponent<BattleSpeedUI>();
    speed->btnSpeed = RefOf<engine::Button>(ButtonPrefabs::MakeButton<KlButton>(
        "BtnSpeed", root, {1, 0}, {-130, 100}, {200, 100}, kSpeedButton, "x1"));
    auto* left = UiNodes::Node("TxtTimeLeft", root, {1, 0}, {-260, 190}, {480, 50});
    speed->txtTimeLeft = RefOf(UiNodes::Label("Text", left->gameObject(), "", 30, Color::white(),
                                              engine::TextAnchor::MiddleRight));
    return root;
}

engine::GameObject* BattleHud::BuildAutoButton(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("BattleAutoUI", parent)->gameObject();
    auto* autoUi = root->AddComponent<BattleAutoUI>();
    // Sits left of the speed button on the same line: the two are 200 wide and their positions,
    // -350 and -130, are 220 apart, which leaves a gap of 20. Widening either by more than that
    // makes them overlap.
    autoUi->btnAuto = RefOf<engine::Button>(ButtonPrefabs::MakeButton<KlButton>(
        "BtnAuto", root, {1, 0}, {-350, 100}, {200, 100}, kAutoButton, "AUTO"));
    return root;
}

// Assembles the home screen: the boss bar, the panel shown in battle, the widgets, the upgrade
// panels, the shop button and the resource counters. HomeUI is added first because the later steps
// fill in its fields.
engine::GameObject* BattleHud::BuildHomeUI(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("HomeUI", parent)->gameObject();
    auto* home = root->AddComponent<HomeUI>();
    home->bossBar = BuildBossBar(root)->GetComponent<BossBarUI>();
    auto* panel = UiNodes::Stretched("CastleBottomWhenPlay", root)->gameObject();
    BuildAutoButton(panel);
    BuildSpeedButton(panel);
    home->castleBottomWhenPlay = panel;
    BattleWidgets::BuildHomeWidgets(*home, root, panel);
    // Read only after BuildHomeWidgets, which receives the HomeUI to work on. The upgrade panels,
    // the shop button and the first pair of counters are all parented to this node.
    engine::GameObject* content = home->castleContent.get();
    home->castleUpgradePanel = engine::Ref<CastleUpgradePanel>(
        CastleUpgradePanel::Build(content)->GetComponent<CastleUpgradePanel>());
    home->castleDefenseUnitUpgradePanel = engine::Ref<CastleDefenseUnitUpgradePanel>(
        CastleDefenseUnitUpgradePanel::Build(content)
            ->GetComponent<CastleDefenseUnitUpgradePanel>());
    // The shop and the counters whose add-more buttons lead to it.
    home->btnShop = RefOf<engine::Button>(ButtonPrefabs::MakeButton<KlButton>(
        "BtnShop", content, {1, 1}, {-110, -310}, {180, 90}, {0.55f, 0.35f, 0.8f, 1}, "SHOP"));
    // The counters head both panels, so the gold shows in the town too; each follows the
    // inventory by itself.
    for (engine::GameObject* parentPanel : {content, home->contentTown.get()}) {
        // Starts afresh for each panel and grows by 260 per counter: gold lands at -130 and
        // diamonds at 130, an even pair around the top centre.
        float x = -130;
        for (Define::Resource resource : {Define::Resource::Gold, Define::Resource::Diamond}) {
            // The counter is used straight away without a check, so this prefab has to be known to
            // the current registry before the home screen is built.
            engine::GameObject* counter = engine::AssetRegistry::Current().Instantiate(
                ResourcePrefabs::kResourceStatusUI, parentPanel);
            counter->SetName(resource == Define::Resource::Gold ? "GoldStatus" : "DiamondStatus");
            auto* rect = engine::RectTransform::Of(counter);
            // Overrides whatever anchors the prefab came with; the x offsets are meant from the
            // middle of the panel's top edge.
            rect->SetAnchorMin({0.5f, 1});
            rect->SetAnchorMax({0.5f, 1});
            rect->SetAnchoredPosition({x, -50});
            x += 260;
            auto* status = counter->GetComponent<ResourceStatusUI>();
            // Resource is set before LoadImage, which takes no argument saying which picture is
            // wanted. The amount is then filled from the inventory, so the counter is right before
            // the first change arrives.
            status->Resource = resource;
            status->LoadImage();
            status->SetAmount(
                GD_Inventory::Instance().GetResource(static_cast<int32_t>(resource)).Amount);
            // HomeUI has fields for one pair of counters only, and the castle panel's pair goes
            // there. The town's pair has no field, so its add-more click is forwarded to the home
            // screen here, registered with home as the owner.
            if (parentPanel == content)
                (resource == Define::Resource::Gold ? home->goldStatus : home->diamondStatus) =
                    engine::Ref<ResourceStatusUI>(status);
            else
                status->OnBtnAddMoreClick.Add(
                    [home](int32_t id) { home->OnBtnAddMoreResourceClick(id); }, home);
        }
    }
    // Hidden once its contents are complete. The speed and auto buttons live in this panel, so
    // they disappear and return with it.
    panel->SetActive(false);
    return root;
}

// The three buttons are anchored at 0.2, 0.5 and 0.8 of the panel's width of 640, that is at 128,
// 320 and 512. They are 192 apart and 170 wide, leaving 22 between neighbours.
engine::GameObject* BattleHud::BuildPopupStartAuto(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupStartAuto", parent)->gameObject();
    auto* popup = root->AddComponent<PopupStartAuto>();
    auto* panel = PopupPrefabs::FramedPanel(root, {640, 400});
    auto* title = UiNodes::Node("Title", panel, {0.5f, 1}, {0, -50}, {560, 56});
    UiNodes::Label("Text", title->gameObject(), "AUTO BATTLE", 38, kPanelEdge);
    auto* time = UiNodes::Node("Time", panel, {0.5f, 0.5f}, {0, 40}, {560, 60});
    popup->txtTime = RefOf(UiNodes::Label("Text", time->gameObject(), "", 40, Color::white()));
    popup->btnBuy = RefOf<engine::Button>(ButtonPrefabs::MakeButton<KlButton>(
        "BtnBuy", panel, {0.2f, 0}, {0, 70}, {170, 76}, {0.55f, 0.35f, 0.8f, 1}, "Buy"));
    popup->btnStart = RefOf<engine::Button>(ButtonPrefabs::MakeButton<KlButton>(
        "BtnStart", panel, {0.5f, 0}, {0, 70}, {170, 76}, {0.2f, 0.65f, 0.3f, 1}, "Start"));
    popup->btnCancel = RefOf<engine::Button>(ButtonPrefabs::MakeButton<KlButton>(
        "BtnCancel", panel, {0.8f, 0}, {0, 70}, {170, 76}, {0.7f, 0.3f, 0.25f, 1}, "Cancel"));
    return root;
}

// The slider comes from ShowSlider, so it starts full, takes fractions from 0 to 1 and can't be
// dragged. It shares the auto button's colour.
engine::GameObject* BattleHud::BuildPopupCancelAuto(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupCancelAuto", parent)->gameObject();
    auto* popup = root->AddComponent<PopupCancelAuto>();
    auto* panel = PopupPrefabs::FramedPanel(root, {520, 200});
    auto* bar = UiNodes::Node("Slider", panel, {0.5f, 1}, {0, -50}, {440, 24})->gameObject();
    popup->slider = RefOf(ShowSlider(bar, kAutoButton));
    popup->btnCancel = RefOf<engine::Button>(ButtonPrefabs::MakeButton<KlButton>(
        "BtnCancel", panel, {0.5f, 0}, {0, 60}, {240, 76}, {0.7f, 0.3f, 0.25f, 1}, "Cancel auto"));
    return root;
}

// Ties each address to a build function; no popup or screen is built at this point. A popup loaded
// by an address missing from this list would not be found here, so new ones opened from these
// screens belong here too.
void BattleHud::RegisterPrefabs(engine::AssetRegistry& registry) {
    registry.RegisterPrefab(PopupStartAuto::kAddress, &BuildPopupStartAuto);
    registry.RegisterPrefab(PopupCancelAuto::kAddress, &BuildPopupCancelAuto);
    registry.RegisterPrefab(IShop::kAddress, &Shop::Build);
    registry.RegisterPrefab(PopupStarterPack::kAddress, &PopupStarterPack::Build);
    registry.RegisterPrefab(WorldMap::kAddress, &WorldMap::Build);
    registry.RegisterPrefab(ColonyDetails::kAddress, &ColonyDetails::Build);
    registry.RegisterPrefab(kHomeUIAddress, &BuildHomeUI);
    BattleWidgets::RegisterPrefabs(registry);
    CharacterSelection::RegisterPrefabs(registry);
    ElementalDetails::RegisterPrefab(registry);
    SettingsPrefabs::Register(registry);
}

// Does nothing once the popup manager is initialized, so it can be called for every new scene. The
// framework prefabs are registered only if the wrapper is still unknown, which keeps an earlier
// registration in place.
void BattleHud::EnsurePopupShell(engine::AssetRegistry& registry) {
    PopupManager& popups = PopupManager::Instance();
    if (popups.IsInitialize()) return;
    if (!registry.IsKnown(PopupPrefabs::kPopupWrapper)) FrameworkPrefabs::Register(registry);
    // Waits for the load to finish, so the shell is ready when this returns and Install can go on
    // without a callback.
    popups.Initialize(
        registry.LoadAssetAsync<engine::Prefab>(PopupPrefabs::kPopupWrapper).WaitForCompletion());
}

// Registration comes first, so every address is known before the HUD or a start-up callback can
// ask for it. The home screen itself isn't built here: the preload gets its prefab.
void BattleHud::Install(engine::GameObject* root, GamePreload& preload) {
    engine::AssetRegistry& registry = engine::AssetRegistry::Current();
    RegisterPrefabs(registry);
    EnsurePopupShell(registry);
    BuildHud(root);
    BattleWidgets::Install(root, preload);
    // A scaler is added only where none exists, so one set up in the scene keeps its own settings.
    // Without a home canvas the step is skipped.
    if (engine::GameObject* home = preload.canvasHomeUI.get())
        if (!home->GetComponent<engine::CanvasScaler>())
            home->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1920, 1080});
    preload.prfHomeUI = std::make_shared<engine::Prefab>(kHomeUIAddress, &BuildHomeUI);
    // The slots over the castle places, on the reference size like the home screen.
    if (engine::GameObject* wrapper = preload.wrpCharacterSelection.get()) {
        engine::RectTransform::Of(wrapper)->Stretch();
        // The wrapper itself needn't hold the canvas: the scaler goes on the object of the canvas
        // found from it upwards, since scaling applies to a canvas as a whole.
        if (auto* canvas = wrapper->GetComponentInParent<engine::Canvas>())
            if (!canvas->gameObject()->GetComponent<engine::CanvasScaler>())
                canvas->gameObject()->AddComponent<engine::CanvasScaler>()->SetReferenceResolution(
                    {1920, 1080});
    }
    preload.prfCharacterSelection = std::make_shared<engine::Prefab>(
        CharacterSelection::kPrefabAddress, &CharacterSelection::Build);

    // The callbacks capture nothing and look up their screen at the moment they run. That matters
    // because the home screen, with its speed and auto buttons, doesn't exist yet while Install
    // runs. A screen that is absent by then is passed over.
    GamePreload::ScreenInits& inits = preload.screenInits;
    inits.CharacterUseSkillManager = [] {
        if (CharacterUseSkillManager* skills =
                GameAccessVariable::Instance().CharacterUseSkillManager.get())
            skills->Init();
    };
    // The shared field has a more general type than HPBarManager, hence the dynamic_cast. It gives
    // null for an empty reference as well as for another type, so one test covers both.
    inits.HPBarManager = [] {
        if (auto* bars =
                dynamic_cast<HPBarManager*>(GameAccessVariable::Instance().HPBarManager.get()))
            bars->Init();
    };
    inits.EffectOnSelfUIManager = [] {
        if (auto* icons = dynamic_cast<EffectOnSelfUIManager*>(
                GameAccessVariable::Instance().EffectOnSelfUIManager.get()))
            icons->Init();
    };
    inits.HomeUI = [] {
        if (auto* home = dynamic_cast<HomeUI*>(GameAccessVariable::Instance().HomeUI.get()))
            home->Init();
    };
    inits.BattleSpeedUI = [] {
        if (BattleSpeedUI* speed = GameAccessVariable::Instance().BattleSpeedUI.get())
            speed->Init();
    };
    inits.BattleAutoUI = [] {
        if (BattleAutoUI* autoUi = GameAccessVariable::Instance().BattleAutoUI.get())
            autoUi->Init();
    };
    // Unlike the callbacks above, this one doesn't initialize anything: it passes the end of
    // loading on to the home screen.
    inits.OnLoadingHide = [] {
        if (auto* home = dynamic_cast<HomeUI*>(GameAccessVariable::Instance().HomeUI.get()))
            home->OnLoadingHide();
    };
}

}  // namespace ramparion
