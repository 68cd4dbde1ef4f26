#pragma once
// A removable swap of a unit's bullet head, bullet shooter or melee weapon; it keeps what it
// replaced until it is removed.
#include <map>
#include <memory>
#include <string>

namespace ramparion {

class BaseCharacterController;

class WeaponUpgrade {
  public:
    WeaponUpgrade(std::string key, std::map<std::string, std::string> metas)
        : Key(std::move(key)), Metas(std::move(metas)) {}
    virtual ~WeaponUpgrade() = default;

    virtual void Apply(BaseCharacterController& target) = 0;
    virtual void Remove(BaseCharacterController& target) = 0;
    // Same kind, key and metas, nothing saved.
    virtual std::shared_ptr<WeaponUpgrade> Clone() const = 0;

    std::string Key;
    std::map<std::string, std::string> Metas;
};

using WeaponUpgradePtr = std::shared_ptr<WeaponUpgrade>;

}  // namespace ramparion
