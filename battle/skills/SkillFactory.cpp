/*
 * Joins add-on rows and skill classes in one table and looks skills up in it by character and id.
 * The table is made on the first call of Table(), which Find, Register and Unregister all go
 * through. Register and Unregister change that shared table, while BuiltIn makes a fresh one each
 * time, which is how Unregister can bring back a covered entry.
 */
#include "battle/skills/SkillFactory.h"

#include "battle/skills/SkillClasses.h"

namespace ramparion {

namespace {

using CS = Define::CharacterSkill;

// Row {12, 71, 66, true} says that skill 71 of character 12 extends skill 66 and turns it into an
// on-start skill.
struct AddonRow {
    int32_t characterId;
    int32_t skillId;
    int32_t baseSkillId;
    bool makesOnStartActive;
};

// Add-ons of every character; the skill classes join the table through AddSkillClasses. Ids 72-74
// of the OrcShaman have no entry: they build nothing.
constexpr AddonRow kAddons[] = {
    {1, 3, 1, false},    {2, 10, 7, false},     {3, 15, 13, false},    {4, 20, 19, false},
    {4, 21, 19, false},  {5, 26, 24, false},    {5, 27, 24, false},    {5, 28, 25, false},
    {6, 32, 30, false},  {6, 34, 30, false},    {7, 38, 37, false},    {7, 39, 37, false},
    {7, 41, 37, false},  {8, 47, 45, false},    {8, 48, 43, false},    {9, 53, 50, false},
    {10, 59, 56, false}, {11, 64, 61, false},   {11, 65, 61, false},   {12, 69, 67, false},
    {12, 71, 66, true},  {13, 125, 44, false},  {14, 76, 75, false},   {14, 77, 75, false},
    {14, 78, 75, false}, {14, 79, 75, false},   {15, 83, 82, false},   {15, 84, 80, true},
    {16, 88, 86, false}, {16, 90, 86, false},   {16, 131, 130, false}, {16, 132, 130, false},
    {17, 92, 91, false}, {17, 93, 91, false},   {18, 96, 94, false},   {18, 97, 94, false},
    {18, 98, 94, false}, {22, 104, 103, false},
};

std::map<int32_t, SkillFactory::Entry> BuiltIn() {
    std::map<int32_t, SkillFactory::Entry> t;
    for (const AddonRow& row : kAddons) {
        SkillFactory::Entry e;
        e.characterId = row.characterId;
        e.addonOf = static_cast<CS>(row.baseSkillId);
        e.addonMakesOnStartActive = row.makesOnStartActive;
        t[row.skillId] = std::move(e);
    }
    // Runs after the rows so that a class under the same id replaces the add-on. It must fill t,
    // not Table(), whose static is still being initialized here on first use.
    AddSkillClasses(t);
    return t;
}

}  // namespace

std::map<int32_t, SkillFactory::Entry>& SkillFactory::Table() {
    static std::map<int32_t, Entry> table = BuiltIn();
    return table;
}

const SkillFactory::Entry* SkillFactory::Find(int32_t characterId, int32_t skillId) {
    auto& table = Table();
    auto it = table.find(skillId);
    if (it == table.end() || it->second.characterId != characterId) return nullptr;
    // The pointer stays valid until the id is erased; a later Register overwrites the entry in
    // place.
    return &it->second;
}

void SkillFactory::Register(int32_t characterId, Define::CharacterSkill skillId, Builder build) {
    AddSkillClass(Table(), characterId, skillId, std::move(build));
}

void SkillFactory::Unregister(Define::CharacterSkill skillId) {
    const int32_t id = static_cast<int32_t>(skillId);
    Table().erase(id);
    // A shipped class or add-on row that a registration covered comes back.
    std::map<int32_t, Entry> builtIn = BuiltIn();
    if (auto it = builtIn.find(id); it != builtIn.end()) Table()[id] = it->second;
}

}  // namespace ramparion
