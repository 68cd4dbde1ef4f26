/*
 * Sets up the world in which the boost tests run. The constructor creates a GameManager, makes it
 * reachable through GameAccessVariable, then builds the registry over the five event sources and
 * hands it to that manager. Tests place, remove or move a unit by raising the event on the source
 * that belongs to its type, so the registry reacts as a listener. Results are read back from the
 * registry or from the unit's passive bonus stats.
 */
#pragma once
// A battlefield with the passive boost registry owned by the battle manager, five stand-in
// managers that raise its events, and units placed through them.
#include <memory>
#include <string>

#include "battle/BattleTestSupport.h"
#include "battle/GameManager.h"
#include "battle/boosts/CharacterManagerEvents.h"
#include "battle/boosts/PassiveAttributeBoostRegistry.h"

namespace ramparion::battle_test {

class BoostTest : public BattleTest {
  protected:
    BoostTest() {
        Config();
        auto* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        GameAccessVariable::Instance().GameManager = gm;
        auto owned =
            std::make_unique<PassiveAttributeBoostRegistry>(PassiveAttributeBoostRegistry::Managers{
                &castles, &heroes, &leaders, &towers, &archers});
        // Taken before the move below, which leaves `owned` null; the fixture keeps just this
        // borrowed pointer.
        registry = owned.get();
        gm->SetPassiveAttributeBoostRegistry(std::move(owned));
    }

    // Castle has no case of its own and falls to the default.
    CharacterManagerEvents& ManagerOf(Define::CharacterType type) {
        switch (type) {
            case Define::CharacterType::Hero:
                return heroes;
            case Define::CharacterType::Leader:
                return leaders;
            case Define::CharacterType::Tower:
                return towers;
            case Define::CharacterType::CastleArcher:
                return archers;
            default:
                return castles;
        }
    }

    // Raises no event, so the registry does not know the unit until a test subscribes or announces
    // it.
    TestUnit* Unit(int32_t id, Define::CharacterType type, Define::Elemental element, int32_t place,
                   bool withSkills = false) {
        CharacterRecord r;
        r.Id = id;
        r.Type = type;
        r.Elemental = element;
        TestUnit* unit = MakeUnit(r, 0, withSkills, "Unit" + std::to_string(id));
        unit->Place = place;
        return unit;
    }

    // A unit put on its place the way a manager does it: placed first, then announced.
    TestUnit* Equip(int32_t id, Define::CharacterType type, Define::Elemental element,
                    int32_t place, bool withSkills = false) {
        TestUnit* unit = Unit(id, type, element, place, withSkills);
        ManagerOf(type).OnCharacterEquip.Invoke(unit, place);
        return unit;
    }
    void TakeOff(TestUnit* unit) {
        ManagerOf(unit->CharacterType).OnCharacterTakeOff.Invoke(unit, unit->Place);
    }
    void Move(TestUnit* unit, int32_t newPlace) {
        int32_t oldPlace = unit->Place;
        // Listeners see the unit already on its new place; the old one reaches them as an
        // argument.
        unit->Place = newPlace;
        ManagerOf(unit->CharacterType).OnCharacterChangePlace.Invoke(unit, oldPlace, newPlace);
    }

    static float PassiveATK(const TestUnit* unit) {
        return unit->StatsModule()->PassiveBonusStats.ATK;
    }
    static float PassiveHP(const TestUnit* unit) {
        return unit->StatsModule()->PassiveBonusStats.HP;
    }

    static PassiveAttributeBoostPtr Boost(const std::string& key, float change,
                                          const std::string& attribute = "ATK") {
        return std::make_shared<PassiveAttributeBoost>(key, attribute, change);
    }

    // Members exist before the constructor body runs, so their addresses can go to the registry
    // there.
    CharacterManagerEvents castles, heroes, leaders, towers, archers;
    PassiveAttributeBoostRegistry* registry = nullptr;
};

}  // namespace ramparion::battle_test
