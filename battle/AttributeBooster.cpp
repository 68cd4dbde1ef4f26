/*
 * Keeps one unit's named boosts and adds their changes straight into its bonus tables. The tables
 * hold only sums, so a boost is withdrawn by writing its change again with the sign turned. A
 * stored boost must therefore keep its attribute and change until it is removed.
 */
#include "battle/AttributeBooster.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "battle/skills/SkillManagerModule.h"

namespace ramparion {

namespace {

enum class Table { Percent, Flat };

// Pairs an attribute name with its table and field, so Write needs no branch per attribute;
// several names may share one field.
struct Target {
    std::string_view name;
    Table table;
    float AttributeStats::*field;
};

// Every attribute that reaches a stat; "Reload" is handled apart, "Stun" and "Freeze" reach none.
constexpr std::array<Target, 12> kTargets = {{
    {"ATK", Table::Percent, &AttributeStats::ATK},
    {"ATKSpeed", Table::Percent, &AttributeStats::ATKSpeed},
    {"HP", Table::Percent, &AttributeStats::HP},
    {"DEF", Table::Percent, &AttributeStats::DEF},
    {"BossDMG", Table::Percent, &AttributeStats::BossDMG},
    {"Slow", Table::Percent, &AttributeStats::MoveSpeed},
    {"Knockback", Table::Percent, &AttributeStats::MoveSpeed},
    {"Recede", Table::Percent, &AttributeStats::MoveSpeed},
    {"CritRateFlat", Table::Flat, &AttributeStats::CritRate},
    {"CritDMGFlat", Table::Flat, &AttributeStats::CritDMG},
    {"DeCritRateFlat", Table::Flat, &AttributeStats::DeCritRate},
    {"DeCritDMGFlat", Table::Flat, &AttributeStats::DeCritDMG},
}};

}  // namespace

void AttributeBooster::Apply(const AttributeBoostPtr& boost) {
    if (!boost) return;
    // Applying ATK 0.2 and then 0.5 under one key leaves 0.2 - 0.2 + 0.5 = 0.5, not 0.7.
    Remove(boost->Key);
    Write(boost->Attribute, boost->Change);
    appliedBoosts_.emplace_back(boost->Key, boost);
}

void AttributeBooster::Remove(const std::string& key) {
    auto it = std::find_if(appliedBoosts_.begin(), appliedBoosts_.end(),
                           [&](const auto& entry) { return entry.first == key; });
    if (it == appliedBoosts_.end()) return;
    // This copy keeps the boost alive after erase drops the stored pointer.
    AttributeBoostPtr boost = it->second;
    appliedBoosts_.erase(it);
    Write(boost->Attribute, -boost->Change);
}

void AttributeBooster::Refresh() {
    for (const auto& [key, boost] : appliedBoosts_) {
        Write(boost->Attribute, -boost->Change);
        Write(boost->Attribute, boost->Change);
    }
}

void AttributeBooster::Write(const std::string& attribute, float change) {
    if (attribute == "Reload") {
        // Without a skill manager a reload boost is stored but changes nothing.
        if (SkillManagerModule_)
            SkillManagerModule_->SetReload(SkillManagerModule_->Reload() + change);
        return;
    }
    for (const Target& t : kTargets) {
        if (t.name != attribute) continue;
        AttributeStats& table = t.table == Table::Percent ? BonusStats() : FlatBonusStats();
        table.*(t.field) += change;
        return;
    }
}

}  // namespace ramparion
