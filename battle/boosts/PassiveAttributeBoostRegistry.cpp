/*
 * Brings passive boosts and the units they are meant for together by topic: character id, place or
 * element. One book holds the boosts published under each topic and another the units listed
 * there. Apply reaches the units already listed and Subscribe hands a new unit the boosts already
 * published, so either may come first. Manager events list and unlist units and also change the
 * element counts, whose own events come back here as Apply and Remove calls on element topics.
 */
#include "battle/boosts/PassiveAttributeBoostRegistry.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "battle/BaseCharacterController.h"

namespace ramparion {

namespace {

using CT = Define::CharacterType;

// Other types, such as the castle and its archers, neither raise the element counts nor receive
// element boosts.
bool CountsElement(CT type) {
    return type == CT::Hero || type == CT::Leader || type == CT::Tower;
}

BaseCharacterController& Require(BaseCharacterController* character) {
    if (!character)
        throw std::invalid_argument("A character manager raised an event without a unit");
    return *character;
}

// The handlers call this before they touch either book, so a unit with a bad element leaves no
// half-made subscription. Types that do not count pass with whatever element they have.
void RequireElement(const BaseCharacterController& character) {
    if (!CountsElement(character.CharacterType)) return;
    int32_t element = static_cast<int32_t>(character.Elemental);
    if (element < 1 || element > 4)
        throw std::invalid_argument(fmt::format("character {0} of type {1} has no element",
                                                character.CharacterId,
                                                ToString(character.CharacterType)));
}

// Destroyed, or due to be at the frame's end: the destroy marks only the object it was called on.
bool OnItsWayOut(const BaseCharacterController& unit) {
    if (unit.IsDestroyPending()) return true;
    // Destroying a parent marks only the parent, so a unit is also on its way out when an object
    // above it is marked.
    for (const engine::Transform* t = &unit.transform(); t; t = t->parent())
        if (t->gameObject()->IsDestroyPending()) return true;
    return false;
}

// Apply and Remove find boosts by TheBoost's key, so a null one is refused before the books are
// read.
void RequireBoost(const PassiveAttributeBoostPtr& attrBoost) {
    if (!attrBoost || !attrBoost->TheBoost)
        throw std::invalid_argument("A passive boost was published without its boost");
}

PassiveAttributeBoostTopic IdTopic(const BaseCharacterController& c) {
    return {TopicCategory::ByCharacterId, c.CharacterId};
}
PassiveAttributeBoostTopic PlaceTopic(int32_t place) {
    return {TopicCategory::ByPlace, place};
}
PassiveAttributeBoostTopic ElementTopic(Define::Elemental element) {
    return {TopicCategory::ByElemental, static_cast<int32_t>(element)};
}

}  // namespace

PassiveAttributeBoostRegistry::PassiveAttributeBoostRegistry()
    : PassiveAttributeBoostRegistry(Managers{}) {}

PassiveAttributeBoostRegistry::PassiveAttributeBoostRegistry(const Managers& managers) {
    // These handlers close the loop: a manager event changes an element count, and the resulting
    // boosts return here to be applied or removed. The handlers capture this, so they must not run
    // once the registry is gone.
    wiring.push_back(elementalBoostManager.OnElementalBoosted.Subscribe(
        [this](Define::Elemental e, const std::vector<PassiveAttributeBoostPtr>& boosts) {
            OnElementalBoosted(e, boosts);
        }));
    wiring.push_back(elementalBoostManager.OnElementalUnboosted.Subscribe(
        [this](Define::Elemental e, const std::vector<PassiveAttributeBoostPtr>& boosts) {
            OnElementalUnboosted(e, boosts);
        }));

    // The castle comes and goes and levels up; it has no place topic, element or skills.
    if (CharacterManagerEvents* castle = managers.CastleManager) {
        wiring.push_back(castle->OnCharacterEquip.Subscribe(
            [this](BaseCharacterController* c, int32_t place) { OnCharacterEquip(c, place); }));
        wiring.push_back(castle->OnCharacterTakeOff.Subscribe(
            [this](BaseCharacterController* c, int32_t place) { OnCharacterTakeOff(c, place); }));
        wiring.push_back(castle->OnCharacterLevelUp.Subscribe(
            [this](BaseCharacterController* c, int32_t, int32_t) { OnCharacterLevelUp(c); }));
    }
    WireFull(managers.HeroManager);
    WireFull(managers.LeaderManager);
    WireFull(managers.TowerManager);
    // Archers are only ever added and levelled during a scene.
    if (CharacterManagerEvents* archers = managers.CastleArcherManager) {
        wiring.push_back(archers->OnCharacterEquip.Subscribe(
            [this](BaseCharacterController* c, int32_t place) { OnCharacterEquip(c, place); }));
        wiring.push_back(archers->OnCharacterLevelUp.Subscribe(
            [this](BaseCharacterController* c, int32_t, int32_t) { OnCharacterLevelUp(c); }));
    }
}

// A null manager is simply left out. Unlocking and resetting a skill share one handler, because
// both end in reloading the unit's whole skill set; the skill id and place are not needed for
// that.
void PassiveAttributeBoostRegistry::WireFull(CharacterManagerEvents* manager) {
    if (!manager) return;
    wiring.push_back(manager->OnCharacterEquip.Subscribe(
        [this](BaseCharacterController* c, int32_t place) { OnCharacterEquip(c, place); }));
    wiring.push_back(manager->OnCharacterTakeOff.Subscribe(
        [this](BaseCharacterController* c, int32_t place) { OnCharacterTakeOff(c, place); }));
    wiring.push_back(manager->OnCharacterChangePlace.Subscribe(
        [this](BaseCharacterController* c, int32_t oldPlace, int32_t newPlace) {
            OnCharacterChangePlace(c, oldPlace, newPlace);
        }));
    wiring.push_back(manager->OnCharacterUnlockSkill.Subscribe(
        [this](BaseCharacterController* c, int32_t, int32_t) { OnCharacterSkillsChanged(c); }));
    wiring.push_back(manager->OnCharacterResetSkill.Subscribe(
        [this](BaseCharacterController* c, int32_t) { OnCharacterSkillsChanged(c); }));
    wiring.push_back(manager->OnCharacterLevelUp.Subscribe(
        [this](BaseCharacterController* c, int32_t, int32_t) { OnCharacterLevelUp(c); }));
}

void PassiveAttributeBoostRegistry::Apply(const PassiveAttributeBoostTopic& topic,
                                          const PassiveAttributeBoostPtr& attrBoost) {
    RequireBoost(attrBoost);
    std::string key = topic.Key();
    std::vector<PassiveAttributeBoostPtr>& boosts = attrBoostBook[key];
    // A topic holds one boost per key: publishing a key again replaces the entry in place instead
    // of adding a second one.
    auto same = std::find_if(boosts.rbegin(), boosts.rend(), [&](const auto& b) {
        return b->TheBoost->Key == attrBoost->TheBoost->Key;
    });
    if (same != boosts.rend())
        *same = attrBoost;
    else
        boosts.push_back(attrBoost);
    // The loop runs over a copy of the list, so a unit that subscribes or leaves while boosts are
    // applied does not upset it. Each reference is read again because a unit may have gone in the
    // meantime.
    for (const auto& ref : LiveSubscribers(key))
        if (BaseCharacterController* c = ref.get(); c && !IsExcluded(*c, *attrBoost))
            DoApply(*c, *attrBoost);
}

void PassiveAttributeBoostRegistry::Remove(const PassiveAttributeBoostTopic& topic,
                                           const PassiveAttributeBoostPtr& attrBoost) {
    RequireBoost(attrBoost);
    std::string key = topic.Key();
    auto book = attrBoostBook.find(key);
    // Nothing was ever published under this topic, so its units hold nothing from it.
    if (book == attrBoostBook.end()) return;
    std::vector<PassiveAttributeBoostPtr>& boosts = book->second;
    auto same = std::find_if(boosts.rbegin(), boosts.rend(), [&](const auto& b) {
        return b->TheBoost->Key == attrBoost->TheBoost->Key;
    });
    // A reverse iterator's base() points one element further on, so it is advanced first. With
    // three boosts and the match at index 1, same.base() is index 2 and next(same).base() is index
    // 1, the one to erase.
    if (same != boosts.rend()) boosts.erase(std::next(same).base());
    // The units are told to drop the key even when the book no longer had it. The exclusions are
    // those of the boost passed in, so it should carry the same excluded ids as the published one.
    for (const auto& ref : LiveSubscribers(key))
        if (BaseCharacterController* c = ref.get(); c && !IsExcluded(*c, *attrBoost))
            DoRemove(*c, *attrBoost);
}

// Lists the unit under its instance id and gives it the boosts the topic already has. Subscribing
// the same unit twice changes nothing, so its boosts are not applied a second time.
void PassiveAttributeBoostRegistry::Subscribe(BaseCharacterController& character,
                                              const PassiveAttributeBoostTopic& topic) {
    std::string key = topic.Key();
    std::vector<Subscriber>& subscribers = subscriberBook[key];
    // Entries of destroyed units are dropped first, so they cannot match the instance id below.
    PruneDestroyed(subscribers);
    std::string id = character.CharacterInstanceId();
    auto listed = std::find_if(subscribers.begin(), subscribers.end(),
                               [&](const Subscriber& s) { return s.instanceId == id; });
    if (listed != subscribers.end()) {
        BaseCharacterController* holder = listed->character.get();
        // A unit on its way out that was never taken off (castle archers are not) must not keep
        // its successor on the same place from its boosts.
        if (holder == &character || (holder && !OnItsWayOut(*holder))) return;
        // The successor takes over the entry and goes on to receive the topic's boosts like a
        // newly listed unit.
        listed->character = &character;
    } else {
        subscribers.push_back({std::move(id), engine::Ref<BaseCharacterController>(&character)});
    }
    auto book = attrBoostBook.find(key);
    if (book == attrBoostBook.end()) return;
    // Copied because applying a boost could publish to or remove from this same topic and change
    // the vector during the loop.
    std::vector<PassiveAttributeBoostPtr> boosts = book->second;
    for (const auto& boost : boosts)
        if (!IsExcluded(character, *boost)) DoApply(character, *boost);
}

// Undoes Subscribe: takes the unit off the topic, then removes the topic's boosts from it. A unit
// that is not listed is left alone, so a second call has no effect.
void PassiveAttributeBoostRegistry::Unsubscribe(BaseCharacterController& character,
                                                const PassiveAttributeBoostTopic& topic) {
    std::string key = topic.Key();
    auto entry = subscriberBook.find(key);
    if (entry == subscriberBook.end()) return;
    std::string id = character.CharacterInstanceId();
    auto listed = std::find_if(entry->second.begin(), entry->second.end(),
                               [&](const Subscriber& s) { return s.instanceId == id; });
    if (listed == entry->second.end()) return;
    // The entry went to a successor with the same instance id; this unit is on its way out.
    if (BaseCharacterController* holder = listed->character.get(); holder && holder != &character)
        return;
    // Erased before the boosts are removed, so an Apply on this topic from here on no longer
    // reaches the unit.
    entry->second.erase(listed);
    auto book = attrBoostBook.find(key);
    if (book == attrBoostBook.end()) return;
    std::vector<PassiveAttributeBoostPtr> boosts = book->second;
    for (const auto& boost : boosts)
        if (!IsExcluded(character, *boost)) DoRemove(character, *boost);
}

// Exclusion goes by CharacterId, not instance id, so it covers every unit of that character.
// Applying and removing both check it, so an excluded unit is not asked to remove a boost it was
// never given.
bool PassiveAttributeBoostRegistry::IsExcluded(const BaseCharacterController& character,
                                               const PassiveAttributeBoost& attrBoost) const {
    const auto& ids = attrBoost.ExcludedCharacterIds;
    return std::find(ids.begin(), ids.end(), character.CharacterId) != ids.end();
}

void PassiveAttributeBoostRegistry::DoApply(BaseCharacterController& character,
                                            const PassiveAttributeBoost& attrBoost) {
    // Each unit gets its own clone, and the boost in the book stays the shared template. Units
    // without a booster are skipped.
    if (auto* booster = character.PassiveAttributeBooster())
        booster->Apply(attrBoost.TheBoost->Clone());
}

void PassiveAttributeBoostRegistry::DoRemove(BaseCharacterController& character,
                                             const PassiveAttributeBoost& attrBoost) {
    // The unit holds a clone, not the book's object, so removal goes by key and relies on the
    // clone having kept it.
    if (auto* booster = character.PassiveAttributeBooster())
        booster->Remove(attrBoost.TheBoost->Key);
}

std::vector<PassiveAttributeBoostPtr> PassiveAttributeBoostRegistry::BoostsOf(
    const PassiveAttributeBoostTopic& topic) const {
    // Looked up with find, so asking about an unused topic adds no empty entry to the book.
    auto book = attrBoostBook.find(topic.Key());
    return book == attrBoostBook.end() ? std::vector<PassiveAttributeBoostPtr>{} : book->second;
}

// Destroyed units are skipped but stay in the book, as this method is const. The raw pointers are
// good only while the units exist, so callers should not store them.
std::vector<BaseCharacterController*> PassiveAttributeBoostRegistry::SubscribersOf(
    const PassiveAttributeBoostTopic& topic) const {
    std::vector<BaseCharacterController*> result;
    auto entry = subscriberBook.find(topic.Key());
    if (entry == subscriberBook.end()) return result;
    for (const Subscriber& s : entry->second)
        if (BaseCharacterController* c = s.character.get()) result.push_back(c);
    return result;
}

// Prunes the topic's list, then returns a copy of it, which lets Apply and Remove loop while the
// book changes.
std::vector<engine::Ref<BaseCharacterController>> PassiveAttributeBoostRegistry::LiveSubscribers(
    const std::string& key) {
    std::vector<engine::Ref<BaseCharacterController>> live;
    auto entry = subscriberBook.find(key);
    if (entry == subscriberBook.end()) return live;
    PruneDestroyed(entry->second);
    for (const Subscriber& s : entry->second) live.push_back(s.character);
    return live;
}

void PassiveAttributeBoostRegistry::PruneDestroyed(std::vector<Subscriber>& subscribers) {
    // A reference tests false once its unit is destroyed.
    std::erase_if(subscribers, [](const Subscriber& s) { return !s.character; });
}

// Lists the unit under its topics, counts its element and then applies its skills' boosts. The
// null and element checks come first, so a bad event throws before anything has changed.
void PassiveAttributeBoostRegistry::OnCharacterEquip(BaseCharacterController* character,
                                                     int32_t place) {
    BaseCharacterController& c = Require(character);
    RequireElement(c);
    Subscribe(c, IdTopic(c));
    if (c.CharacterType == CT::Hero) Subscribe(c, PlaceTopic(place));
    if (CountsElement(c.CharacterType)) {
        Subscribe(c, ElementTopic(c.Elemental));
        // The unit is already listed here, so the change it causes reaches it too. As the second
        // unit of its element it first receives any boosts that were published for one, then sees
        // those removed and the ones for two applied.
        elementalBoostManager.CharacterEquip(c);
    }
    if (auto* skills = c.SkillManagerModule()) skills->ApplySkillPassiveAttributeBoosts();
}

// Mirrors OnCharacterEquip and needs the place the unit was equipped with, or a hero would stay
// listed under its old place.
void PassiveAttributeBoostRegistry::OnCharacterTakeOff(BaseCharacterController* character,
                                                       int32_t place) {
    BaseCharacterController& c = Require(character);
    RequireElement(c);
    Unsubscribe(c, IdTopic(c));
    if (c.CharacterType == CT::Hero) Unsubscribe(c, PlaceTopic(place));
    if (CountsElement(c.CharacterType)) {
        Unsubscribe(c, ElementTopic(c.Elemental));
        // The leaving unit is off the element topic by now, so the boosts of the lower count go
        // only to the units that remain.
        elementalBoostManager.CharacterTakeOff(c);
    }
    if (auto* skills = c.SkillManagerModule()) skills->RemoveSkillPassiveAttributeBoosts();
}

void PassiveAttributeBoostRegistry::OnCharacterChangePlace(BaseCharacterController* character,
                                                           int32_t oldPlace, int32_t newPlace) {
    BaseCharacterController& c = Require(character);
    // Only heroes have a place topic; the others' boosts do not depend on where they stand.
    if (c.CharacterType != CT::Hero) return;
    // A move is a full take-off and equip. With three units of the hero's element, the count goes
    // to two and back to three, so the element boosts are withdrawn and applied again on the way.
    OnCharacterTakeOff(&c, oldPlace);
    OnCharacterEquip(&c, newPlace);
}

void PassiveAttributeBoostRegistry::OnCharacterSkillsChanged(BaseCharacterController* character) {
    auto* skills = Require(character).SkillManagerModule();
    if (!skills) return;
    // Removal must come before the reload, while the module still has the skills whose boosts are
    // in force; the boosts are then applied from the new set.
    skills->RemoveSkillPassiveAttributeBoosts();
    skills->ReloadUnlockedSkills();
    skills->ApplySkillPassiveAttributeBoosts();
}

void PassiveAttributeBoostRegistry::OnCharacterLevelUp(BaseCharacterController* character) {
    // A level-up changes neither book; the unit's own booster is just told to refresh.
    if (auto* booster = Require(character).PassiveAttributeBooster()) booster->Refresh();
}

void PassiveAttributeBoostRegistry::OnElementalBoosted(
    Define::Elemental element, const std::vector<PassiveAttributeBoostPtr>& boosts) {
    // The element here is the boost's target, which can differ from the element whose count
    // changed.
    for (const auto& boost : boosts) Apply(ElementTopic(element), boost);
}

void PassiveAttributeBoostRegistry::OnElementalUnboosted(
    Define::Elemental element, const std::vector<PassiveAttributeBoostPtr>& boosts) {
    // These boosts are new objects with the keys of the ones applied earlier, and Remove matches
    // them by key.
    for (const auto& boost : boosts) Remove(ElementTopic(element), boost);
}

}  // namespace ramparion
