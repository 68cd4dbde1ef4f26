#pragma once
// The auto button of the battle view: auto mode lets normal battles follow one another with the
// skill buttons casting by themselves, paid with one auto-battle second per real second of a
// running battle. Switched on through the start popup (or sent to the shop without stock),
// off by a tap, by the stock running out or by the end of a colony battle.
#include <cstdint>

#include "battle/BattleMode.h"
#include "data/config/Define/BattleEndStatus.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/home/BattleTimeStock.h"

namespace ramparion {

class BattleSpeedUI;
class GameManager;
class PopupStartAuto;
class PopupUICtrl;

class BattleAutoUI : public engine::Component {
  public:
    static constexpr engine::Color kTextOff{0.5f, 0.5f, 0.5f, 1};
    static constexpr engine::Color kTextOn{1, 1, 1, 1};

    // Set by the screen's builder.
    engine::Ref<engine::Button> btnAuto;

    // The player's auto-battle seconds.
    BattleTimeStock autoStock{Define::Resource::AutoBattleSecond};

    // Raised on every change of IsAuto; the skill buttons and the home screen follow it.
    engine::Event<bool> OnSwitchGameModeAuto;

    bool IsAuto() const { return isAuto_; }
    engine::Text* txtAuto() const { return txtAuto_.get(); }
    // The start popup the button opened, while it is open.
    PopupStartAuto* startPopup() const;
    // Whether the stock is being spent now.
    bool Consuming() const { return static_cast<bool>(consumption_); }

    // Follows the scene's battles.
    void Init();
    void StartAuto();
    void StopAuto();
    void OnBtnAutoClick();

    void OnBattleStart(BattleMode battleMode, int32_t battleLevel, bool isReplay);
    void OnBattleEnd(Define::BattleEndStatus battleEndStatus, BattleMode battleMode,
                     int32_t battleLevel, bool isReplay);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine TimerCountdown();
    // Spends while a battle runs; a consumption already running is kept, so switching auto on
    // again never charges twice.
    void StartConsumption();
    void StopConsumption();
    void Wire();
    static BattleSpeedUI* Speed();

    engine::Ref<engine::Text> txtAuto_;
    engine::Ref<GameManager> gameManager_;
    engine::Ref<PopupStartAuto> startPopup_;
    engine::RoutineHandle consumption_;
    bool isAuto_ = false;
    bool wired_ = false;
};

}  // namespace ramparion
