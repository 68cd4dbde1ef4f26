#pragma once
// The battlefield's passive boosts: sources publish boosts under topics (a place, a character id,
// an element), units subscribe to the topics that describe them, and the registry keeps every
// subscriber's passive booster holding a copy of every boost of its topics.
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/boosts/CharacterManagerEvents.h"
#include "battle/boosts/ElementalBoostManager.h"
#include "battle/skills/IPassiveAttributeBoostRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace ramparion {

class BaseCharacterController;

class PassiveAttributeBoostRegistry : public IPassiveAttributeBoostRegistry {
  public:
    // The managers whose events the registry follows; a missing one is simply not heard.
    struct Managers {
        CharacterManagerEvents* CastleManager = nullptr;
        CharacterManagerEvents* HeroManager = nullptr;
        CharacterManagerEvents* LeaderManager = nullptr;
        CharacterManagerEvents* TowerManager = nullptr;
        CharacterManagerEvents* CastleArcherManager = nullptr;
    };

    // Hears no manager; units come through Subscribe and Unsubscribe alone.
    PassiveAttributeBoostRegistry();
    explicit PassiveAttributeBoostRegistry(const Managers& managers);
    PassiveAttributeBoostRegistry(const PassiveAttributeBoostRegistry&) = delete;
    PassiveAttributeBoostRegistry& operator=(const PassiveAttributeBoostRegistry&) = delete;

    // Publishing a boost key again under a topic replaces it there and on every subscriber.
    void Apply(const PassiveAttributeBoostTopic& topic,
               const PassiveAttributeBoostPtr& attrBoost) override;
    void Remove(const PassiveAttributeBoostTopic& topic,
                const PassiveAttributeBoostPtr& attrBoost) override;
    // Subscribers are told apart by CharacterInstanceId(); a listed unit that is already
    // destroyed, or on its way out, gives its entry to a new unit with the same instance id.
    void Subscribe(BaseCharacterController& character, const PassiveAttributeBoostTopic& topic);
    void Unsubscribe(BaseCharacterController& character, const PassiveAttributeBoostTopic& topic);

    bool IsExcluded(const BaseCharacterController& character,
                    const PassiveAttributeBoost& attrBoost) const;
    void DoApply(BaseCharacterController& character, const PassiveAttributeBoost& attrBoost);
    void DoRemove(BaseCharacterController& character, const PassiveAttributeBoost& attrBoost);

    // What a topic holds now: its boosts in publishing order, its living subscribers in
    // subscription order.
    std::vector<PassiveAttributeBoostPtr> BoostsOf(const PassiveAttributeBoostTopic& topic) const;
    std::vector<BaseCharacterController*> SubscribersOf(
        const PassiveAttributeBoostTopic& topic) const;

    ramparion::ElementalBoostManager& ElementalBoostManager() { return elementalBoostManager; }

  private:
    struct Subscriber {
        std::string instanceId;
        engine::Ref<BaseCharacterController> character;
    };

    void OnCharacterEquip(BaseCharacterController* character, int32_t place);
    void OnCharacterTakeOff(BaseCharacterController* character, int32_t place);
    void OnCharacterChangePlace(BaseCharacterController* character, int32_t oldPlace,
                                int32_t newPlace);
    void OnCharacterSkillsChanged(BaseCharacterController* character);
    void OnCharacterLevelUp(BaseCharacterController* character);
    void OnElementalBoosted(Define::Elemental element,
                            const std::vector<PassiveAttributeBoostPtr>& boosts);
    void OnElementalUnboosted(Define::Elemental element,
                              const std::vector<PassiveAttributeBoostPtr>& boosts);

    void WireFull(CharacterManagerEvents* manager);
    // The living subscribers of a topic key; entries of destroyed units are dropped on the way.
    std::vector<engine::Ref<BaseCharacterController>> LiveSubscribers(const std::string& key);
    static void PruneDestroyed(std::vector<Subscriber>& subscribers);

    std::unordered_map<std::string, std::vector<PassiveAttributeBoostPtr>> attrBoostBook;
    std::unordered_map<std::string, std::vector<Subscriber>> subscriberBook;
    ramparion::ElementalBoostManager elementalBoostManager;
    // Last member: unwired before anything they reach is torn down.
    std::vector<engine::Subscription> wiring;
};

}  // namespace ramparion
