#pragma once
// Content of "PopupStarterPack.prefab": the one-time "Starter Pack" offer, opened from the shop's
// pack tab. Taking it grants the pack, marks it taken and closes the offer.
#include <array>
#include <vector>

#include "data/config/tables/ShopSO.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/home/ShopItem.h"

namespace ramparion {

class PopupStarterPack : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupStarterPack.prefab";
    static constexpr std::array<const char*, 4> timerCountdownConst = {"12h 35m", "10h 15m",
                                                                       "3h 56m", "1h 56m"};

    engine::Ref<engine::Button> btnBuy;
    std::vector<engine::Ref<ShopItem>> shopStarterPackItems;
    engine::Ref<engine::Text> textPrice;
    engine::Ref<engine::Text> textOriginalPrice;
    engine::Ref<engine::Text> textTimer;
    const ShopSO::Row* db_shop = nullptr;

    void OnBtnBuyClick();

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void Start() override;

  private:
    bool bought_ = false;
};

}  // namespace ramparion
