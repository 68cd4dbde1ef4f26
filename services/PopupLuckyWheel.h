#pragma once
// Content of "PopupLuckyWheel.prefab": the wheel of today's prizes, one watched ad per spin up to
// the day's quota. The spin button stays off from the press to the end of the spin.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/wheel/SpinWheel.h"
#include "services/SpinWheelSlot.h"
#include "state/records/Resource.h"

namespace ramparion {

class PopupLuckyWheel : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupLuckyWheel.prefab";

    engine::Ref<engine::Button> btnStartSpin;
    engine::Ref<SpinWheel> spinWheel;
    std::vector<engine::Ref<SpinWheelSlot>> spinSlots;
    engine::Ref<engine::Text> txtRemaningSpins;
    std::vector<GameData::Resource> resources;
    GameData::Resource resourceWin;

    void OnBtnStartSpinClick();
    void OnSpinCompleted();
    // True from the press until the prize of that spin is paid.
    bool SpinPending() const { return pending_; }

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    // What a new popup does before its first frame: hide the slots' prizes and the quota text.
    void OnCreated();
    void StartSpin();
    void RefreshRemainedText();
    void SetSpinButton(bool on);

    bool pending_ = false;
    bool wired_ = false;
};

}  // namespace ramparion
