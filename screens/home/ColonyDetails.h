#pragma once
// Content of "PopupColonyDetails.prefab": what a colony gives once conquered, and, while it is
// not, the Battle button that starts its colony battle.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ramparion {

class ColonyDetails : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupColonyDetails.prefab";

    // One per map id, by index.
    std::vector<engine::Ref<engine::GameObject>> imgBuildings;
    engine::Ref<engine::Text> txtShield;
    engine::Ref<engine::Text> txtGold;
    engine::Ref<engine::Text> txtDesc;
    engine::Ref<engine::Button> btnBattle;
    int32_t colonyId = 0;
    engine::Event<int32_t> OnStartColonyBattle;

    // Throws std::runtime_error for a feature of the colony table it cannot describe.
    void Init(int32_t mapId, int32_t colonyId);
    void OnBtnBattleClick();
    void CheckTutorial();

    // The colony's description, one line per feature row, in table order; `gold` receives the
    // gold rate's text.
    static std::string Describe(int32_t colonyId, std::string* gold);

    static engine::GameObject* Build(engine::GameObject* parent);

  private:
    bool wired_ = false;
    bool started_ = false;
};

}  // namespace ramparion
