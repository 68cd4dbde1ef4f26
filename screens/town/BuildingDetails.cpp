/*
 * Shows one town building in a popup and carries out its purchase and placement. Build creates the
 * node tree with empty texts, Init fills it for a building id and a place, and a click on the
 * unlock button runs OnBtnUnlockClick. The click checks the player's level, then whether the
 * building already stands, then the resources, and passes payment and town change to PayTogether
 * as one step. When that succeeds, the popup closes and OnUnlock is raised. Init has to come
 * before a click, because the handler works from the stored buildingId and place.
 */
#include "screens/town/BuildingDetails.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/config/DatabaseConfigManager.h"
#include "data/config/Define/AssetKey.h"
#include "data/config/Define/LocaleStringKey.h"
#include "data/config/Define/Resource.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/ui/RectTransform.h"
#include "framework/Helper.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/PopupUICtrl.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/ui/UiNodes.h"
#include "screens/town/TownScreenHelper.h"
#include "state/GD_Building.h"
#include "state/GD_Inventory.h"
#include "state/GD_Player.h"

namespace ramparion {

// Rows open this popup through kAddress, so a differing spelling in AssetKey has to stop the build
// and not surface as a popup that cannot be found.
static_assert(Define::AssetKey::PopupBuildingDetails == BuildingDetails::kAddress);

namespace {

// Init supplies the player level for {0}: a MinPlayerLevel of 5 is passed as the text "5".
constexpr std::string_view kRequiredPlayerLevel = "Required Player Level {0}";
constexpr std::string_view kNotEnoughPlayerLevel = "Don't have enough Player Level";

// Tells whether the town list holds a record with this id, wherever it is placed.
// HaveBuildingExist is asked separately, since a building can be owned and still be waiting for
// its place.
bool Owns(int32_t id) {
    const auto& owned = GD_Building::Instance().Buildings;
    return std::any_of(owned.begin(), owned.end(),
                       [id](const GameData::Building& b) { return b.Id == id; });
}

}  // namespace

// May run again on the same popup: texts, picture, price and visibility are set anew, while the
// click handler is added once. The order of the SetActive calls matters, because the last one
// decides whether the button shows.
void BuildingDetails::Init(int32_t id, int32_t placeValue) {
    buildingId = id;
    place = placeValue;
    const auto& row = DatabaseConfigManager::Instance().TownBuildingSO.GetById(id);
    if (txtName) txtName->SetText(TownScreenHelper::Localized(row.Name));
    if (txtDesc) txtDesc->SetText(TownScreenHelper::Localized(row.Desc));
    if (imgAvatar) {
        // The handle of the earlier picture is given up before the member is overwritten, so a
        // repeated Init does not hold on to both.
        oloadImgBuilding.Release();
        oloadImgBuilding = Helper::LoadImage(*imgAvatar, row.ImageAddress);
    }
    std::vector<GameData::Resource> price;
    // A building already paid for is only placed, so it shows no price.
    if (!Owns(id)) {
        // A currency with amount 0 gets no entry. A row with 500 gold and 0 diamonds gives a list
        // of one, and an owned building gives an empty list.
        if (row.Gold > 0)
            price.emplace_back(static_cast<int32_t>(Define::Resource::Gold), row.Gold);
        if (row.Diamond > 0)
            price.emplace_back(static_cast<int32_t>(Define::Resource::Diamond), row.Diamond);
    }
    if (ButtonWithManyResources* button = btnUnlock.get()) {
        // The click handler reads its price back from the button through Resources(), so this call
        // sets what is charged as well as what is displayed.
        button->SetResourceNeedNDynamicLoad(price);
        SetUpBtnActive();
        if (!wired_) {
            wired_ = true;
            button->onClick.Add([this] { OnBtnUnlockClick(); }, this);
        }
    }
    // The requirement text and the button exclude each other. With MinPlayerLevel 5, a level 4
    // player sees the text and no button, and a level 5 player the reverse.
    const bool levelMet = GD_Player::Instance().Level >= row.MinPlayerLevel;
    if (txtRequiredPlayerLevel) {
        txtRequiredPlayerLevel->SetText(
            TownScreenHelper::Localized(kRequiredPlayerLevel, std::to_string(row.MinPlayerLevel)));
        txtRequiredPlayerLevel->gameObject()->SetActive(!levelMet);
    }
    // Overrides what SetUpBtnActive chose above, so a building that is owned but not yet placed
    // gets its button back and can be placed free of charge.
    if (btnUnlock) btnUnlock->gameObject()->SetActive(levelMet);
    // Comes last so that it wins over the level rule: a building that already stands offers no
    // button at any level.
    if (btnUnlock && GD_Building::Instance().HaveBuildingExist(id))
        btnUnlock->gameObject()->SetActive(false);
}

// Goes by ownership alone. In Init the later calls refine the result; after a purchase this is the
// state that stays.
void BuildingDetails::SetUpBtnActive() {
    if (btnUnlock) btnUnlock->gameObject()->SetActive(!Owns(buildingId));
}

// Checks everything again at the moment of the click, since level, town and inventory may have
// changed after Init. Each failed check leaves before anything is altered.
void BuildingDetails::OnBtnUnlockClick() {
    const auto& row = DatabaseConfigManager::Instance().TownBuildingSO.GetById(buildingId);
    if (GD_Player::Instance().Level < row.MinPlayerLevel) {
        TownScreenHelper::ShowMessage(kNotEnoughPlayerLevel);
        return;
    }
    GD_Building& town = GD_Building::Instance();
    if (town.HaveBuildingExist(buildingId)) return;
    const bool owned = Owns(buildingId);
    // An owned building gets an empty price, so the same path below serves both buying and plain
    // placing.
    const std::vector<GameData::Resource> price =
        owned || !btnUnlock ? std::vector<GameData::Resource>{} : btnUnlock->Resources();
    if (!GD_Inventory::Instance().HaveEnoughAmount(price)) {
        TownScreenHelper::ShowMessage(Define::LocaleStringKey::DONT_HAVE_ENOUGH_RESOURCES);
        return;
    }
    // ChangeResouces takes signed changes, so the cost is negated in a copy: a price of 500 gold
    // becomes -500.
    std::vector<GameData::Resource> pay = price;
    for (auto& resource : pay) resource.Amount = -resource.Amount;
    // A full copy of the list, taken before the change, so that the second callback can put the
    // town back as it was.
    const std::vector<GameData::Building> before = town.Buildings;
    const bool stored = TownScreenHelper::PayTogether(
        [&] {
            GD_Inventory::Instance().ChangeResouces(pay, true);
            // A new building first gets its record with 0 and then goes through SetBuilding like
            // an owned one, so the record has to exist before the place is set.
            if (!owned) town.AddBuilding(buildingId, 0);
            town.SetBuilding(buildingId, place);
        },
        [&] { town.Buildings = before; });
    // On failure the popup stays open and OnUnlock is not raised.
    if (!stored) return;
    SetUpBtnActive();
    // Id, place and delegate are copied to locals because closing the popup can destroy this
    // component. After DestroyPopup no member may be touched.
    const int32_t id = buildingId;
    const int32_t at = place;
    OnUnlockDelegate unlock = OnUnlock;
    if (PopupUICtrl* popup = PopupUICtrl::Enclosing(gameObject())) popup->DestroyPopup();
    unlock.Invoke(id, at);
}

void BuildingDetails::OnDestroy() {
    oloadImgBuilding.Release();
}

// Texts start empty and every reference Init uses is set here. A new widget needs its reference
// assigned here too, because Init silently skips those that are null.
engine::GameObject* BuildingDetails::Build(engine::GameObject* parent) {
    using engine::Color;
    auto* root = UiNodes::Stretched("PopupBuildingDetails", parent)->gameObject();
    auto* details = root->AddComponent<BuildingDetails>();
    auto* panel = PopupPrefabs::FramedPanel(root, {860, 640});
    auto* name = UiNodes::Node("TxtName", panel, {0.5f, 1}, {0, -50}, {740, 60});
    details->txtName = engine::Ref<engine::Text>(
        UiNodes::Label("Text", name->gameObject(), "", 42, PopupPrefabs::kPanelEdge));
    auto* avatar =
        UiNodes::Panel("ImgAvatar", panel, {0.5f, 1}, {-250, -210}, {200, 200}, Color::white());
    avatar->SetRaycastTarget(false);
    details->imgAvatar = engine::Ref<engine::Image>(avatar);
    auto* desc = UiNodes::Node("TxtDesc", panel, {0.5f, 1}, {110, -210}, {480, 200});
    details->txtDesc = engine::Ref<engine::Text>(UiNodes::Label(
        "Text", desc->gameObject(), "", 30, Color::white(), engine::TextAnchor::MiddleLeft));
    // Shares its anchor and its position (0, 110) with the unlock button below. That works because
    // Init shows at most one of the two.
    auto* need = UiNodes::Node("TxtRequiredPlayerLevel", panel, {0.5f, 0}, {0, 110}, {740, 60});
    details->txtRequiredPlayerLevel = engine::Ref<engine::Text>(
        UiNodes::Label("Text", need->gameObject(), "", 34, {0.95f, 0.4f, 0.35f, 1}));
    engine::GameObject* unlock = engine::AssetRegistry::Current().Instantiate(
        ButtonPrefabs::kButtonWithManyResources, panel);
    unlock->SetName("BtnUnlock");
    auto* rect = engine::RectTransform::Of(unlock);
    rect->SetAnchorMin({0.5f, 0});
    rect->SetAnchorMax({0.5f, 0});
    rect->SetAnchoredPosition({0, 110});
    rect->SetSizeDelta({360, 96});
    details->btnUnlock =
        engine::Ref<ButtonWithManyResources>(unlock->GetComponent<ButtonWithManyResources>());
    ReferencePopup::AddCloseButton(panel);
    return root;
}

}  // namespace ramparion
