/*
 * Writes the starting rows of the player and of the two skill tables. Each creator empties its
 * table first, so it serves a new game and a reset alike. The skill creators share one template
 * and take the skill names from the config tables.
 */
#include "data/storage/dao/NewGameContent.h"

#include <memory>
#include <random>
#include <string>

#include "data/config/DatabaseConfigManager.h"
#include "data/storage/records/Player.h"
#include "data/storage/records/PlayerSkill.h"
#include "data/storage/records/TempleSkill.h"

namespace ramparion::DiskData {
namespace {

// The first group of a random identifier's text: 8 lower-case hex digits.
std::string RandomNameSuffix() {
    std::random_device device;
    std::uniform_int_distribution<uint32_t> digits;
    static constexpr char kHex[] = "0123456789abcdef";
    uint32_t bits = digits(device);
    std::string text(8, '0');
    // Fills the text from the right, four bits to a digit, so leading zeros stay: bits of 0x2F
    // give 0000002f.
    for (int i = 7; i >= 0; --i, bits >>= 4) text[static_cast<size_t>(i)] = kHex[bits & 0xF];
    return text;
}

template <class Record, class Table>
void InsertSkillRows(Database& db, const Table& table) {
    // Emptying comes first, since a row still stored under the same name would clash with the new
    // one.
    db.RemoveAll<Record>();
    for (const auto& row : table.Rows()) {
        auto skill = std::make_shared<Record>();
        skill->Name = row.Name;
        skill->Level = 0;
        db.Add(skill);
    }
}

}  // namespace

void NewGameContent::CreateNInsertNew_Player(Database& db) {
    db.RemoveAll<Player>();
    auto player = std::make_shared<Player>();
    // The new player sits under id 0 until PlayerDAO::UpdateId moves it.
    player->Id = 0;
    player->Name = "Player" + RandomNameSuffix();
    player->Level = 1;
    player->EXP = 0;
    player->CurrentWave = 1;
    player->MaxGoldCollected = 0;
    db.Add(player);
}

void NewGameContent::CreateNInsertNew_PlayerSkill(Database& db) {
    InsertSkillRows<PlayerSkill>(db, DatabaseConfigManager::Instance().PlayerSkillSO);
}

void NewGameContent::CreateNInsertNew_TempleSkill(Database& db) {
    InsertSkillRows<TempleSkill>(db, DatabaseConfigManager::Instance().TempleSkillSO);
}

}  // namespace ramparion::DiskData
