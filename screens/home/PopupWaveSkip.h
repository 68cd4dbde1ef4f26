#pragma once
// Content of "PopupWaveSkip.prefab", opened by the battle button from wave 10: jump 5, 10 or 15
// waves for 7, 12 or 17 diamonds within about 2 s; without a choice the battle starts unskipped.
// Too few diamonds opens the shop, and the offer's time stands still while it is open.
#include <array>
#include <cstdint>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResourceFrame3.h"

namespace ramparion {

class PopupWaveSkip : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupWaveSkip.prefab";
    static constexpr float kOfferSeconds = 2;
    static constexpr int32_t diamondForSkip1 = 7;
    static constexpr int32_t diamondForSkip2 = 12;
    static constexpr int32_t diamondForSkip3 = 17;
    static constexpr int32_t WAVE_SKIP_5 = 5;
    static constexpr int32_t WAVE_SKIP_10 = 10;
    static constexpr int32_t WAVE_SKIP_15 = 15;
    static constexpr std::array<int32_t, 3> allWaveSkips{WAVE_SKIP_5, WAVE_SKIP_10, WAVE_SKIP_15};
    static const std::map<int32_t, int32_t>& allWaveSkipDiamonds();

    // Set by the content's builder.
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Button> btnCancel;
    engine::Ref<engine::Button> btnSkip1, btnSkip2, btnSkip3;
    engine::Ref<engine::Text> txtWaveSkip1, txtWaveSkip2, txtWaveSkip3;
    engine::Ref<ResourceFrame3> resourceFrame3_1, resourceFrame3_2, resourceFrame3_3;

    // (diamond, waveSkip): bought and paid.
    engine::Event<int32_t, int32_t> OnBtnClickWaveSkip;
    // Declined or run out; raised at most once, and never after a skip was bought.
    engine::Event<> OnCancel;

    void OnBtnSkipClick(int32_t diamond, int32_t waveSkip);
    void OnBtnCancelClick();

    // The largest skip not above `lastWaveSkip` the player can pay now; 0 when none can be paid
    // or `lastWaveSkip` is not an offered skip.
    static int32_t GetPossibleAutoWaveSkip(int32_t lastWaveSkip);
    // Throws for a skip that is not offered.
    static int32_t GetWaveSkipDiamond(int32_t waveSkip);

    bool CountingDown() const { return static_cast<bool>(countdown_); }

  protected:
    void Start() override;

  private:
    engine::Routine CountdownRt();
    void StopCountdown();
    void StartCountdown();
    void Cancel();
    void Close();

    engine::RoutineHandle countdown_;
    bool done_ = false;
    bool wired_ = false;
};

}  // namespace ramparion
