/*
 * Presents one day of the reward cycle and decides whether it can be claimed now. Build creates
 * the tile with its marks hidden, Init sets rewards, claim state and focus, and Start writes the
 * day text and connects the button. A click is passed on through OnClick when the tile has focus
 * and is not yet claimed. Claim state and focus both switch the same button, so the order in which
 * they are set matters.
 */
#include "screens/town/DailyRewardItem.h"

#include <stdexcept>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/resources/ResourcePrefabs.h"
#include "framework/ui/UiNodes.h"
#include "state/GD_DailyReward.h"
#include "state/LocalCalendar.h"

namespace ramparion {

// Keeps the complete reward list even if the tile has fewer frames; surplus rewards are just not
// drawn. Fewer rewards than frames throws, because the loop indexes the rewards by frame.
void DailyRewardItem::Init(bool claimed, const std::vector<GameData::Resource>& resources) {
    resources_ = resources;
    SetIsClaimed(claimed);
    if (resourceFrames.size() > resources.size())
        throw std::out_of_range("Day " + std::to_string(Day) + " has " +
                                std::to_string(resources.size()) + " rewards for " +
                                std::to_string(resourceFrames.size()) + " frames");
    for (size_t i = 0; i < resourceFrames.size(); ++i) {
        ResourceFrame3* frame = resourceFrames[i].get();
        if (!frame) continue;
        frame->SetResourceId(resources[i].ResourceId);
        frame->LoadImage();
        frame->SetAmount(resources[i].Amount);
    }
    // After the claim state, so a tile claimed today keeps its button on (its click does nothing).
    SetIsFocus(ComputeFocus(Day, claimed));
}

// Picks the tile that is due today, or the one claimed today. Say day 1 was claimed on the
// starting Monday: on Tuesday both differences are 1, so day 2 gets focus and day 3 fails the
// start check. If the player returns on Thursday instead, day 2 is still the one, since day 3
// needs day 2 claimed first.
bool DailyRewardItem::ComputeFocus(int32_t day, bool claimed) {
    const GD_DailyReward& cycle = GD_DailyReward::Instance();
    // The minimum date stands for no claim so far; then the first day has focus, whatever the
    // start date.
    if (cycle.DateClaimed == engine::DateTimeOffset::MinValue()) return day == 1;
    // Elapsed time between local midnights in whole days, truncated: a 23-hour day of a
    // clock change counts as none.
    const engine::DateTimeOffset today = LocalCalendar::Today();
    const int32_t sinceStart = (today - cycle.StartDate).Days();
    const int32_t sinceClaim = (today - cycle.DateClaimed).Days();
    // Day numbers start at 1 while the difference starts at 0: three days after the start, day 4
    // is reachable and day 5 is not.
    if (sinceStart + 1 < day) return false;
    if (claimed) {
        // Of the claimed days, just the latest can keep its focus, and just until the date of the
        // claim has passed.
        int32_t lastClaimed = 0;
        for (const auto& d : cycle.Days)
            if (d.IsClaimed && d.Day > lastClaimed) lastClaimed = d.Day;
        return sinceClaim <= 0 && day == lastClaimed;
    }
    // One claim per date: after today's claim the next day has to wait until a whole day has
    // elapsed.
    if (sinceClaim <= 0) return false;
    // Ends on the last entry in the list with a smaller day number, which is the direct
    // predecessor as long as Days is sorted in ascending order. An unclaimed first day finds none
    // and gets no focus here.
    const GameData::DailyRewardDay* before = nullptr;
    for (const auto& d : cycle.Days)
        if (d.Day < day) before = &d;
    return before && before->IsClaimed;
}

// Passing false turns the button on even for a day that is not due, so Init has to call SetIsFocus
// afterwards. Passing true, as a claim does, turns it off and leaves the focus mark as it is.
void DailyRewardItem::SetIsClaimed(bool value) {
    isClaimed = value;
    if (gojClaimed) gojClaimed->SetActive(value);
    if (button) button->SetInteractable(!value);
}

void DailyRewardItem::SetIsFocus(bool value) {
    isFocus = value;
    if (gojFocus) gojFocus->SetActive(value);
    if (button) button->SetInteractable(value);
}

// Relies on Day, txtDay and button as Build fills them.
void DailyRewardItem::Start() {
    if (txtDay) {
        std::string text = engine::Localization::Current().GetLocalizedString("Day {0}");
        // Replaces the three characters of the placeholder, so "Day {0}" becomes "Day 3" on the
        // third tile. A translation without the placeholder is shown unchanged.
        if (auto at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, std::to_string(Day));
        txtDay->SetText(text);
    }
    if (!wired_ && button) {
        wired_ = true;
        button->onClick().Add([this] { OnBtnClick(); }, this);
    }
}

void DailyRewardItem::OnBtnClick() {
    // The button's own state is not enough, because a tile claimed today stays pressable.
    if (isFocus && !isClaimed) OnClick.Invoke(Day);
}

engine::GameObject* DailyRewardItem::Build(engine::GameObject* parent, int32_t day, int frames) {
    auto* face = UiNodes::Panel("Day" + std::to_string(day), parent, {0.5f, 0.5f}, {0, 0},
                                {kWidth, kHeight}, {0.24f, 0.3f, 0.45f, 1});
    auto* root = face->gameObject();
    auto* item = root->AddComponent<DailyRewardItem>();
    item->Day = day;
    auto* focus =
        UiNodes::Panel("Focus", root, {0.5f, 0}, {0, 10}, {kWidth, 20}, {1, 0.85f, 0.2f, 1});
    focus->SetRaycastTarget(false);
    focus->gameObject()->SetActive(false);
    item->gojFocus = engine::Ref<engine::GameObject>(focus->gameObject());
    auto* button = root->AddComponent<KlButton>();
    button->SetTargetGraphic(face);
    // The marks tell the state; a tint would only muddy the day colours.
    button->SetTransition(engine::Selectable::Transition::None);
    item->button = engine::Ref<engine::Button>(button);
    auto* dayText = UiNodes::Node("TxtDay", root, {0.5f, 1}, {0, -26}, {kWidth, 44});
    item->txtDay = engine::Ref<engine::Text>(
        UiNodes::Label("Text", dayText->gameObject(), "", 30, engine::Color::white()));
    // Stacks the frames 64 apart around a centre 20 below the middle. One frame sits at -20; four
    // give a top of 3 * 64 / 2 - 20 = 76 and sit at 76, 12, -52 and -116.
    const float step = 64;
    const float top = (static_cast<float>(frames) - 1) * step / 2 - 20;
    for (int i = 0; i < frames; ++i) {
        engine::GameObject* frameGo =
            engine::AssetRegistry::Current().Instantiate(ResourcePrefabs::kResourceFrame3, root);
        engine::RectTransform::Of(frameGo)->SetAnchoredPosition(
            {0, top - step * static_cast<float>(i)});
        item->resourceFrames.emplace_back(frameGo->GetComponent<ResourceFrame3>());
    }
    // Added after the other children so that the dark sheet lies over them. It takes no pointer
    // hits and stays hidden until SetIsClaimed shows it.
    auto* claimed = UiNodes::Panel("Claimed", root, {0.5f, 0.5f}, {0, 0}, {kWidth, kHeight},
                                   {0.05f, 0.05f, 0.08f, 0.7f});
    claimed->SetRaycastTarget(false);
    UiNodes::Label("Text", claimed->gameObject(), "CLAIMED", 34, {0.3f, 0.9f, 0.4f, 1});
    claimed->gameObject()->SetActive(false);
    item->gojClaimed = engine::Ref<engine::GameObject>(claimed->gameObject());
    return root;
}

}  // namespace ramparion
