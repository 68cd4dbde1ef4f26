/*
 * Keeps the owned characters in one list and follows each change to it with a DAO call that stores
 * the same change. Operations on an existing character reach it by id through Owned, which throws
 * where Find would return null. Prices, countdowns and the skill tree are not kept here but read
 * from the config tables on each call. The unlock check only answers a question; UnlockSkill does
 * not repeat it.
 */
#include "state/GD_Character.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/config/DatabaseConfigManager.h"
#include "data/storage/dao/CharacterDAO.h"
#include "state/FormulaCount.h"
#include "state/GD_Common.h"
#include "state/LevelBand.h"

namespace ramparion {
namespace {

bool Has(const std::vector<int32_t>& skills, int32_t skill) {
    return std::find(skills.begin(), skills.end(), skill) != skills.end();
}

// A branch holds enum values while owned skills are plain ids, so the two are compared as
// integers.
bool BranchHas(const std::vector<Define::CharacterSkill>& branch, int32_t skill) {
    return std::any_of(branch.begin(), branch.end(),
                       [&](Define::CharacterSkill s) { return static_cast<int32_t>(s) == skill; });
}

}  // namespace

void GD_Character::LoadFromDb() {
    std::vector<std::shared_ptr<DiskData::Character>> rows;
    {
        DiskData::CharacterDAO dao;
        rows = dao.GetAll();
    }
    // Built aside and moved in whole, so a throw during the copy leaves the previous list in
    // place.
    std::vector<GameData::Character> characters;
    characters.reserve(rows.size());
    for (const auto& row : rows)
        characters.emplace_back(row->Id, row->Level, row->Place,
                                static_cast<Define::CharacterType>(row->Type), row->Skills);
    Characters = std::move(characters);
}

// The pointer leads into the Characters vector, so it must not be kept across Unlock or
// LoadFromDb, which can move or replace the elements.
GameData::Character* GD_Character::Find(int32_t characterId) {
    for (auto& character : Characters)
        if (character.Id == characterId) return &character;
    return nullptr;
}

GameData::Character& GD_Character::Owned(int32_t characterId) {
    if (auto* character = Find(characterId)) return *character;
    throw std::out_of_range("The player does not own character " + std::to_string(characterId));
}

// A new character starts at level 1, off the field, with one skill: its first row in the skill
// table, so the row order decides which. The lookup comes before the changes, so a character
// without a skill row throws with memory and storage untouched.
void GD_Character::Unlock(int32_t characterId, Define::CharacterType characterType) {
    const auto& skills = DatabaseConfigManager::Instance().CharacterSkillSO.Rows();
    auto first = std::find_if(skills.begin(), skills.end(),
                              [&](const auto& row) { return row.CharacterId == characterId; });
    if (first == skills.end())
        throw std::out_of_range("Character " + std::to_string(characterId) + " has no skill");
    Characters.emplace_back(characterId, 1, 0, characterType, std::vector<int32_t>{first->Id});
    DiskData::CharacterDAO dao;
    dao.Unlock(characterId);
}

// Type and place are matched together, so characters of different types can hold the same place
// number. With one of this type on place 3, equipping another there sends the first to 0.
// Equipping the one already on 3 clears it and sets it back, which changes nothing.
void GD_Character::Equip(int32_t characterId, Define::CharacterType characterType, int32_t place) {
    for (auto& character : Characters) {
        if (character.Type == characterType && character.Place == place) {
            character.Place = 0;
            break;
        }
    }
    Owned(characterId).Place = place;
    DiskData::CharacterDAO dao;
    dao.Equip(characterId, place);
}

void GD_Character::TakeOff(int32_t characterId, Define::CharacterType) {
    Owned(characterId).Place = 0;
    DiskData::CharacterDAO dao;
    dao.TakeOff(characterId);
}

void GD_Character::UpdateLevel(int32_t characterId, int32_t level, Define::CharacterType) {
    Owned(characterId).SetLevel(level);
    DiskData::CharacterDAO dao;
    dao.UpdateLevel(characterId, level);
}

// The skill's table row names its owner, so the caller passes no character. The id goes to the end
// of the list, which therefore keeps the order of unlocking.
void GD_Character::UnlockSkill(int32_t characterSkillId) {
    const int32_t owner =
        DatabaseConfigManager::Instance().CharacterSkillSO.GetById(characterSkillId).CharacterId;
    Owned(owner).Skills.push_back(characterSkillId);
    DiskData::CharacterDAO dao;
    dao.UnlockSkill(owner, characterSkillId);
}

// Also drops the skill given by Unlock. With the list empty, CheckSkillCanUnlock offers the first
// skill of each branch again.
void GD_Character::ResetSkill(int32_t characterId) {
    Owned(characterId).Skills.clear();
    DiskData::CharacterDAO dao;
    dao.ResetSkill(characterId);
}

// When several owned skills share the activation type, the one unlocked earliest wins, as the list
// is searched in order.
int32_t GD_Character::GetSkillIdByCharacterAndSkillActiveType(
    int32_t characterId, Define::SkillActivateType skillActivate) {
    const auto& table = DatabaseConfigManager::Instance().CharacterSkillSO;
    for (int32_t skill : Owned(characterId).Skills)
        if (table.GetById(skill).ActivateType == skillActivate) return skill;
    return 0;
}

// Values are stored as text under a key for each skill. Countdown is required and ReduceCountdown
// is optional; the latter is added with its stored sign, so "10" and "-2" give 8, and "10" alone
// gives 10.
float GD_Character::GetSkillCountdown(int32_t skillId) {
    const auto& rows = DatabaseConfigManager::Instance().CharacterSkillValueSO.Rows();
    const auto valueOf = [&](const char* key) -> const std::string* {
        for (const auto& row : rows)
            if (row.SkillId == skillId && row.Key == key) return &row.Value;
        return nullptr;
    };
    const std::string* countdown = valueOf("Countdown");
    if (!countdown)
        throw std::out_of_range("Skill " + std::to_string(skillId) + " has no Countdown value");
    float seconds = GD_Common::ToFloatWoCulture(*countdown);
    if (const std::string* reduce = valueOf("ReduceCountdown"))
        seconds += GD_Common::ToFloatWoCulture(*reduce);
    return seconds;
}

// A character with no skill or just one resets for free; the configured price applies from the
// second skill on.
int32_t GD_Character::GetDiamondForResetSkill(int32_t characterId) {
    if (Owned(characterId).Skills.size() < 2) return 0;
    return DatabaseConfigManager::Instance().GetGameConfigValueByKey<int32_t>(
        "DiamondForResetSkill");
}

// A skill can be unlocked when some branch contains it, contains all the skills already owned, and
// has an owned skill right before it. With branches 1-2-3 and 1-4-5, owning 1 allows 2 or 4;
// owning 1 and 2 allows 3 but not 4, because the second branch lacks 2.
bool GD_Character::CheckSkillCanUnlock(int32_t skillId) {
    const auto& config = DatabaseConfigManager::Instance();
    const int32_t owner = config.CharacterSkillSO.GetById(skillId).CharacterId;
    const GameData::Character* character = Find(owner);
    if (!character || Has(character->Skills, skillId)) return false;
    const auto& branches = config.CharacterSO.GetById(owner).SkillBranchs;
    if (character->Skills.empty()) {
        for (const auto& branch : branches)
            if (!branch.empty() && static_cast<int32_t>(branch.front()) == skillId) return true;
    }
    for (const auto& branch : branches) {
        if (!BranchHas(branch, skillId)) continue;
        // Keeps the character on one path: a branch missing any owned skill is ruled out. An empty
        // list passes this test, but then the check of the previous skill below fails.
        const bool holdsOwned =
            std::all_of(character->Skills.begin(), character->Skills.end(),
                        [&](int32_t owned) { return BranchHas(branch, owned); });
        if (!holdsOwned) continue;
        auto at = std::find_if(branch.begin(), branch.end(), [&](Define::CharacterSkill s) {
            return static_cast<int32_t>(s) == skillId;
        });
        // The first skill has no predecessor, and at - 1 would step before the start of the
        // vector.
        if (at == branch.begin()) continue;
        if (Has(character->Skills, static_cast<int32_t>(*(at - 1)))) return true;
    }
    return false;
}

// The level comes from the caller; it selects the band and is also the input of that band's gold
// formula.
int64_t GD_Character::GetGoldNeedForLevelUp(int32_t level) const {
    const auto& table = DatabaseConfigManager::Instance().CharacterLevelUpSO;
    return FormulaCount::Evaluate(LevelBand::Find(table, level).Gold, level);
}

bool GD_Character::IsMaxLevel(int32_t level) const {
    return LevelBand::IsMaxLevel(DatabaseConfigManager::Instance().CharacterLevelUpSO, level);
}

}  // namespace ramparion
