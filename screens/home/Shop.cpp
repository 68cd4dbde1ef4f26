/*
 * Runs the shop popup: it builds the tabs, fills the chosen one from the config's shop rows and
 * grants a row when its button is tapped. Init pauses a running battle, wires the buttons and
 * opens the tab that fits the requested resource; each tab change then reloads that tab's content.
 * The pack tab has fixed cards, while the four list tabs share LoadList and rebuild their cards on
 * each visit. Purchases made here end in TakeRow, which the starter pack popup uses as well.
 */
#include "screens/home/Shop.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "data/config/DatabaseConfigManager.h"
#include "data/storage/DbHelper.h"
#include "engine/assets/Prefab.h"
#include "engine/localization/Localization.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/PopupPreventClickManager.h"
#include "framework/popups/PopupUICtrl.h"
#include "framework/popups/ReferencePopup.h"
#include "screens/home/BattleSpeedUI.h"
#include "screens/home/PopupStarterPack.h"
#include "screens/home/TextFormat.h"
#include "services/AdRewardFlow.h"
#include "state/GD_Inventory.h"
#include "state/GD_Player.h"

namespace ramparion {

namespace {

using Effect = ShopItemLayout1::Effect;
using Res = Define::Resource;

// A card effect for the row whose name equals this one exactly, unlike the tab's word, which may
// stand anywhere in the name.
struct Highlight {
    const char* name;
    Effect effect;
};

// What a list tab offers and how it reads.
struct ListTab {
    // A row belongs to the tab when its name contains this word, upper and lower case counting as
    // different.
    const char* word;
    // Turns the amount of the row's first resource into the card's info line; time amounts come in
    // seconds.
    std::string (*info)(int64_t amount);
    std::vector<Highlight> highlights;
};

std::string Localized(const char* key) {
    return engine::Localization::Current().GetLocalizedString(key);
}

// The key is the English pattern itself, and the number replaces its {0} after the lookup, so
// translations have to keep that mark.
std::string Info(const char* key, int64_t value) {
    return FormatText(Localized(key), "{0}", std::to_string(value));
}

// The table has no entry for the pack tab and is indexed from Gold on. Its order must therefore
// follow the tab constants Gold, Diamond, AutoBattle and GameSpeed, and Package must not be passed
// in.
const ListTab& ListTabOf(int tabIndex) {
    // The speed rows are named "X3 Speed ..."; their highlights are matched under either naming.
    static const ListTab tabs[] = {
        {"Gold",
         [](int64_t a) { return Info("+ {0} Golds", a); },
         {{"Gold x450k", Effect::Effect1},
          {"Gold x450k", Effect::Effect2},
          {"Gold x2.5M", Effect::Effect3}}},
        {"Diamond",
         [](int64_t a) { return Info("+ {0} Diamonds", a); },
         {{"Diamond x450", Effect::Effect1}, {"Diamond x1100", Effect::Effect3}}},
        {"AutoBattle",
         [](int64_t a) { return Info("+ {0} Hours", a / 3600); },
         {{"AutoBattle 24h", Effect::Effect1}, {"AutoBattle 200h", Effect::Effect2}}},
        {"X3 Speed",
         [](int64_t a) {
             // Under an hour it reads in minutes: 1800 gives 30 Mins, while 7200 gives 2 Hours.
             // The division drops any remainder.
             return a < 3600 ? Info("+ {0} Mins", a / 60) : Info("+ {0} Hours", a / 3600);
         },
         {{"3x Speed 7d", Effect::Effect1},
          {"X3 Speed 7d", Effect::Effect1},
          {"3x Speed 30d", Effect::Effect2},
          {"X3 Speed 30d", Effect::Effect2}}},
    };
    return tabs[tabIndex - Shop::Gold];
}

constexpr engine::Color kTab{0.16f, 0.2f, 0.3f, 1};
constexpr engine::Color kCard{0.22f, 0.28f, 0.42f, 1};
constexpr engine::Color kTake{0.2f, 0.65f, 0.3f, 1};
// Indexed by tab number, so the order must match the tab constants.
constexpr const char* kTabTitles[Shop::TabCount] = {"Packs", "Gold", "Diamonds", "Auto Battle",
                                                    "x3 Speed"};

}  // namespace

PopupUICtrl* Shop::OpenFromHome(Define::Resource resource) {
    PopupUICtrl* shop = Open(resource);
    // Counterpart of the pause in Init: without this listener the battle speed would not be
    // resumed here when the shop closes. The battle is looked up again at that moment, because it
    // may have ended or gone while the shop was open.
    shop->AddListenOnDestroy([](PopupUICtrl*) {
        if (!GameAccessVariable::HasInstance()) return;
        GameAccessVariable& access = GameAccessVariable::Instance();
        GameManager* gm = access.GameManager.get();
        if (gm && gm->BattleState() == BattleState::GoingOn)
            if (BattleSpeedUI* speed = access.BattleSpeedUI.get()) speed->ResumeGameSpeed();
    });
    return shop;
}

int Shop::FirstTab(Define::Resource resource) {
    switch (resource) {
        case Res::Diamond:
            return Diamond;
        case Res::Gold:
            return Gold;
        case Res::Rock:
            return Package;
        case Res::AutoBattleSecond:
            return AutoBattle;
        case Res::X3SpeedSecond:
            return GameSpeed;
        default:
            return Package;
    }
}

// Returns the first row with exactly this name, as a reference into the config table rather than a
// copy; the starter pack popup keeps its address. An unknown name throws, so callers need no null
// check.
const ShopSO::Row& Shop::FindRow(const std::string& name) {
    for (const auto& row : DatabaseConfigManager::Instance().ShopSO.Rows())
        if (row.Name == name) return row;
    throw std::runtime_error("The shop has no row named " + name);
}

// Each resource of the row goes to the first item made for it. A resource without an item is not
// shown, though TakeRow still grants it, and an item whose resource is not in the row keeps what
// it had. If a row lists a resource twice, the later amount replaces the earlier on the same item.
void Shop::FillPackItems(const ShopSO::Row& row, const std::vector<engine::Ref<ShopItem>>& items) {
    for (const auto& resource : row.Resources)
        for (const auto& item : items)
            if (item && static_cast<int32_t>(item->Resource) == resource.ResourceId) {
                item->SetAmount(resource.Amount);
                break;
            }
}

void Shop::TakeRow(const ShopSO::Row& row) {
    // Declared outside the write so that the list filled during it is still there for the reward
    // display.
    std::vector<GameData::Resource> rewards;
    PopupPreventClickManager::Instance().WrapInShowHide([&] {
        // The resources and the row's flag are stored together, or none of them is.
        DiskData::DbHelper::WriteTogether([&] {
            for (const auto& resource : row.Resources) {
                GD_Inventory::Instance().ChangeResouce(resource.ResourceId, resource.Amount, true);
                rewards.emplace_back(resource.ResourceId, resource.Amount);
            }
            if (row.Name == kAdRemovePack) GD_Player::Instance().SetBuyedAdRemove();
            if (row.Name == kStarterPack) GD_Player::Instance().SetBuyedStarterPack();
        });
        // Comes after the write has returned, so a write that throws shows no reward.
        AdRewardFlow::ShowGotReward(rewards, true);
    });
}

void Shop::Start() {
    Wire();
}

// Called from both Start and Init, whichever comes first; the flag keeps a second call from adding
// the handlers again, which would grant a pack twice per tap.
void Shop::Wire() {
    if (wired_) return;
    wired_ = true;
    // The row is looked up at the tap, not while wiring, so a missing row throws only then.
    if (engine::Button* b = btnAdRemove.get())
        b->onClick().Add([] { TakeRow(FindRow(kAdRemovePack)); }, this);
    if (engine::Button* b = btnGrowthPack.get())
        b->onClick().Add([] { TakeRow(FindRow(kGrowthPack)); }, this);
    if (engine::Button* b = btnStarterPack.get())
        b->onClick().Add([] { ReferencePopup::Show(PopupStarterPack::kAddress); }, this);
    if (TabMenu* menu = tabmenu.get())
        menu->OnTabChangedEvent.Add([this](int index) { OnTabChanged(index); }, this);
}

void Shop::Init(Define::Resource resouce) {
    if (GameAccessVariable::HasInstance()) {
        GameAccessVariable& access = GameAccessVariable::Instance();
        GameManager* gm = access.GameManager.get();
        if (gm && gm->BattleState() == BattleState::GoingOn)
            if (BattleSpeedUI* speed = access.BattleSpeedUI.get()) speed->PauseGameSpeed();
    }
    // Wiring comes before the menu's Init, so that a tab change raised from there already reaches
    // OnTabChanged.
    Wire();
    if (TabMenu* menu = tabmenu.get()) menu->Init(FirstTab(resouce));
}

void Shop::OnTabChanged(int tabIndex) {
    TabMenu* menu = tabmenu.get();
    // Held on while the tab loads, and released at the end, after the cards have been replaced.
    if (menu) menu->DisableChangeTab = true;
    switch (tabIndex) {
        case Package:
            LoadPackage(tabIndex);
            break;
        case Gold:
            LoadGold(tabIndex);
            break;
        case Diamond:
            LoadDiamond(tabIndex);
            break;
        case AutoBattle:
            LoadAutoBattle(tabIndex);
            break;
        case GameSpeed:
            LoadGameSpeed(tabIndex);
            break;
        default:
            break;
    }
    if (menu) menu->DisableChangeTab = false;
}

void Shop::LoadPackage(int) {
    FillPackItems(FindRow(kAdRemovePack), adRemovePackItems);
    FillPackItems(FindRow(kGrowthPack), growthPackItems);
    const std::string price = Localized(kPriceText);
    if (textAdRemovePackPrice) textAdRemovePackPrice->SetText(price);
    if (textGrowthPackPrice) textGrowthPackPrice->SetText(price);
    // Evaluated each time the pack tab loads, so the door to the offer disappears on the next load
    // after the starter pack was taken.
    if (btnStarterPack)
        btnStarterPack->gameObject()->SetActive(!GD_Player::Instance().BuyedStarterPack);
}

void Shop::LoadGold(int tabIndex) {
    LoadList(tabIndex);
}
void Shop::LoadDiamond(int tabIndex) {
    LoadList(tabIndex);
}
void Shop::LoadAutoBattle(int tabIndex) {
    LoadList(tabIndex);
}
void Shop::LoadGameSpeed(int tabIndex) {
    LoadList(tabIndex);
}

void Shop::ClearOldData() {
    for (auto& row : shopItemsUI)
        if (row) engine::Destroy(row->gameObject());
    // LoadList pairs cards and rows by index, so leftover entries would shift the new cards away
    // from their rows.
    shopItemsUI.clear();
}

void Shop::InstantiateShopItemUI(engine::GameObject* parent, int length) {
    // Without the prefab no card is made; LoadList also stops at the number of cards, so it then
    // fills nothing.
    if (!prfShopItemLayout1) return;
    for (int i = 0; i < length; ++i) {
        engine::GameObject* go = prfShopItemLayout1->Instantiate(parent);
        auto* row = go->GetComponent<ShopItemLayout1>();
        // The card reports a name rather than a row, and OnBtnShopItemClick uses it to find the
        // row again.
        row->OnClick.Add([this](const std::string& name) { OnBtnShopItemClick(name); }, this);
        shopItemsUI.emplace_back(row);
    }
}

void Shop::LoadList(int tabIndex) {
    ClearOldData();
    const ListTab& tab = ListTabOf(tabIndex);
    // Pointers into the config table, used only during this call, in the table's own order.
    std::vector<const ShopSO::Row*> rows;
    for (const auto& row : DatabaseConfigManager::Instance().ShopSO.Rows())
        if (row.Name.find(tab.word) != std::string::npos) rows.push_back(&row);
    const size_t index = static_cast<size_t>(tabIndex);
    // listContents is indexed by tab number; a tab beyond its end gives a null parent.
    engine::GameObject* parent = index < listContents.size() ? listContents[index].get() : nullptr;
    InstantiateShopItemUI(parent, static_cast<int>(rows.size()));
    const std::string price = Localized(kPriceText);
    for (size_t i = 0; i < rows.size() && i < shopItemsUI.size(); ++i) {
        const ShopSO::Row& row = *rows[i];
        // Only the first resource is described on the card, while a tap grants all of the row's
        // resources. A row without resources reads as 0.
        const int64_t amount = row.Resources.empty() ? 0 : row.Resources.front().Amount;
        ShopItemLayout1* ui = shopItemsUI[i].get();
        ui->InitUI(row.Name, row.Name, price, tab.info(amount), row.Image);
        for (const Highlight& h : tab.highlights)
            if (row.Name == h.name) ui->SetEffect(h.effect, {0, 0});
    }
}

void Shop::OnBtnShopItemClick(const std::string& name) {
    TakeRow(FindRow(name));
}

engine::GameObject* Shop::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupShop", parent)->gameObject();
    // Kept inactive while the tree is put together and switched on as the last step, when the Refs
    // set here are all filled.
    root->SetActive(false);
    auto* shop = root->AddComponent<Shop>();
    auto* panel = PopupPrefabs::FramedPanel(root, {1640, 940});
    auto* title = UiNodes::Node("Title", panel, {0.5f, 1}, {0, -50}, {800, 60});
    UiNodes::Label("Text", title->gameObject(), "SHOP", 44, PopupPrefabs::kPanelEdge);
    ReferencePopup::AddCloseButton(panel);

