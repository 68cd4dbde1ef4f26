/*
 * Records the places a castle level opens and picks one of two ways to show them: a full rebuild
 * of the slots or the addition of the new ones.
 */
#include "screens/home/CastlePlaceUnlock.h"

#include "battle/managers/BaseCharacterManager.h"
#include "state/GD_Castle.h"

namespace ramparion {

engine::Task<GameData::CastleUnlockPlace> CastlePlaceUnlock::HandleCastlePlaceUnlock(
    BaseCharacterManager* leaderManager) {
    GD_Castle& castle = GD_Castle::Instance();
    // Taken before CalculatePlacesUnlock, which can lengthen the list.
    const size_t leadersBefore = castle.LeaderPlacesUnlocked.size();
    GameData::CastleUnlockPlace opened = castle.CalculatePlacesUnlock();
    // Only the step from one leader place to two matches. The early return matters: the rebuild
    // covers new hero and tower places too, and adding them again would double their slots.
    if (leadersBefore == 1 && castle.LeaderPlacesUnlocked.size() == 2) {
        // Leader positions depend on how many leader places there are.
        if (ResetButtonSelection) ResetButtonSelection();
        if (leaderManager) co_await leaderManager->LoadToMap();
        co_return opened;
    }
    if (AddMoreButtonSelection) {
        if (!opened.HeroPlacesUnlock.empty())
            AddMoreButtonSelection(Define::CharacterType::Hero, opened.HeroPlacesUnlock);
        if (!opened.LeaderPlacesUnlock.empty())
            AddMoreButtonSelection(Define::CharacterType::Leader, opened.LeaderPlacesUnlock);
        if (!opened.TowerPlacesUnlock.empty())
            AddMoreButtonSelection(Define::CharacterType::Tower, opened.TowerPlacesUnlock);
    }
    co_return opened;
}

}  // namespace ramparion
