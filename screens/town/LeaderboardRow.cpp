/*
 * Builds and fills one leaderboard row. Build creates the backing, the hidden focus background and
 * three empty labels; Init then writes the values, and may do so many times on the same object as
 * the list recycles it.
 */
#include "screens/town/LeaderboardRow.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UiNodes.h"

namespace ramparion {

// Sets each text, the name colour and the focus state on every call, for both values of isFocus,
// so nothing remains from the entry the row showed before. Anything added to the row that varies
// by entry has to be reset here as well.
void LeaderboardRow::Init(int32_t rankPlace, const std::string& playerName, int32_t waveNumber,
                          bool isFocus) {
    if (textRankPlace) textRankPlace->SetText(std::to_string(rankPlace));
    if (textWaveNumber) textWaveNumber->SetText(std::to_string(waveNumber));
    if (textPlayerName) {
        textPlayerName->SetText(playerName);
        // A recycled row that showed the player goes back to the template's colour.
        textPlayerName->SetColor(isFocus ? kFocusName : kNameColor);
    }
    // IsFocus reads this object's active flag, so it is the row's only record of being the
    // player's.
    if (imgBgFocus) imgBgFocus->SetActive(isFocus);
}

engine::GameObject* LeaderboardRow::Build(engine::GameObject* parent) {
    // The list sizes the row to its cell; the backing leaves a gap below it.
    auto* root =
        UiNodes::Node("LeaderboardRow", parent, {0.5f, 1}, {0, 0}, {kWidth, kHeight})->gameObject();
    // The backing is 90 - 8 = 82 high and raised by 4, which puts its top edge on the row's and
    // the whole 8 below.
    UiNodes::Panel("Bg", root, {0.5f, 0.5f}, {0, 4}, {kWidth, kHeight - 8}, kBackground)
        ->SetRaycastTarget(false);
    auto* row = root->AddComponent<LeaderboardRow>();
    auto* focus = UiNodes::Panel("ImgBgFocus", root, {0.5f, 0.5f}, {0, 4}, {kWidth, kHeight - 8},
                                 kFocusBackground);
    focus->SetRaycastTarget(false);
    // Hidden until Init, so a fresh row does not report focus.
    focus->gameObject()->SetActive(false);
    row->imgBgFocus = engine::Ref<engine::GameObject>(focus->gameObject());
    auto* rank = UiNodes::Node("TextRankPlace", root, {0, 0.5f}, {90, 0}, {160, 60});
    row->textRankPlace = engine::Ref<engine::Text>(
        UiNodes::Label("Text", rank->gameObject(), "", 34, {0.85f, 0.7f, 0.3f, 1}));
    auto* name = UiNodes::Node("TextPlayerName", root, {0.5f, 0.5f}, {-40, 0}, {600, 60});
    row->textPlayerName = engine::Ref<engine::Text>(UiNodes::Label(
        "Text", name->gameObject(), "", 32, kNameColor, engine::TextAnchor::MiddleLeft));
    auto* wave = UiNodes::Node("TextWaveNumber", root, {1, 0.5f}, {-110, 0}, {180, 60});
    row->textWaveNumber = engine::Ref<engine::Text>(
        UiNodes::Label("Text", wave->gameObject(), "", 32, engine::Color::white()));
    return root;
}

}  // namespace ramparion
