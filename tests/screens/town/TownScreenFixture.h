#pragma once
// Fixture of the town's economy screens: the popup fixture with the town tables (a mine of 2 +
// level gold a second, a storage of 1000 x level, both levelling up to 3), a built mine and
// storage, and on demand the town on the map under the home view with the storage badge as the
// game scene installs it and a gold counter at the top of the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TownFixture.h"
#include "data/config/Define/Resource.h"
#include "data/storage/records/GoldMine.h"
#include "data/storage/records/Inventory.h"
#include "data/storage/records/StorageBuilding.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/ResourceChanged.h"
#include "framework/SingletonObserver.h"
#include "framework/popups/MessageUI.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/resources/ResourcePrefabs.h"
#include "framework/resources/ResourceStatusUI.h"
#include "screens/battlefield/BattlefieldView.h"
#include "screens/home/BattleHud.h"
#include "screens/town/GoldMine.h"
#include "screens/town/Storage.h"
#include "screens/town/StorageBuilding.h"
#include "services/ScreenPopupFixture.h"
#include "state/GD_Building.h"
#include "state/GD_Castle.h"
#include "state/GD_GoldMine.h"
#include "state/GD_StorageBuilding.h"

namespace ramparion::test {

class TownScreenFixture : public ScreenPopupFixture {
  public:
    static constexpr int32_t kGold = 2;
    static constexpr int32_t kDiamond = 1;
    static constexpr int64_t kGoldPerSecond = 3;  // "2+level" at level 1

  protected:
    static constexpr const char* kBadge =
        "CanvasTownUI/StorageHomeTownUI(Clone)/Content/BtnCollect";
    static constexpr const char* kWatchAd = "PopupWatchAdGetMore(Clone)/PopupPanel/";

    TownScreenFixture() {
        SetTownTables(*tables);
        tables->TownBuildingSO.SetRows(
            {Priced(1, "Gold Mine", 5, 0, 0), Priced(2, "Monster Lab", 10, 5000, 0),
             Priced(3, "Temple", 15, 20000, 50), Priced(4, "Innovation House", 20, 50000, 100),
             Priced(5, "Storage", 7, 0, 0)});
        TownPrefabs::Register(engine::AssetRegistry::Current(), tables->TownBuildingSO);
        using MineRow = GoldMineLevelUpSO::Row;
        using StoreRow = StorageLevelUpSO::Row;
        tables->GoldMineLevelUpSO.SetRows(
            {PriceBand<MineRow>(1, 2, "100*level"), PriceBand<MineRow>(3, 3, "0")});
        tables->StorageLevelUpSO.SetRows(
            {PriceBand<StoreRow>(1, 2, "500*level"), PriceBand<StoreRow>(3, 3, "0")});
        Seed<DiskData::GoldMine>({std::make_shared<DiskData::GoldMine>()});
        GD_GoldMine::Instance().UnlockGoldMine();
        GD_StorageBuilding::Instance().UnlockStorageBuilding();
        GD_Building::Instance().AddBuilding(1, GD_Building::kGoldMinePlace);
        GD_Building::Instance().AddBuilding(5, GD_Building::kStoragePlace);
        GD_Player::Instance().Level = 20;
        goldMessages_ = SingletonObserver<ResourceChanged>::Instance().Listen(
            [this](const ResourceChanged& msg) {
                if (msg.ResourceId == kGold)
                    counts.push_back({app.time().unscaledTime(), msg.NewAmount});
            });
    }

    static TownBuildingSO::Row Priced(int32_t id, std::string name, int32_t level, int32_t gold,
                                      int32_t diamond) {
        TownBuildingSO::Row row = MakeTownRow(id, std::move(name));
        row.MinPlayerLevel = level;
        row.Gold = gold;
        row.Diamond = diamond;
        return row;
    }
    // A level-up band of the mine's or the storage's table.
    template <class Row>
    static Row PriceBand(int32_t min, int32_t max, std::string gold) {
        Row row;
        row.MinLevel = min;
        row.MaxLevel = max;
        row.Gold = std::move(gold);
        return row;
    }

