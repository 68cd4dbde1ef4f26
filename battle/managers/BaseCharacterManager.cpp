/*
 * Keeps `characters`, the units on the map, in step with the stored records and reports changes
 * through the inherited events. LoadToMap clears the map, then runs Equip for one placed record at
 * a time; Equip frees the place, has the subclass's InstantiateCharacter build the unit, lists it,
 * reports it and then listens for its death. Loading suspends these coroutines, so they hold a
 * share of the `alive_` flag and test it before touching the manager again. Code that alters
 * `characters` must end in RenewCharacters, or Characters() goes on showing the old list.
 */
#include "battle/managers/BaseCharacterManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "data/config/DatabaseConfigManager.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Prefab.h"
#include "state/GD_Character.h"

namespace ramparion {

namespace {

constexpr const char* kDeathKey = "OnCharacterDied";
constexpr const char* kNoMatch = "Sequence contains no matching element";

}  // namespace

BaseCharacterManager::BaseCharacterManager()
    : alive_(std::make_shared<bool>(true)),
      charactersView_(std::make_shared<const CharacterList>()) {}

// The flag outlives the manager because each suspended coroutine holds its own share of it. The
// death handlers capture `this`, so they are taken off the units, which are not destroyed here.
BaseCharacterManager::~BaseCharacterManager() {
    *alive_ = false;
    for (const auto& ref : characters)
        if (BaseCharacterController* unit = ref.get()) UnwireDeath(*unit);
}

std::string BaseCharacterManager::NotInPlaceMessage(int32_t characterId, int32_t place) {
    return fmt::format("character id {0} not in place {1}", characterId, place);
}

// Drops references whose unit is gone, then publishes a new copy instead of editing the shown one.
// The former copy is freed, so a reference from Characters() holds just until the next call; walk
// a copy when the loop can change the line-up.
void BaseCharacterManager::RenewCharacters() {
    std::erase_if(characters, [](const auto& ref) { return !ref; });
    charactersView_ = std::make_shared<const CharacterList>(characters);
}

// Both values must match, so one id on places 1 and 2 counts as two units. A reference to a
// destroyed unit tests as empty and is passed over.
BaseCharacterController* BaseCharacterManager::Find(int32_t characterId, int32_t place) const {
    for (const auto& ref : characters)
        if (BaseCharacterController* unit = ref.get();
            unit && unit->CharacterId == characterId && unit->Place == place)
            return unit;
    return nullptr;
}

void BaseCharacterManager::Remove(BaseCharacterController& unit) {
    auto it = std::find_if(characters.begin(), characters.end(),
                           [&](const auto& ref) { return ref.get() == &unit; });
    if (it != characters.end()) characters.erase(it);
}

// The handler is filed under this manager and kDeathKey, so UnwireDeath can take it off by the
// same pair. It calls the virtual OnCharacterDied, which lets a subclass answer a death
// differently. A unit without a stats module is skipped.
void BaseCharacterManager::WireDeath(BaseCharacterController& unit) {
    if (ramparion::StatsModule* stats = unit.StatsModule())
        stats->OnDied.Add([this](engine::GameObject* go) { OnCharacterDied(go); }, this, kDeathKey);
}

void BaseCharacterManager::UnwireDeath(BaseCharacterController& unit) {
    if (ramparion::StatsModule* stats = unit.StatsModule()) stats->OnDied.Remove(this, kDeathKey);
}

std::vector<GameData::Character> BaseCharacterManager::OwnedCharactersOfType(
    Define::CharacterType type) {
    std::vector<GameData::Character> records;
    for (const GameData::Character& record : GD_Character::Instance().Characters)
        if (record.Type == type) records.push_back(record);
    return records;
}

GameData::Character BaseCharacterManager::FirstRecord(int32_t characterId) const {
    for (const GameData::Character& record : GetCharactersData())
        if (record.Id == characterId) return record;
    throw std::runtime_error(kNoMatch);
}

engine::Task<void> BaseCharacterManager::LoadToMap() {
    std::shared_ptr<bool> alive = alive_;
    TakeOffAllCharacters();
    // Read after the take-off, so changes its listeners make to the records count, and held as a
    // copy because the loop waits between records.
    const std::vector<GameData::Character> records = GetCharactersData();
    const Define::CharacterType type = CharacterType();
    for (const GameData::Character& record : records) {
        // Place 0 or below means the unit is not on the map. Records on places 0, 2 and 1 give two
        // units, arriving in the order 2, 1.
        if (record.Type != type || record.Place <= 0) continue;
        co_await Equip(record.Id, record.Place);
        if (!*alive) co_return;
    }
}

engine::Task<void> BaseCharacterManager::Equip(int32_t characterId, int32_t place) {
    std::shared_ptr<bool> alive = alive_;
    // The holder leaves before the load starts, so the place stands empty until the new unit
    // arrives, and stays empty if the load fails.
    if (HaveAnyCharacterOnPlace(place)) TakeOff(GetCharacterInPlace(place)->CharacterId, place);
    BaseCharacterController* unit = co_await InstantiateCharacter(characterId, place);
    if (!*alive) co_return;
    // Set before the unit is listed and reported, since Find and the place queries go by it.
    unit->Place = place;
    characters.emplace_back(unit);
    RenewCharacters();
    OnCharacterEquip.Invoke(unit, place);
    // After the controller's own death handler, which its Init wired first.
    WireDeath(*unit);
}

void BaseCharacterManager::TakeOff(int32_t characterId, int32_t place) {
    BaseCharacterController* unit = Find(characterId, place);
    if (!unit) throw std::runtime_error(NotInPlaceMessage(characterId, place));
    UnwireDeath(*unit);
    Remove(*unit);
    // Deferred to the frame's end: the listeners still see a whole unit.
    engine::Destroy(unit->gameObject());
    // Renewed before the event, so a listener that asks for the place finds it free.
    RenewCharacters();
    OnCharacterTakeOff.Invoke(unit, place);
}

void BaseCharacterManager::TakeOffAllCharacters() {
    // Walks a copy, as a take-off listener may change `characters`. The list is emptied after the
    // loop, so unlike in TakeOff, a listener can still find the unit in it.
    const CharacterList current = characters;
    for (const auto& ref : current) {
        BaseCharacterController* listed = ref.get();
        if (!listed || !listed->StatsModule() || !listed->StatsModule()->IsAlive()) continue;
        BaseCharacterController* unit = Find(listed->CharacterId, listed->Place);
        if (!unit) throw std::runtime_error(NotInPlaceMessage(listed->CharacterId, listed->Place));
        UnwireDeath(*unit);
        engine::Destroy(unit->gameObject());
        OnCharacterTakeOff.Invoke(unit, unit->Place);
    }
    characters.clear();
    RenewCharacters();
}

void BaseCharacterManager::OnCharacterDied(engine::GameObject* unitObject) {
    BaseCharacterController* unit =
        unitObject ? unitObject->GetComponent<BaseCharacterController>() : nullptr;
    if (!unit) return;
    // Comes first so that a second death signal from the same unit does not reach this handler,
    // which would throw for a unit no longer listed.
    UnwireDeath(*unit);
    BaseCharacterController* listed = Find(unit->CharacterId, unit->Place);
    if (!listed) throw std::runtime_error(NotInPlaceMessage(unit->CharacterId, unit->Place));
    Remove(*listed);
    RenewCharacters();
    // The object stays: the controller removes it after its die animation.
    OnCharacterTakeOff.Invoke(listed, listed->Place);
}

void BaseCharacterManager::MovePlace(int32_t characterId, int32_t oldPlace, int32_t newPlace) {
    // Taking off the new place's holder would take off the moved unit itself.
    if (newPlace == oldPlace) return;
    BaseCharacterController* unit = Find(characterId, oldPlace);
    if (!unit) throw std::runtime_error(NotInPlaceMessage(characterId, oldPlace));
    // Worked out before the holder leaves, so a failure here changes nothing. The move is no swap:
    // moving unit 5 from place 1 to 2 while unit 7 stands there takes 7 off, then reports unit 5
    // with places 1 and 2.
    const engine::Vector3 position = GetPositionByPlace(newPlace);
    if (HaveAnyCharacterOnPlace(newPlace))
        TakeOff(GetCharacterInPlace(newPlace)->CharacterId, newPlace);
    unit->transform().SetPosition(position);
    unit->Place = newPlace;
    RenewCharacters();
    OnCharacterChangePlace.Invoke(unit, oldPlace, newPlace);
}

void BaseCharacterManager::LevelUp(int32_t characterId, int32_t place, int32_t level) {
    BaseCharacterController* unit = Find(characterId, place);
    if (!unit) throw std::runtime_error(NotInPlaceMessage(characterId, place));
    // The stats come from the record, found by id alone; `level` goes just to the listeners.
    unit->StatsModule()->UpdateSelfStats(FirstRecord(characterId));
    OnCharacterLevelUp.Invoke(unit, place, level);
}

void BaseCharacterManager::ResetSkill(int32_t characterId, int32_t place) {
    BaseCharacterController* unit = Find(characterId, place);
    if (!unit) throw std::runtime_error(NotInPlaceMessage(characterId, place));
    OnCharacterResetSkill.Invoke(unit, place);
}

void BaseCharacterManager::UnlockSkill(int32_t characterId, int32_t place, int32_t skillId) {
    BaseCharacterController* unit = Find(characterId, place);
    if (!unit) throw std::runtime_error(NotInPlaceMessage(characterId, place));
    OnCharacterUnlockSkill.Invoke(unit, place, skillId);
}

bool BaseCharacterManager::HaveAnyCharacterOnMap(int32_t characterId) const {
    return std::any_of(characters.begin(), characters.end(),
                       [&](const auto& ref) { return ref && ref->CharacterId == characterId; });
}

bool BaseCharacterManager::HaveAnyCharacterOnPlace(int32_t place) const {
    return std::any_of(characters.begin(), characters.end(),
                       [&](const auto& ref) { return ref && ref->Place == place; });
}

bool BaseCharacterManager::HaveCharacter(int32_t characterId, int32_t place) const {
    return Find(characterId, place) != nullptr;
}

BaseCharacterController* BaseCharacterManager::GetFirstCharacterOnMap(int32_t characterId) const {
    for (const auto& ref : characters)
        if (ref && ref->CharacterId == characterId) return ref.get();
    throw std::runtime_error(kNoMatch);
}

BaseCharacterController* BaseCharacterManager::GetCharacterInPlace(int32_t place) const {
    for (const auto& ref : characters)
        if (ref && ref->Place == place) return ref.get();
    throw std::runtime_error(kNoMatch);
}

// Each way out gives the load back once: failed load, released manager, failed build and success.
// `address` is taken by value because the coroutine still reads it after the wait.
engine::Task<engine::GameObject*> BaseCharacterManager::InstantiateTemplate(
    std::string address, engine::Vector3 position) {
    std::shared_ptr<bool> alive = alive_;
    auto handle = engine::AssetRegistry::Current().LoadAssetAsync<engine::Prefab>(address);
    std::shared_ptr<engine::Prefab> prefab;
    try {
        prefab = co_await handle;
    } catch (...) {
        handle.Release();
        throw;
    }
    // Throws instead of returning null because the callers dereference the unit straight away.
    if (!*alive) {
        handle.Release();
        throw std::runtime_error("The character manager was released while " + address + " loaded");
    }
    engine::GameObject* copy = nullptr;
    try {
        copy = prefab->Instantiate(position, engine::Quaternion::identity());
    } catch (...) {
        handle.Release();
        throw;
    }
    handle.Release();
    co_return copy;
}

BaseCharacterController& BaseCharacterManager::SetUpOrDiscard(engine::GameObject& unit,
                                                              const SetUp& setUp) {
    try {
        return setUp(unit);
    } catch (...) {
        // No list knows this unit yet, so without the destroy it would stay on the map with
        // nothing to take it off.
        engine::Destroy(&unit);
        throw;
    }
}

engine::Task<BaseCharacterController*> BaseCharacterManager::InstantiateOwned(int32_t characterId,
                                                                              int32_t place,
                                                                              SetUpOwned setUp) {
    GameData::Character* owned = GD_Character::Instance().Find(characterId);
    if (!owned) throw std::runtime_error(kNoMatch);
    // A copy: the stored records may change while the template loads.
    const GameData::Character record = *owned;
    const CharacterSORow& row = DatabaseConfigManager::Instance().CharacterSO.GetById(characterId);
    // Read before the wait, like the address and the position, so the set-up afterwards needs
    // neither the table row nor the manager.
    const bool canAttack = row.CanAttack;
    engine::GameObject* unit =
        co_await InstantiateTemplate(row.PrfAddress, GetPositionByPlace(place));
    co_return &SetUpOrDiscard(*unit, [&](engine::GameObject& go) -> BaseCharacterController& {
        return setUp(go, record, canAttack);
    });
}

}  // namespace ramparion
