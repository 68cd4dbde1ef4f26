#pragma once
// Content of "PopupShop.prefab": five tabs of the shop table's offers (packs, gold, diamonds,
// auto-battle time, triple-speed time). There is no store in this build: taking an offer grants
// its resources at once, in one transaction, and shows them in the reward popup.
#include <string>
#include <vector>

#include "data/config/tables/ShopSO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/widgets/TabMenu.h"
#include "screens/home/IShop.h"
#include "screens/home/ShopItem.h"
#include "screens/home/ShopItemLayout1.h"

namespace engine {
class Prefab;
}

namespace ramparion {

class Shop : public IShop {
  public:
    static constexpr const char* kAdRemovePack = "Ad Remove Pack";
    static constexpr const char* kGrowthPack = "Growth Pack";
    static constexpr const char* kStarterPack = "Starter Pack";
    // The price every offer shows: nothing is sold here.
    static constexpr const char* kPriceText = "Free in this build";
    enum Tab { Package = 0, Gold = 1, Diamond = 2, AutoBattle = 3, GameSpeed = 4, TabCount = 5 };

    engine::Ref<TabMenu> tabmenu;
    engine::Ref<engine::Button> btnAdRemove;
    std::vector<engine::Ref<ShopItem>> adRemovePackItems;
    engine::Ref<engine::Text> textAdRemovePackPrice;
    engine::Ref<engine::Button> btnGrowthPack;
    std::vector<engine::Ref<ShopItem>> growthPackItems;
    engine::Ref<engine::Text> textGrowthPackPrice;
    // Opens the starter-pack offer while it has not been taken.
    engine::Ref<engine::Button> btnStarterPack;
    std::shared_ptr<engine::Prefab> prfShopItemLayout1;
    // The list content of each list tab, by tab index (the pack tab has none).
    std::vector<engine::Ref<engine::GameObject>> listContents;
    std::vector<engine::Ref<ShopItemLayout1>> shopItemsUI;

    void Init(Define::Resource resouce) override;
    void OnTabChanged(int tabIndex);
    void LoadPackage(int tabIndex);
    void LoadGold(int tabIndex);
    void LoadDiamond(int tabIndex);
    void LoadAutoBattle(int tabIndex);
    void LoadGameSpeed(int tabIndex);
    void ClearOldData();
    void InstantiateShopItemUI(engine::GameObject* parent, int length);
    void OnBtnShopItemClick(const std::string& name);

    // The home screen's way in (its shop button and its counters' add-more buttons): a shop
    // closed while a battle goes on gives the battle its chosen speed back.
    static PopupUICtrl* OpenFromHome(Define::Resource resource);
    static int FirstTab(Define::Resource resource);
    // The first row of that name; throws std::runtime_error naming the row when there is none.
    static const ShopSO::Row& FindRow(const std::string& name);
    // Grants every resource of the row (and the row's flag) in one transaction under the click
    // blocker, then shows them all in one reward popup.
    static void TakeRow(const ShopSO::Row& row);
    // Fills the items of a pack from its row: each resource sets the first item of its kind.
    static void FillPackItems(const ShopSO::Row& row,
                              const std::vector<engine::Ref<ShopItem>>& items);

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void Start() override;

  private:
    void LoadList(int tabIndex);
    void Wire();

    bool wired_ = false;
};

}  // namespace ramparion
