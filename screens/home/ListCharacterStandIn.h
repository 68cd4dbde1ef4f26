#pragma once
// Content of "PopupListCharacter.prefab" until the character screens come: a panel naming the
// castle place it was opened for, the character last asked to be shown, and a button that
// closes it.
#include <cstdint>

#include "data/config/Define/CharacterType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {
class AssetRegistry;
class GameObject;
}  // namespace engine

namespace ramparion {

class ListCharacterStandIn : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupListCharacter.prefab";

    // Set by the template.
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtDetails;
    engine::Ref<engine::Button> btnClose;

    // The place the list acts on, told by the castle places when they open it.
    void Init(Define::CharacterType characterType, int32_t place);
    void ShowCharacterDetails(int32_t characterId);

    Define::CharacterType characterType() const { return characterType_; }
    int32_t place() const { return place_; }
    // 0 while no character was shown.
    int32_t shownCharacterId() const { return shownCharacterId_; }

    static engine::GameObject* Build(engine::GameObject* parent);
    static void RegisterPrefab(engine::AssetRegistry& registry);

  protected:
    void Start() override;

  private:
    Define::CharacterType characterType_ = Define::CharacterType::None;
    int32_t place_ = 0;
    int32_t shownCharacterId_ = 0;
};

}  // namespace ramparion
