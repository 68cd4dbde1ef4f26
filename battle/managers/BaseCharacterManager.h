#pragma once
// Keeps one kind of the player's units on the map in step with the stored line-up: builds a unit
// for every stored character with a place, takes units off, moves them, drops the dead, and
// tells its listeners about every change. Subclasses say which records, where and how.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BaseCharacterController.h"
#include "battle/ILoadObjectToMap.h"
#include "battle/boosts/CharacterManagerEvents.h"
#include "data/config/Define/CharacterType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "state/records/Character.h"

namespace ramparion {

class BaseCharacterManager : public ILoadObjectToMap, public CharacterManagerEvents {
  public:
    using CharacterList = std::vector<engine::Ref<BaseCharacterController>>;

    BaseCharacterManager();
    ~BaseCharacterManager() override;
    BaseCharacterManager(const BaseCharacterManager&) = delete;
    BaseCharacterManager& operator=(const BaseCharacterManager&) = delete;

    // The units on the map in order of arrival; a fresh list after every change.
    const CharacterList& Characters() const { return *charactersView_; }

    // Replaces what is on the map by every stored unit with a place, one after the other.
    engine::Task<void> LoadToMap() override;
    // Throws "character id {0} not in place {1}" when no unit holds (id, place).
    void TakeOff(int32_t characterId, int32_t place) override;
    // Moving onto the unit's own place changes nothing.
    void MovePlace(int32_t characterId, int32_t oldPlace, int32_t newPlace) override;
    // Takes off whoever stands on the place first. Faults when the template cannot be loaded or
    // the unit cannot be set up; units equipped before stay.
    engine::Task<void> Equip(int32_t characterId, int32_t place) override;
    // Wired to the death of every unit this manager equipped.
    virtual void OnCharacterDied(engine::GameObject* unitObject);

    // The stored records this manager puts on the map.
    virtual std::vector<GameData::Character> GetCharactersData() const = 0;
    virtual Define::CharacterType CharacterType() const = 0;
    virtual engine::Vector3 GetPositionByPlace(int32_t place) const = 0;
    // Loads, places and initialises one unit.
    virtual engine::Task<BaseCharacterController*> InstantiateCharacter(int32_t characterId,
                                                                        int32_t place) = 0;

    // The stored record was raised to `level` already; the unit keeps its current HP.
    void LevelUp(int32_t characterId, int32_t place, int32_t level);
    // Only tell the listeners, which rebuild what depends on skills.
    void ResetSkill(int32_t characterId, int32_t place);
    void UnlockSkill(int32_t characterId, int32_t place, int32_t skillId);

    bool HaveAnyCharacterOnMap(int32_t characterId) const;
    bool HaveAnyCharacterOnPlace(int32_t place) const;
    bool HaveCharacter(int32_t characterId, int32_t place) const;
    // The first match in arrival order; throw std::runtime_error when none matches.
    BaseCharacterController* GetFirstCharacterOnMap(int32_t characterId) const;
    BaseCharacterController* GetCharacterInPlace(int32_t place) const;

    // Takes off every living unit; the dead were reported when they died.
    void TakeOffAllCharacters();

    static std::string NotInPlaceMessage(int32_t characterId, int32_t place);

  protected:
    // Loads the template at `address` and builds a copy at the place's position with no
    // rotation; the load is given back at once, the copy stays.
    engine::Task<engine::GameObject*> InstantiateTemplate(std::string address,
                                                          engine::Vector3 position);
    using SetUp = std::function<BaseCharacterController&(engine::GameObject& unit)>;
    // Runs the unit's set-up; a unit that fails it is removed again before the error goes on.
    static BaseCharacterController& SetUpOrDiscard(engine::GameObject& unit, const SetUp& setUp);
    // Hero, leader and tower units: the template of the id's table row at the place's position,
    // set up from the id's owned record.
    using SetUpOwned = std::function<BaseCharacterController&(
        engine::GameObject& unit, const GameData::Character& record, bool canAttack)>;
    engine::Task<BaseCharacterController*> InstantiateOwned(int32_t characterId, int32_t place,
                                                            SetUpOwned setUp);
    // The controller of type T on a freshly built unit; throws when the template lacks it.
    template <class T>
    static T& ControllerOf(engine::GameObject& unit) {
        T* controller = unit.GetComponent<T>();
        if (!controller) throw std::runtime_error(unit.name() + " has no unit controller");
        return *controller;
    }
    // The owned heroes, leaders or towers of one type, in stored order.
    static std::vector<GameData::Character> OwnedCharactersOfType(Define::CharacterType type);
    // The first stored record of the id; throws "Sequence contains no matching element".
    GameData::Character FirstRecord(int32_t characterId) const;

    void WireDeath(BaseCharacterController& unit);
    void UnwireDeath(BaseCharacterController& unit);
    void RenewCharacters();
    // Null when none matches.
    BaseCharacterController* Find(int32_t characterId, int32_t place) const;
    void Remove(BaseCharacterController& unit);

    CharacterList characters;
    // Checked after every wait: a manager released meanwhile touches nothing of itself.
    std::shared_ptr<bool> alive_;

  private:
    std::shared_ptr<const CharacterList> charactersView_;
};

}  // namespace ramparion
