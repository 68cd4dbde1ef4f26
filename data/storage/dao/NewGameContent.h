#pragma once
// New-game rows of the player, player-skill and temple-skill tables; the DAOs' resets and the
// new game write them.
#include "data/storage/Database.h"

namespace ramparion::DiskData {

class NewGameContent {
  public:
    // Creators: inside a write transaction of `db`, empty the table and add its new-game rows.
    // One player: id 0, "Player" and 8 random lower-case hex digits, level 1, wave 1.
    static void CreateNInsertNew_Player(Database& db);
    // One row at level 0 per row of the player-skill table, in table order.
    static void CreateNInsertNew_PlayerSkill(Database& db);
    // One row at level 0 per row of the temple-skill table, in table order.
    static void CreateNInsertNew_TempleSkill(Database& db);
};

}  // namespace ramparion::DiskData
