#pragma once
// What the character screens share: the castle slot they act on, the character managers of the
// battlefield, the short "not enough" message and the popups they open over the home screen.
#include <cstdint>
#include <functional>
#include <string>

#include "data/config/Define/CharacterType.h"
#include "data/config/Define/Resource.h"
#include "engine/core/Math.h"
#include "framework/popups/PopupUICtrl.h"

namespace ramparion {

class BaseCharacterManager;
class ButtonWithResource;

// A castle place of one kind of character.
struct CastleSlot {
    Define::CharacterType CharacterType = Define::CharacterType::None;
    int32_t Place = 0;
};

class CharacterScreenContext {
  public:
    // The slot selected in the home screen's character selection; throws std::logic_error when
    // none is selected, as the screens are only opened from a slot.
    static CastleSlot CurrentSelection();

    // The battlefield's manager of that kind (GameManager.GetCharacterManager).
    static BaseCharacterManager& Manager(Define::CharacterType characterType);
    // The place the character's unit stands on, wherever that is; 0 when it is not on the map.
    static int32_t PlaceOnMap(const BaseCharacterManager& manager, int32_t characterId);

    // Pays `price` in `resource` and makes `change` in one write: both are stored or neither
    // is, and a failure gives the in-memory amount back before it is rethrown.
    static void PayTogether(Define::Resource resource, int64_t price,
                            const std::function<void()>& change);

    // "You don't have enough {0}" with the localised name of `what` ("Gold", "Diamond").
    static void ShowNotEnough(const std::string& what);

    // A popup over the home screen at that sorting order, scaled from the reference canvas.
    static PopupUICtrl* ShowOverHome(const std::string& address, int32_t sortingOrder);
    // Scales a popup's canvas from the 1920 x 1080 reference unless it is already scaled.
    static void FitToReference(PopupUICtrl* popup);

    // A price button in `resource` with its caption above it, anchored at `anchor` of `parent`.
    static ButtonWithResource* BuildPriceButton(const std::string& name, engine::GameObject* parent,
                                                engine::Vector2 anchor, engine::Vector2 position,
                                                Define::Resource resource,
                                                const std::string& caption);
};

}  // namespace ramparion