    // The home view over the town with the storage on its place (and the mine on its own when
    // asked), the badge installed as the game scene does, and a gold counter.
    void PlaceTown(bool withMine) {
        engine::GameObject::Create("Battlefield")->AddComponent<BattlefieldView>();
        auto* store = TownPrefabs::BuildStorage(nullptr, "Storage");
        store->transform().SetPosition(
            GD_Castle::ConvertPositionToVector3ForTownPlace(GD_Building::kStoragePlace));
        storage = store->GetComponent<Gameplay::Building::StorageBuilding>();
        if (withMine) {
            auto* mineGo = TownPrefabs::BuildGoldMine(nullptr, "Gold Mine");
            mineGo->transform().SetPosition(
                GD_Castle::ConvertPositionToVector3ForTownPlace(GD_Building::kGoldMinePlace));
            mineGo->GetComponent<Gameplay::Building::GoldMine>()->SetStorageBuilding(storage.get());
        }
        engine::GameObject* top = BattleHud::BuildCanvas("CanvasTop", nullptr, 0);
        engine::GameObject* counterGo =
            engine::AssetRegistry::Current().Instantiate(ResourcePrefabs::kResourceStatusUI, top);
        counterGo->SetActive(true);
        auto* rect = engine::RectTransform::Of(counterGo);
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetAnchoredPosition({260, -60});
        counter = counterGo->GetComponent<ResourceStatusUI>();
        counter->Resource = Define::Resource::Gold;
        counter->SetAmount(Owned(kGold));
        badge = Storage::Install(nullptr);
        driver.StepFrames(2);
        Layout();
    }
    static int64_t StoredGold() { return GD_StorageBuilding::Instance().GoldInStorage(); }
    // Into the storage and saved, as the storage's periodic save leaves it.
    static void Store(int64_t gold) {
        GD_StorageBuilding::Instance().IncreaseGoldStorage(gold);
        GD_StorageBuilding::Instance().SaveResourceStorage();
    }
    int64_t SavedGold() {
        for (const auto& row : Stored<DiskData::Inventory>())
            if (row->ResourceId == kGold) return row->Amount;
        return 0;
    }
    int64_t SavedInStorage() { return Stored<DiskData::StorageBuilding>().at(0)->GoldAmount; }
    void Give(int32_t resource, int64_t amount) {
        GD_Inventory::Instance().ChangeResouce(resource, amount, false);
    }
    static std::string Shell(const std::string& rest) { return std::string(kShell) + rest; }
    // The text of the newest open short message, or empty.
    static std::string LastMessage() {
        const auto& popups = PopupManager::Instance().Popups();
        for (auto it = popups.rbegin(); it != popups.rend(); ++it)
            if (auto* message = ReferencePopup::ContentOf<MessageUI>(*it))
                return message->Message();
        return {};
    }
    // Opens a screen by its popup address, as the town's place buttons do.
    template <class T>
    T* OpenScreen(const char* address) {
        ReferencePopup::Show(address);
        driver.StepSeconds(0.5);
        Layout();
        const auto& popups = PopupManager::Instance().Popups();
        for (auto it = popups.rbegin(); it != popups.rend(); ++it)
            if (T* content = ReferencePopup::ContentOf<T>(*it)) return content;
        return nullptr;
    }
    // The last message of each frame, as a counter shows it.
    struct Count {
        double at;
        int64_t amount;
    };
    std::vector<Count> Shown() const {
        std::vector<Count> shown;
        for (const Count& c : counts)
            if (!shown.empty() && shown.back().at == c.at)
                shown.back() = c;
            else
                shown.push_back(c);
        return shown;
    }

    engine::Ref<Gameplay::Building::StorageBuilding> storage;
    engine::Ref<Storage> badge;
    engine::Ref<ResourceStatusUI> counter;
    std::vector<Count> counts;

  private:
    engine::Subscription goldMessages_;
};

}  // namespace ramparion::test
