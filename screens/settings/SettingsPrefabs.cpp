/*
 * Builds the object trees of the settings, name and language popups in code and registers them
 * under the addresses by which they are opened. Small helpers make the titles, labels, buttons,
 * rows and switches, binding captions to localisation keys. Each builder keeps its root inactive
 * while it adds components and fills their Refs, and activates it last, so the panels find their
 * fields set when they start. Texts that depend on player data are left empty for the panels to
 * fill.
 */
#include "screens/settings/SettingsPrefabs.h"

#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/localization/LocalizedText.h"
#include "framework/localization/LocalizedTextFont.h"
#include "framework/localization/LocalizedTextMaterial.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/ui/UiNodes.h"
#include "framework/widgets/WidgetPrefabs.h"
#include "screens/settings/AccountLink.h"
#include "screens/settings/ChangePlayerNamePanel.h"
#include "screens/settings/PopupChooseLang.h"
#include "screens/settings/SettingPanel.h"

namespace ramparion {
namespace {

using engine::Color;
using engine::Vector2;

constexpr Color kButton{0.25f, 0.45f, 0.7f, 1};
constexpr Color kAccept{0.3f, 0.65f, 0.35f, 1};
constexpr Color kLabel{0.8f, 0.85f, 0.95f, 1};
constexpr Color kField{0.08f, 0.1f, 0.16f, 1};

// Deduces T from the pointer, so the assignments below need not spell out the component type.
template <class T>
engine::Ref<T> RefOf(T* p) {
    return engine::Ref<T>(p);
}

engine::Text* Title(engine::GameObject* panel, const std::string& key) {
    auto* node = UiNodes::Node("Title", panel, {0.5f, 1}, {0, -55}, {800, 64});
    // Created empty because the binding on the next step supplies the text for the current
    // language.
    engine::Text* text =
        UiNodes::Label("Text", node->gameObject(), "", 46, PopupPrefabs::kPanelEdge);
    LocalizedText::Bind(text, key);
    LocalizedMaterialReference outlined;
    outlined.defaultAsset = TextFontMaterial{{0.1f, 0.08f, 0.02f, 1}, 2};
    LocalizedTextMaterial::Bind(text, std::move(outlined));
    return text;
}

// The outer node carries anchor, position and size, and the returned Text is its child. An empty
// key leaves the text unbound, for content written later such as the player's name.
engine::Text* Label(const std::string& name, engine::GameObject* parent, Vector2 anchor,
                    Vector2 position, Vector2 size, const std::string& key, float fontSize,
                    Color color, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    auto* node = UiNodes::Node(name, parent, anchor, position, size);
    engine::Text* text = UiNodes::Label("Text", node->gameObject(), "", fontSize, color, alignment);
    if (!key.empty()) LocalizedText::Bind(text, key);
    return text;
}

engine::Button* Button(const std::string& name, engine::GameObject* parent, Vector2 anchor,
                       Vector2 position, Vector2 size, Color color, const std::string& key) {
    // MakeButton returns the caption through this pointer. It is created empty and then bound to
    // the key, so it follows the language.
    engine::Text* caption = nullptr;
    engine::Button* button = ButtonPrefabs::MakeButton<KlButton>(name, parent, anchor, position,
                                                                 size, color, "", &caption);
    LocalizedText::Bind(caption, key);
    // French captions run longer than the buttons made for English ones.
    LocalizedFontReference narrow;
    narrow.byLocale["fr"] = TextFontAsset{"DejaVu Sans Condensed"};
    LocalizedTextFont::Bind(caption, std::move(narrow));
    return button;
}

// The row hangs from the panel's top edge, so y is negative and a lower row has a larger distance.
// The label's x of 150 is half its width of 300, which sets a centre-pivoted label flush with the
// row's left end.
engine::GameObject* Row(const std::string& name, engine::GameObject* panel, float y,
                        const std::string& key) {
    auto* row = UiNodes::Node(name, panel, {0.5f, 1}, {0, y}, {860, 70})->gameObject();
    Label("Label", row, {0, 0.5f}, {150, 0}, {300, 70}, key, 32, kLabel,
          engine::TextAnchor::MiddleLeft);
    return row;
}

ToggleSwitchUI* Switch(engine::GameObject* row) {
    engine::GameObject* toggle = WidgetPrefabs::BuildToggleSwitchUI(row);
    auto* rect = engine::RectTransform::Of(toggle);
    // Both anchors sit at the middle of the row's right edge, so the switch keeps its size and
    // stays 80 units in from that edge.
    rect->SetAnchorMin({1, 0.5f});
    rect->SetAnchorMax({1, 0.5f});
    rect->SetAnchoredPosition({-80, 0});
    return toggle->GetComponent<ToggleSwitchUI>();
}

}  // namespace

engine::GameObject* SettingsPrefabs::BuildPopupSetting(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupSetting", parent)->gameObject();
    root->SetActive(false);
    auto* setting = root->AddComponent<SettingPanel>();
    auto* panel = PopupPrefabs::FramedPanel(root, {960, 900});
    Title(panel, "Settings");

    // The row's own label stays empty here, as the player's name takes its place at the left end.
    auto* name = Row("Name", panel, -150, "");
    setting->playerName = RefOf(Label("PlayerName", name, {0, 0.5f}, {250, 0}, {500, 70}, "", 36,
                                      Color::white(), engine::TextAnchor::MiddleLeft));
    setting->btnEditPlayerName =
        RefOf(Button("BtnEditPlayerName", name, {1, 0.5f}, {-110, 0}, {200, 64}, kButton, "Edit"));

    setting->music = RefOf(Switch(Row("Music", panel, -240, "Music")));
    setting->soundFx = RefOf(Switch(Row("SoundFx", panel, -320, "Sound")));

    auto* lang = Row("Language", panel, -410, "Language");
    // This caption is not bound to a key: SettingPanel writes the locale's native name into it,
    // which is the same in every language.
    engine::Text* langName = nullptr;
    setting->btnLanguage = RefOf(ButtonPrefabs::MakeButton<KlButton>(
        "BtnLanguage", lang, {1, 0.5f}, {-160, 0}, {300, 64}, kButton, "", &langName));
    setting->textLang = RefOf(langName);

    auto* account = Row("Account", panel, -500, "Google account");
    auto* link = account->AddComponent<AccountLink>();
    link->btnLink =
        RefOf(Button("BtnLink", account, {1, 0.5f}, {-110, 0}, {200, 64}, kButton, "Link"));
    // Shares the right end of the row with the link button, and SetIsLinked shows one of the two.
    // It starts hidden to match AccountLink's initial unlinked state.
    auto* linked = UiNodes::Node("LinkedInfo", account, {1, 0.5f}, {-160, 0}, {300, 64});
    link->gojWrapperLinkedInfo = linked->gameObject();
    link->txtAccName =
        RefOf(UiNodes::Label("TxtAccName", linked->gameObject(), "", 30, Color::white()));
    linked->gameObject()->SetActive(false);
    setting->GoogleAccLink = RefOf(link);

    // Anchors at 0.3 and 0.7 make two columns. On a width of 960 their centres lie at 288 and 672,
    // 384 apart, so buttons 260 wide leave a gap of 124.
    setting->btnBackup =
        RefOf(Button("BtnBackup", panel, {0.3f, 1}, {0, -600}, {260, 72}, kButton, "Backup"));
    setting->btnRestore =
        RefOf(Button("BtnRestore", panel, {0.7f, 1}, {0, -600}, {260, 72}, kButton, "Restore"));
    setting->btnSupport =
        RefOf(Button("BtnSupport", panel, {0.3f, 1}, {0, -690}, {260, 72}, kButton, "Support"));
    setting->btnDiscord =
        RefOf(Button("BtnDiscord", panel, {0.7f, 1}, {0, -690}, {260, 72}, kButton, "Community"));

    // Both lines are made without a key, because SettingPanel binds them together with the account
    // code and the version number.
    setting->textAccountId =
        RefOf(Label("TextAccountId", panel, {0.5f, 0}, {0, 110}, {860, 40}, "", 26, kLabel));
    setting->textVersion =
        RefOf(Label("TextVersion", panel, {0.5f, 0}, {0, 65}, {860, 40}, "", 26, kLabel));
    ReferencePopup::AddCloseButton(panel);
    root->SetActive(true);
    return root;
}

engine::GameObject* SettingsPrefabs::BuildPopupChangePlayerName(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupChangePlayerNamePanel", parent)->gameObject();
    root->SetActive(false);
    auto* editor = root->AddComponent<ChangePlayerNamePanel>();
    auto* panel = PopupPrefabs::FramedPanel(root, {800, 480});
    Label("Title", panel, {0.5f, 1}, {0, -55}, {700, 60}, "Change your name", 40,
          PopupPrefabs::kPanelEdge);
    auto* field =
        UiNodes::Panel("InputFieldUserName", panel, {0.5f, 1}, {0, -170}, {620, 80}, kField);
    auto* input = field->gameObject()->AddComponent<engine::InputField>();
    input->textComponent =
        RefOf(UiNodes::Label("Text", field->gameObject(), "", 36, Color::white()));
    // The text lies over the field, so it is taken out of pointer hits and a click reaches the
    // field itself.
    input->textComponent->SetRaycastTarget(false);
    // A few units beyond the longest name, so a name too long can be typed and refused.
    input->characterLimit = ChangePlayerNamePanel::MAX_PLAYER_NAME_LENGTH + 8;
    editor->inputFieldUserName = RefOf(input);
    // ChangePlayerNamePanel::Start binds this text with its limits, so the numbers are not
    // repeated here.
    editor->textWarning =
        RefOf(Label("TextWarning", panel, {0.5f, 1}, {0, -260}, {700, 50}, "", 26, kLabel));
    editor->btnAccept =
        RefOf(Button("BtnAccept", panel, {0.5f, 0}, {0, 75}, {280, 80}, kAccept, "Accept"));
    editor->btnClose = RefOf(ReferencePopup::AddCloseButton(panel));
    root->SetActive(true);
    return root;
}

engine::GameObject* SettingsPrefabs::BuildPopupChooseLang(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupChooseLang", parent)->gameObject();
    root->SetActive(false);
    auto* chooser = root->AddComponent<PopupChooseLang>();
    auto* panel = PopupPrefabs::FramedPanel(root, {640, 640});
    Label("Title", panel, {0.5f, 1}, {0, -55}, {560, 60}, "Choose your language", 38,
          PopupPrefabs::kPanelEdge);
    auto* view = UiNodes::Node("ScrollView", panel, {0.5f, 0.5f}, {0, -40}, {560, 460});
    // Alpha 0 lets the panel show through while the view still has a graphic of its own.
    view->gameObject()->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    auto* content = UiNodes::Node("Content", view->gameObject(), {0.5f, 1}, {0, 0}, {560, 460});
    // With the pivot at the top, a change of height extends the list downwards and the first
    // language stays in place.
    content->SetPivot({0.5f, 1});
    auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(16);
    column->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // The layout only places the buttons; each keeps the 480 by 80 given to it below.
    column->SetChildControlSize(false, false);
    column->SetChildForceExpand(false, false);
    // The height follows the buttons and gaps: three locales need 3 * 80 + 2 * 16 = 272 and fit
    // the view of 460, six need 560 and must be scrolled.
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetViewport(view);
    scroll->SetContent(content);
    // PopupChooseLang maps a child's index to a locale, so the content may hold nothing but these
    // buttons, in this order. The names are plain text, readable whichever language is selected.
    for (const engine::Locale& locale : engine::Localization::Current().availableLocales())
        ButtonPrefabs::MakeButton<KlButton>("Lang_" + locale.code(), content->gameObject(),
                                            {0.5f, 1}, {0, 0}, {480, 80}, kButton,
                                            locale.nativeName());
    // Must be set before the root is activated: without it the chooser's Start returns early and
    // no button reacts.
    chooser->scrollRect = RefOf(scroll);
    ReferencePopup::AddCloseButton(panel);
    root->SetActive(true);
    return root;
}

// SettingPanel opens the name editor and the chooser by these same address constants, so a popup
// added there needs its builder registered here.
void SettingsPrefabs::Register(engine::AssetRegistry& registry) {
    registry.RegisterPrefab(SettingPanel::kAddress, &BuildPopupSetting);
    registry.RegisterPrefab(ChangePlayerNamePanel::kAddress, &BuildPopupChangePlayerName);
    registry.RegisterPrefab(PopupChooseLang::kAddress, &BuildPopupChooseLang);
}

}  // namespace ramparion
