#pragma once
// The common rules of the player skills and the temple: named skills with a level and the value of
// their formula there, bought with points that are never stored but rebuilt at every load as the
// points the player level earned minus the levels bought.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include "state/BaseGD_LocalData.h"
#include "state/FormulaCount.h"

namespace ramparion {

// Self provides: `SkillMap& Skills()`, `int32_t& Points()`, `int32_t TotalPoints() const`,
// `static const auto& ConfigRows()` (rows with Name and Value), `static auto StoredRows()`
// (rows with Name and Level), `static void SaveLevel(name, level)`, `static void ResetRows()`,
// and `void AfterLoad()`.
template <class Self, class Skill>
class GD_SkillSet : public BaseGD_LocalData<Self> {
  public:
    using SkillMap = std::map<std::string, Skill>;

    void LoadFromDb() override {
        SkillMap skills;
        for (const auto& row : Self::StoredRows()) {
            skills.insert_or_assign(
                row->Name, Skill(row->Name, row->Level, GetValueOfSkill(row->Name, row->Level)));
        }
        for (const auto& row : Self::ConfigRows())
            if (!skills.contains(row.Name)) skills.emplace(row.Name, Skill(row.Name, 0, 0));
        int32_t spent = 0;
        for (const auto& [name, skill] : skills) spent += skill.Level;
        self().Skills() = std::move(skills);
        self().Points() = self().TotalPoints() - spent;
        self().AfterLoad();
    }

    // The formula of the first table row of that name at the level; throws for an unknown name.
    float GetValueOfSkill(const std::string& skillName, int32_t level) const {
        for (const auto& row : Self::ConfigRows())
            if (row.Name == skillName) return FormulaCount::Value(row.Value, level);
        throw std::out_of_range("No skill named '" + skillName + "' in the skill table");
    }

    // Raises the level by one, spends a point and saves the level.
    void IncreaseSkillLevel(const std::string& skillName) {
        auto it = self().Skills().find(skillName);
        if (it == self().Skills().end()) {
            // Throws for a name the table does not know either.
            GetValueOfSkill(skillName, 0);
            it = self().Skills().emplace(skillName, Skill(skillName, 0, 0)).first;
        }
        Skill& skill = it->second;
        const int32_t level = skill.Level + 1;
        const float value = GetValueOfSkill(skillName, level);
        skill.Level = level;
        skill.Value = value;
        self().Points() -= 1;
        Self::SaveLevel(skillName, level);
    }

    // Every skill back at its new-game level in the database, then loaded again.
    void Reset() {
        Self::ResetRows();
        LoadFromDb();
    }

  private:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }
};

}  // namespace ramparion