    auto* menuNode = UiNodes::Stretched("TabMenu", panel)->gameObject();
    auto* menu = menuNode->AddComponent<TabMenu>();
    shop->tabmenu = engine::Ref<TabMenu>(menu);
    constexpr float kHeaderWidth = 290;
    for (int i = 0; i < TabCount; ++i) {
        // Centres five headers around the middle one: with a pitch of 300, tab 0 sits at -600, tab
        // 2 at 0 and tab 4 at 600. Another number of tabs needs another value than 2.
        const float x = (static_cast<float>(i) - 2) * (kHeaderWidth + 10);
        auto* header =
            ButtonPrefabs::MakeButton<KlButton>("Tab" + std::to_string(i), menuNode, {0.5f, 1},
                                                {x, -135}, {kHeaderWidth, 64}, kTab, kTabTitles[i]);
        menu->tabHeaders.emplace_back(header->gameObject());
    }
    auto* focus = UiNodes::Panel("Focus", menu->tabHeaders.front().get(), {0.5f, 0.5f}, {0, -30},
                                 {kHeaderWidth, 8}, PopupPrefabs::kPanelEdge);
    // The bar is decoration and must not catch taps meant for the header beneath it.
    focus->SetRaycastTarget(false);
    menu->focus = engine::Ref<engine::RectTransform>(focus->rectTransform());
    for (int i = 0; i < TabCount; ++i) {
        auto* content = UiNodes::Node("Content" + std::to_string(i), menuNode, {0.5f, 0.5f},
                                      {0, -70}, {1560, 680});
        menu->tabContents.emplace_back(content->gameObject());
        if (i == Package) {
            // An empty entry holds the pack tab's place, so that listContents keeps the same
            // numbering as the tabs.
            shop->listContents.emplace_back();
            continue;
        }
        auto* items = UiNodes::Stretched("Items", content->gameObject())->gameObject();
        auto* layout = items->AddComponent<engine::HorizontalLayoutGroup>();
        layout->SetSpacing(40);
        layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
        // The layout just places the cards; their width and height stay as the card prefab made
        // them.
        layout->SetChildControlSize(false, false);
        layout->SetChildForceExpand(false, false);
        shop->listContents.emplace_back(items);
    }

