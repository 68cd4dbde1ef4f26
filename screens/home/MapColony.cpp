/*
 * Builds and runs one colony marker on the map. Build assembles the nodes and leaves the marker
 * unconquered; Start compares its id with the player's conquered colonies to decide on the shield,
 * and connects the tap. The flag, battle mark and body colour follow SetOccupied instead, so
 * whoever places the marker must call that for a conquered colony.
 */
#include "screens/home/MapColony.h"

#include <algorithm>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/KlButton.h"
#include "framework/ui/UiNodes.h"
#include "state/GD_WorldMap.h"

namespace ramparion {

namespace {

constexpr engine::Color kShield{0.55f, 0.2f, 0.2f, 1};
constexpr engine::Color kConquered{0.2f, 0.55f, 0.85f, 1};
constexpr engine::Color kFlag{0.95f, 0.95f, 0.95f, 1};
constexpr engine::Color kBattleMark{0.95f, 0.35f, 0.1f, 1};

}  // namespace

void MapColony::Start() {
    if (wired_) return;
    wired_ = true;
    // A conquered colony shows its flag instead of its number.
    const auto& conquered = GD_WorldMap::Instance().ColonyIds;
    // Looked up once, when the component starts; a colony conquered later does not change the
    // shield by itself.
    const bool isConquered =
        std::find(conquered.begin(), conquered.end(), colonyId) != conquered.end();
    if (txtShield) {
        // The label's parent is the shield node made in Build, so the whole shield is hidden and
        // not just its number.
        txtShield->gameObject()->transform().parent()->gameObject()->SetActive(!isConquered);
        txtShield->SetText(std::to_string(colonyId));
    }
    // The id is read at the tap, not when the handler is added.
    if (engine::Button* button = Btn())
        button->onClick().Add([this] { OnClick.Invoke(colonyId); }, this);
}

// Flag and battle mark are opposites: one of them shows at a time. The shield is left as it is.
void MapColony::SetOccupied(bool value) {
    occupied = value;
    if (wrpFlag) wrpFlag->SetActive(value);
    if (imgBattle) imgBattle->SetActive(!value);
    if (auto* image = gameObject()->GetComponent<engine::Image>())
        image->SetColor(value ? kConquered : kShield);
}

engine::GameObject* MapColony::Build(engine::GameObject* parent, int32_t colonyId,
                                     engine::Vector2 position) {
    auto* body = UiNodes::Panel("Colony" + std::to_string(colonyId), parent, {0, 0}, position,
                                {110, 110}, kShield);
    auto* root = body->gameObject();
    root->AddComponent<KlButton>()->SetTargetGraphic(body);
    auto* colony = root->AddComponent<MapColony>();
    colony->colonyId = colonyId;
    auto* shield = UiNodes::Node("Shield", root, {0.5f, 0.5f}, {0, 0}, {110, 60});
    colony->txtShield = engine::Ref<engine::Text>(
        UiNodes::Label("Text", shield->gameObject(), "", 40, engine::Color::white()));
    auto* flag = UiNodes::Panel("Flag", root, {0.5f, 1}, {0, 20}, {60, 40}, kFlag);
    // The flag and the battle mark are only pictures; neither catches a tap meant for the body.
    flag->SetRaycastTarget(false);
    colony->wrpFlag = engine::Ref<engine::GameObject>(flag->gameObject());
    auto* mark = UiNodes::Panel("Battle", root, {1, 1}, {-10, -10}, {36, 36}, kBattleMark);
    mark->SetRaycastTarget(false);
    colony->imgBattle = engine::Ref<engine::GameObject>(mark->gameObject());
    // Has to follow the two references above: while they are empty SetOccupied skips them, and the
    // flag would keep the state it was built with.
    colony->SetOccupied(false);
    return root;
}

}  // namespace ramparion
