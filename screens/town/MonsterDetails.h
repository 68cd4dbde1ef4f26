#pragma once
// Content of "PopupMonsterDetails.prefab": a monster's level-1 stats, its kills and the weak
// point in force on one page, and its quality's weak points on the other.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/town/WeakPointDetails.h"

namespace ramparion {

class MonsterDetails : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupMonsterDetails.prefab";

    engine::Ref<engine::Image> imgAvatar;
    engine::Ref<engine::Text> txtName, txtHealth, txtAtk, txtAtkSpeed, txtXP, txtGold;
    engine::Ref<engine::Text> txtResistBerum, txtResistCendis, txtResistOcus, txtResistThera;
    engine::Ref<engine::Text> txtWeakPoint, txtKill;
    engine::Ref<engine::Button> btnSelectWeak, btnClose;
    engine::Ref<engine::GameObject> gojDetails, gojSelectWeak;
    std::shared_ptr<engine::Prefab> prfWeakPointDetails;

    // Throws the table's error for an unknown monster.
    void Init(int32_t monsterId);
    void SetTxtWeakPoint(int32_t weakPoint);
    void OnApplyWeakPointSuccess(int32_t row);

    int32_t MonsterId() const { return monsterId; }
    const std::vector<engine::Ref<WeakPointDetails>>& ListWeakPointDetails() const {
        return listWeakPointDetails;
    }

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void OnDestroy() override;

  private:
    void OnBtnCloseClick();

    int32_t monsterId = 0;
    std::vector<engine::Ref<WeakPointDetails>> listWeakPointDetails;
    engine::AssetHandle<engine::Sprite> oloadAvatar;
    bool wired_ = false;
};

}  // namespace ramparion