    // The pack tab: two packs side by side and the door to the starter pack.
    engine::GameObject* packs = menu->tabContents[Package].get();
    // Builds one pack card and writes its button, price label and items into the Refs passed in,
    // which are the Shop fields that Wire and LoadPackage use.
    auto packCard = [&](const char* name, float x, const char* caption,
                        std::initializer_list<Res> resources, engine::Ref<engine::Button>& button,
                        engine::Ref<engine::Text>& price,
                        std::vector<engine::Ref<ShopItem>>& items) {
        auto* card = UiNodes::Panel(name, packs, {0.5f, 0.5f}, {x, 0}, {490, 660}, kCard);
        card->SetRaycastTarget(false);
        auto* head = UiNodes::Node("Title", card->gameObject(), {0.5f, 1}, {0, -45}, {460, 60});
        UiNodes::Label("Text", head->gameObject(), caption, 38, engine::Color::white());
        const float step = 158;
        // Centres the row of items: two stand at -79 and 79, three at -158, 0 and 158.
        float itemX = -step * (static_cast<float>(resources.size()) - 1) / 2;
        for (Res resource : resources) {
            items.emplace_back(ShopItem::Build(card->gameObject(), resource, {itemX, 40})
                                   ->GetComponent<ShopItem>());
            itemX += step;
        }
        engine::Text* label = nullptr;
        button = engine::Ref<engine::Button>(ButtonPrefabs::MakeButton<KlButton>(
            "BtnTake", card->gameObject(), {0.5f, 0}, {0, 70}, {420, 90}, kTake, "", &label));
        label->SetFontSize(30);
        price = engine::Ref<engine::Text>(label);
    };
    // Cards 490 wide at -525, 0 and 525 leave gaps of 35. The resources listed should cover those
    // of the pack's row, since FillPackItems shows no others.
    packCard("AdRemovePack", -525, kAdRemovePack, {Res::Diamond, Res::Gold}, shop->btnAdRemove,
             shop->textAdRemovePackPrice, shop->adRemovePackItems);
    packCard("GrowthPack", 0, kGrowthPack, {Res::Diamond, Res::Gold, Res::AutoBattleSecond},
             shop->btnGrowthPack, shop->textGrowthPackPrice, shop->growthPackItems);
    engine::Text* door = nullptr;
    shop->btnStarterPack = engine::Ref<engine::Button>(ButtonPrefabs::MakeButton<KlButton>(
        "BtnStarterPack", packs, {0.5f, 0.5f}, {525, 0}, {490, 660}, {0.55f, 0.35f, 0.8f, 1},
        kStarterPack, &door));
    door->SetFontSize(44);

    // LoadList makes its cards from this prefab, so it has to be set before a list tab is opened.
    shop->prfShopItemLayout1 =
        std::make_shared<engine::Prefab>(ShopItemLayout1::kAddress, &ShopItemLayout1::Build);
    root->SetActive(true);
    return root;
}

}  // namespace ramparion
