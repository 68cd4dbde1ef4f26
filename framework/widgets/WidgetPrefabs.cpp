#include "framework/widgets/WidgetPrefabs.h"

#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/resources/ResourcePrefabs.h"
#include "framework/ui/UiNodes.h"
#include "framework/widgets/DotNoticeUI.h"
#include "framework/widgets/DotWaitingText.h"
#include "framework/widgets/FilterMenu1.h"
#include "framework/widgets/ProgressBar1.h"
#include "framework/widgets/ProgressBar2.h"
#include "framework/widgets/SliderWithButton.h"
#include "framework/widgets/StarsUI.h"
#include "framework/widgets/StarsUI2.h"
#include "framework/widgets/TabMenu.h"
#include "framework/widgets/ToggleSwitchUI.h"
#include "framework/widgets/TopTitleUI.h"
#include "framework/widgets/YouGotReward.h"

namespace ramparion {
namespace {

using engine::Color;
using engine::Vector2;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Color kTrack{0.1f, 0.1f, 0.12f, 1};
constexpr Color kFill{0.25f, 0.75f, 0.3f, 1};
constexpr Color kGold{1, 0.75f, 0.1f, 1};
constexpr Color kPanel{0.16f, 0.2f, 0.3f, 1};

// Components are wired while their template is inactive, so their Awake sees the wiring.
engine::GameObject* InactiveRoot(const char* name, engine::GameObject* parent, Vector2 size) {
    auto* root = UiNodes::Node(name, parent, kCentre, {0, 0}, size)->gameObject();
    root->SetActive(false);
    return root;
}

engine::GameObject* Ready(engine::GameObject* root) {
    root->SetActive(true);
    return root;
}

// A horizontal bar: a track, a fill that grows from the left, no handle.
engine::Slider* Bar(engine::GameObject* parent, Vector2 position, Vector2 size) {
    auto* track = UiNodes::Panel("Slider", parent, kCentre, position, size, kTrack);
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->SetTargetGraphic(track);
    slider->SetInteractable(false);
    auto* area = UiNodes::Stretched("FillArea", track->gameObject());
    auto* fill = UiNodes::Stretched("Fill", area->gameObject());
    fill->gameObject()->AddComponent<engine::Image>()->SetColor(kFill);
    fill->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(false);
    slider->SetFillRect(fill);
    return slider;
}

engine::Text* TextAt(const char* name, engine::GameObject* parent, Vector2 anchor, Vector2 position,
                     Vector2 size, float fontSize, const std::string& text = "") {
    auto* box = UiNodes::Node(name, parent, anchor, position, size);
    return UiNodes::Label("Text", box->gameObject(), text, fontSize, Color::white());
}

template <class Row>
Row* StarRow(engine::GameObject* root) {
    auto* row = root->AddComponent<Row>();
    row->cg = engine::Ref<engine::CanvasGroup>(root->AddComponent<engine::CanvasGroup>());
    constexpr float kStar = 40;
    for (int i = 0; i < WidgetPrefabs::kStarCount; ++i) {
        auto* slot = UiNodes::Panel("Star" + std::to_string(i), root, {0, 0.5f},
                                    {kStar * (static_cast<float>(i) + 0.5f), 0}, {kStar, kStar},
                                    {0.3f, 0.3f, 0.3f, 1});
        slot->SetRaycastTarget(false);
        auto* lit = UiNodes::Panel("ImageActive", slot->gameObject(), kCentre, {0, 0},
                                   {kStar - 6, kStar - 6}, kGold);
        lit->SetRaycastTarget(false);
        auto* star = slot->gameObject()->AddComponent<StarUI>();
        star->imageActive = engine::Ref<engine::GameObject>(lit->gameObject());
        star->SetIsActive(false);
        row->gojStars.emplace_back(star);
    }
    return row;
}

template <class Menu>
Menu* TabRow(engine::GameObject* root, float width) {
    auto* menu = root->AddComponent<Menu>();
    const float headerWidth = width / WidgetPrefabs::kTabCount;
    for (int i = 0; i < WidgetPrefabs::kTabCount; ++i) {
        auto* header = ButtonPrefabs::MakeButton<KlButton>(
            "Tab" + std::to_string(i), root, {0, 1},
            {headerWidth * (static_cast<float>(i) + 0.5f), -30}, {headerWidth - 8, 56}, kPanel,
            "Tab " + std::to_string(i + 1));
        menu->tabHeaders.emplace_back(header->gameObject());
    }
    auto* focus = UiNodes::Panel("Focus", menu->tabHeaders.front().get(), kCentre, {0, -26},
                                 {headerWidth - 8, 6}, kGold);
    focus->SetRaycastTarget(false);
    focus->transform().SetSiblingIndex(0);
    menu->focus = engine::Ref<engine::RectTransform>(focus->rectTransform());
    return menu;
}

}  // namespace

void WidgetPrefabs::Register(engine::AssetRegistry& registry) {
    registry.RegisterPrefab(kProgressBar1, &BuildProgressBar1);
    registry.RegisterPrefab(kProgressBar2, &BuildProgressBar2);
    registry.RegisterPrefab(kStarsUI, &BuildStarsUI);
    registry.RegisterPrefab(kStarsUI2, &BuildStarsUI2);
    registry.RegisterPrefab(kToggleSwitchUI, &BuildToggleSwitchUI);
    registry.RegisterPrefab(kFilterMenu1, &BuildFilterMenu1);
    registry.RegisterPrefab(kTabMenu, &BuildTabMenu);
    registry.RegisterPrefab(kDotWaitingText, &BuildDotWaitingText);
    registry.RegisterPrefab(kPopupGotReward, &BuildPopupGotReward);
    registry.RegisterPrefab(kSliderWithButton, &BuildSliderWithButton);
    registry.RegisterPrefab(kDotNoticeUI, &BuildDotNoticeUI);
    registry.RegisterPrefab(kTopTitleUI, &BuildTopTitleUI);
}

engine::GameObject* WidgetPrefabs::BuildProgressBar1(engine::GameObject* parent) {
    auto* root = InactiveRoot("ProgressBar1", parent, {600, 40});
    auto* bar = root->AddComponent<ProgressBar1>();
    bar->slider = engine::Ref<engine::Slider>(Bar(root, {0, 0}, {600, 28}));
    bar->textPercent =
        engine::Ref<engine::Text>(TextAt("TextPercent", root, kCentre, {0, 0}, {200, 40}, 22));
    return Ready(root);
}

engine::GameObject* WidgetPrefabs::BuildProgressBar2(engine::GameObject* parent) {
    auto* root = InactiveRoot("ProgressBar2", parent, {400, 40});
    auto* bar = root->AddComponent<ProgressBar2>();
    bar->slider = engine::Ref<engine::Slider>(Bar(root, {0, 0}, {400, 28}));
    auto* wrap = UiNodes::Node("TextWrp", root, kCentre, {0, 0}, {400, 40})->gameObject();
    bar->gojTextWrp = engine::Ref<engine::GameObject>(wrap);
    bar->textCurrentLoad = engine::Ref<engine::Text>(
        TextAt("TextCurrentLoad", wrap, kCentre, {-50, 0}, {100, 40}, 20, "0"));
    TextAt("Slash", wrap, kCentre, {0, 0}, {20, 40}, 20, "/");
    bar->textTotalLoad = engine::Ref<engine::Text>(
        TextAt("TextTotalLoad", wrap, kCentre, {50, 0}, {100, 40}, 20, "0"));
    return Ready(root);
}

engine::GameObject* WidgetPrefabs::BuildStarsUI(engine::GameObject* parent) {
    auto* root = InactiveRoot("StarsUI", parent, {40.0f * kStarCount, 40});
    StarRow<StarsUI>(root);
    return Ready(root);
}

engine::GameObject* WidgetPrefabs::BuildStarsUI2(engine::GameObject* parent) {
    auto* root = InactiveRoot("StarsUI2", parent, {40.0f * kStarCount, 40});
    StarRow<StarsUI2>(root);
    return Ready(root);
}

engine::GameObject* WidgetPrefabs::BuildToggleSwitchUI(engine::GameObject* parent) {
    auto* root = InactiveRoot("ToggleSwitchUI", parent, {100, 44});
    auto* background = root->AddComponent<engine::Image>();
    auto* toggle = root->AddComponent<ToggleSwitchUI>();
    // Anchored at the left edge, so its anchored X runs from offX to onX.
    auto* indicator =
        UiNodes::Panel("ToggleIndicator", root, {0, 0.5f}, {22, 0}, {40, 40}, Color::white());
    indicator->SetRaycastTarget(false);
    toggle->backgroundImage = engine::Ref<engine::Image>(background);
    toggle->toggleIndicator = engine::Ref<engine::RectTransform>(indicator->rectTransform());
    return Ready(root);
}

engine::GameObject* WidgetPrefabs::BuildFilterMenu1(engine::GameObject* parent) {
    auto* root = InactiveRoot("FilterMenu1", parent, {600, 60});
    TabRow<FilterMenu1>(root, 600);
    return Ready(root);
}

engine::GameObject* WidgetPrefabs::BuildTabMenu(engine::GameObject* parent) {
    auto* root = InactiveRoot("TabMenu", parent, {600, 400});
    auto* menu = TabRow<TabMenu>(root, 600);
    for (int i = 0; i < kTabCount; ++i) {
        auto* content = UiNodes::Panel("Content" + std::to_string(i), root, {0.5f, 0}, {0, 170},
                                       {600, 330}, kPanel);
        content->SetRaycastTarget(false);
        menu->tabContents.emplace_back(content->gameObject());
    }
    return Ready(root);
}

engine::GameObject* WidgetPrefabs::BuildDotWaitingText(engine::GameObject* parent) {
    auto* root = InactiveRoot("DotWaitingText", parent, {300, 40});
    auto* dots = root->AddComponent<DotWaitingText>();
    dots->txt = engine::Ref<engine::Text>(UiNodes::Label(
        "Text", root, "Waiting", 24, Color::white(), engine::TextAnchor::MiddleLeft));
    return Ready(root);
}

engine::GameObject* WidgetPrefabs::BuildPopupGotReward(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupGotReward", parent)->gameObject();
    root->SetActive(false);
    auto* reward = root->AddComponent<YouGotReward>();
    auto* wrapper = UiNodes::Node("Wrapper", root, kCentre, {0, 0}, {600, 300});
    auto* column = wrapper->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(16);
    column->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    wrapper->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    TextAt("Title", wrapper->gameObject(), kCentre, {0, 0}, {600, 50}, 36, "You got");
    auto* content = UiNodes::Node("Content", wrapper->gameObject(), kCentre, {0, 0}, {600, 112});
    auto* grid = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({112, 112});
    grid->SetSpacing({8, 8});
    grid->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    reward->prfResourceFrame = ResourcePrefabs::kResourceFrame;
    reward->content = engine::Ref<engine::GameObject>(content->gameObject());
    reward->wrapper = engine::Ref<engine::RectTransform>(wrapper);
    reward->textMsg = engine::Ref<engine::Text>(
        TextAt("TextMsg", wrapper->gameObject(), kCentre, {0, 0}, {600, 40}, 24));
    return Ready(root);
}

engine::GameObject* WidgetPrefabs::BuildSliderWithButton(engine::GameObject* parent) {
    auto* root = InactiveRoot("SliderWithButton", parent, {520, 90});
    auto* widget = root->AddComponent<SliderWithButton>();
    engine::Slider* slider = Bar(root, {0, 10}, {360, 24});
    slider->SetInteractable(true);
    widget->slider = engine::Ref<engine::Slider>(slider);
    widget->btnDecrease = engine::Ref<engine::Button>(ButtonPrefabs::MakeButton<KlButton>(
        "BtnDecrease", root, {0, 0.5f}, {30, 10}, {48, 48}, kPanel, "-"));
    widget->btnIncrease = engine::Ref<engine::Button>(ButtonPrefabs::MakeButton<KlButton>(
        "BtnIncrease", root, {1, 0.5f}, {-30, 10}, {48, 48}, kPanel, "+"));
    widget->textMinValue =
        engine::Ref<engine::Text>(TextAt("TextMinValue", root, {0, 0}, {80, 14}, {80, 28}, 18));
    widget->textMaxValue =
        engine::Ref<engine::Text>(TextAt("TextMaxValue", root, {1, 0}, {-80, 14}, {80, 28}, 18));
    widget->textValue =
        engine::Ref<engine::Text>(TextAt("TextValue", root, {0.5f, 0}, {0, 14}, {120, 28}, 20));
    return Ready(root);
}

engine::GameObject* WidgetPrefabs::BuildDotNoticeUI(engine::GameObject* parent) {
    auto* root = InactiveRoot("DotNoticeUI", parent, {24, 24});
    auto* notice = root->AddComponent<DotNoticeUI>();
    auto* dot = UiNodes::Panel("ImageDot", root, kCentre, {0, 0}, {22, 22}, {1, 0.2f, 0.2f, 1});
    dot->SetRaycastTarget(false);
    dot->gameObject()->SetActive(false);
    notice->imageDot = engine::Ref<engine::GameObject>(dot->gameObject());
    return Ready(root);
}

engine::GameObject* WidgetPrefabs::BuildTopTitleUI(engine::GameObject* parent) {
    auto* root = UiNodes::Node("TopTitleUI", parent, {0.5f, 1}, {0, -45}, {960, 90})->gameObject();
    root->SetActive(false);
    auto* title = root->AddComponent<TopTitleUI>();
    auto* panel = UiNodes::Panel("PanelTitle", root, {0, 0.5f}, {260, 0}, {320, 70}, kPanel);
    panel->gameObject()->AddComponent<engine::CanvasGroup>();
    UiNodes::Label("Text", panel->gameObject(), "", 32, kGold);
    title->gojPanelTitle = engine::Ref<engine::GameObject>(panel->gameObject());
    title->btnBack = engine::Ref<engine::Button>(ButtonPrefabs::MakeButton<KlButton>(
        "BtnBack", root, {0, 0.5f}, {50, 0}, {70, 70}, kPanel, "<"));
    auto* home = ButtonPrefabs::MakeButton<KlButton>("BtnHome", root, {1, 0.5f}, {-50, 0}, {70, 70},
                                                     kPanel, "");
    auto* icon = UiNodes::Panel("Icon", home->gameObject(), kCentre, {0, 0}, {44, 44}, kGold);
    icon->SetRaycastTarget(false);
    title->btnHome = engine::Ref<engine::Button>(home);
    return Ready(root);
}

}  // namespace ramparion
