#pragma once
// The percentage bonuses on kill gold and experience: the player skills plus what the unlocked
// resource-bonus skills of the placed bonus characters add, followed as they are put on and off.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"

namespace ramparion {

class BaseCharacterController;
class CharacterManagerEvents;

class ResourceBonusManager {
  public:
    static constexpr const char* kGold = "Gold";
    static constexpr const char* kEXP = "EXP";

    // A character manager and the characters it has placed already.
    struct Roster {
        CharacterManagerEvents* manager = nullptr;
        std::vector<BaseCharacterController*> placed;
    };

    // Counts the placed characters of each roster, then follows their managers' equip and
    // take-off events.
    explicit ResourceBonusManager(const std::vector<Roster>& rosters);
    ResourceBonusManager(const ResourceBonusManager&) = delete;
    ResourceBonusManager& operator=(const ResourceBonusManager&) = delete;

    // Percent: the player skill "BonusGold" plus the characters' gold bonus.
    float Gold() const;
    // Percent: the player skill "BonusEXP" plus the characters' experience bonus.
    float EXP() const;

    const std::map<std::string, float>& skillBonuses() const { return skillBonuses_; }
    static const std::vector<int32_t>& bonusableCharacters();

  private:
    void OnCharacterEquip(BaseCharacterController* character);
    void OnCharacterTakeOff(BaseCharacterController* character);

    std::map<std::string, float> skillBonuses_{{kGold, 0.0f}, {kEXP, 0.0f}};
    // What each placed character added, by its instance id: a take-off gives back exactly that,
    // even when the character's skills changed while it stood on its place.
    std::map<int64_t, std::map<std::string, float>> added_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace ramparion
