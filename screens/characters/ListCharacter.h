#pragma once
// Content of "PopupListCharacter.prefab": every hero, leader or tower of the kind of the castle
// place selected on the home screen, in list order; keeps its rows in step with the detail
// popups it opens, and opens at the details of the character standing on the place.
#include <cstdint>
#include <vector>

#include "data/config/Define/CharacterType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "screens/characters/CharacterRow.h"

namespace ramparion {

class CharacterDetails;

class ListCharacter : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupListCharacter.prefab";

    Define::CharacterType CharacterType = Define::CharacterType::None;
    std::vector<engine::Ref<CharacterRow>> characterRows;
    engine::Ref<CharacterRow> centerCharacterRow;
    engine::Event<CharacterDetails*> OnCharacterDetailsShow;

    engine::Ref<engine::GameObject> characterRowContent;
    engine::Ref<engine::Text> txtHeader;
    engine::Ref<engine::ScrollRect> scrollView;

    // Throws std::out_of_range when no row has that id.
    CharacterDetails* ShowCharacterDetails(int32_t characterId);
    CharacterRow* Row(int32_t characterId) const;

    // The ids of the kind in list order: by OrderInList, equal keys in table order.
    static std::vector<int32_t> CharacterIdsInOrder(Define::CharacterType characterType);

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void Start() override;

  private:
    void Follow(CharacterRow& row, CharacterDetails& details);
    engine::Routine CenterRt();
};

}  // namespace ramparion
