/*
 * Runs a short offer to skip waves for diamonds that ends in either a paid skip or a cancel. Start
 * labels and wires the three offers and begins a per-frame countdown whose remaining time lives in
 * the slider's value. A skip click stops the countdown, then pays and raises the purchase event,
 * or opens the shop and resumes the countdown when that closes. done_ marks the end: once it is
 * set, further clicks, cancels and countdown starts do nothing.
 */
#include "screens/home/PopupWaveSkip.h"

#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/popups/PopupUICtrl.h"
#include "screens/home/IShop.h"
#include "state/GD_Inventory.h"

namespace ramparion {

const std::map<int32_t, int32_t>& PopupWaveSkip::allWaveSkipDiamonds() {
    static const std::map<int32_t, int32_t> prices{{WAVE_SKIP_5, diamondForSkip1},
                                                   {WAVE_SKIP_10, diamondForSkip2},
                                                   {WAVE_SKIP_15, diamondForSkip3}};
    return prices;
}

int32_t PopupWaveSkip::GetWaveSkipDiamond(int32_t waveSkip) {
    const auto& prices = allWaveSkipDiamonds();
    auto it = prices.find(waveSkip);
    if (it == prices.end())
        throw std::out_of_range("waveSkip " + std::to_string(waveSkip) + " is not legal");
    return it->second;
}

// Starts at the entry equal to lastWaveSkip and walks down to the first affordable one. With 13
// diamonds and lastWaveSkip 15, the 17 for 15 waves is too much, the 12 for 10 waves fits, so the
// result is 10.
int32_t PopupWaveSkip::GetPossibleAutoWaveSkip(int32_t lastWaveSkip) {
    // Stays -1 when lastWaveSkip is not offered; the second loop then has no turn and the result
    // is 0.
    int last = -1;
    for (int i = static_cast<int>(allWaveSkips.size()) - 1; i >= 0; --i)
        if (allWaveSkips[i] == lastWaveSkip) {
            last = i;
            break;
        }
    const GD_Inventory& inventory = GD_Inventory::Instance();
    for (int i = last; i >= 0; --i)
        if (inventory.HaveEnoughDiamond(GetWaveSkipDiamond(allWaveSkips[i])))
            return allWaveSkips[i];
    return 0;
}

void PopupWaveSkip::Start() {
    // The slider counts in seconds, since CountdownRt takes each frame's deltaTime off its value.
    if (engine::Slider* bar = slider.get()) bar->SetMaxValue(kOfferSeconds);
    if (!wired_) {
        wired_ = true;
        struct Offer {
            engine::Ref<engine::Text>& text;
            engine::Ref<ResourceFrame3>& price;
            engine::Ref<engine::Button>& button;
            int32_t diamond;
            int32_t waveSkip;
        };
        const Offer offers[] = {
            {txtWaveSkip1, resourceFrame3_1, btnSkip1, diamondForSkip1, WAVE_SKIP_5},
            {txtWaveSkip2, resourceFrame3_2, btnSkip2, diamondForSkip2, WAVE_SKIP_10},
            {txtWaveSkip3, resourceFrame3_3, btnSkip3, diamondForSkip3, WAVE_SKIP_15},
        };
        for (const Offer& o : offers) {
            if (engine::Text* t = o.text.get()) t->SetText(std::to_string(o.waveSkip));
            if (ResourceFrame3* frame = o.price.get()) {
                frame->SetResourceId(static_cast<int32_t>(Define::Resource::Diamond));
                frame->SetAmount(o.diamond);
            }
            if (engine::Button* b = o.button.get()) {
                // Copied because the offers table is local to Start, while the click handler
                // outlives it.
                const int32_t diamond = o.diamond, waveSkip = o.waveSkip;
                b->onClick().Add([this, diamond, waveSkip] { OnBtnSkipClick(diamond, waveSkip); },
                                 this);
            }
        }
        if (engine::Button* b = btnCancel.get())
            b->onClick().Add([this] { OnBtnCancelClick(); }, this);
    }
    StartCountdown();
}

void PopupWaveSkip::StartCountdown() {
    // Any running countdown is stopped first, so two routines cannot both drain the slider. The
    // slider's value is left alone, so a restart goes on from the time that remained.
    StopCountdown();
    if (!done_) countdown_ = StartRoutine(CountdownRt());
}

void PopupWaveSkip::StopCountdown() {
    if (countdown_) StopRoutine(countdown_);
    countdown_ = {};
}

engine::Routine PopupWaveSkip::CountdownRt() {
    for (;;) {
        co_await engine::WaitForEndOfFrame();
        engine::Slider* bar = slider.get();
        if (!bar) break;
        bar->SetValueWithoutNotify(bar->value() -
                                   engine::Application::Current().time().deltaTime());
        if (bar->value() <= 0) {
            // Cleared before Cancel, so CountingDown() is already false for OnCancel's listeners
            // and a StopCountdown from there has no routine to stop.
            countdown_ = {};
            Cancel();
            co_return;
        }
    }
    countdown_ = {};
}

void PopupWaveSkip::OnBtnCancelClick() {
    StopCountdown();
    Cancel();
}

void PopupWaveSkip::Cancel() {
    if (done_) return;
    // Set before the event, so a listener that leads back here cannot raise OnCancel twice.
    done_ = true;
    OnCancel.Invoke();
    Close();
}

void PopupWaveSkip::OnBtnSkipClick(int32_t diamond, int32_t waveSkip) {
    if (done_) return;
    // Time must not run out while the payment is made or the shop is open.
    StopCountdown();
    GD_Inventory& inventory = GD_Inventory::Instance();
    if (inventory.HaveEnoughDiamond(diamond)) {
        try {
            inventory.ChangeDiamond(-diamond, false);
        } catch (const std::exception& e) {
            // Not saved, so not bought: the diamonds go back and the offer runs on.
            inventory.ChangeDiamondOnlyInMemory(diamond, false);
            engine::Log::Error("The wave skip could not be paid: {}", e.what());
            StartCountdown();
            return;
        }
        // Reached only once the payment went through. The popup is told to close before the event
        // is raised, the reverse of Cancel, which raises its event first.
        done_ = true;
        Close();
        OnBtnClickWaveSkip.Invoke(diamond, waveSkip);
        return;
    }
    PopupUICtrl* shop = IShop::Open(Define::Resource::Diamond);
    // The offer may be gone by the time the shop closes, so the listener holds a Ref and checks it
    // instead of using this.
    engine::Ref<PopupWaveSkip> self(this);
    shop->AddListenOnDestroy([self](PopupUICtrl*) {
        if (PopupWaveSkip* offer = self.get()) offer->StartCountdown();
    });
}

void PopupWaveSkip::Close() {
    if (PopupUICtrl* popup = PopupUICtrl::Enclosing(gameObject())) popup->DestroyPopup();
}

}  // namespace ramparion
