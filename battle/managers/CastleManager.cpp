/*
 * Builds the castle at a fixed position from its one stored record and swaps the model on
 * ChangeCastle. InstantiateCharacter picks the table row by level, sets up the copy, hands it the
 * listeners of the castle registered in GameAccessVariable and registers it in turn. The old
 * castle must still exist at that moment, or there is nothing to carry over.
 */
#include "battle/managers/CastleManager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "battle/GameAccessVariable.h"
#include "battle/controllers/CastleController.h"
#include "data/config/DatabaseConfigManager.h"
#include "state/GD_Castle.h"

namespace ramparion {

std::vector<GameData::Character> CastleManager::GetCharactersData() const {
    return {GD_Castle::Instance().Castle};
}

engine::Vector3 CastleManager::GetPositionByPlace(int32_t) const {
    return kCastlePosition;
}

// Empty on purpose of the override: a death neither unlists the castle nor raises
// OnCharacterTakeOff, so ChangeCastle still finds it at the front.
void CastleManager::OnCharacterDied(engine::GameObject*) {}

namespace {

// `to` keeps every listener `from` had, each still removable by its owner, minus those bound to
// `from` itself, which would reach a destroyed castle; its own handlers run after them.
template <class Event>
void MergeListeners(const Event& fromEvent, const void* fromOwner, Event& toEvent,
                    const void* toOwner) {
    // Saved before the overwrite. If the old event holds a bar's listener and the old castle's
    // own, and the new event holds the new castle's, the result is the bar's, then the new
    // castle's.
    Event own = toEvent;
    toEvent = fromEvent;
    toEvent.RemoveAll(fromOwner);
    if (!own.Empty()) toEvent.Add([own](auto... args) { own.Invoke(args...); }, toOwner);
}

}  // namespace

void CastleManager::CarryListenersOver(CastleController& from, CastleController& to) {
    StatsModule* oldStats = from.StatsModule();
    StatsModule* newStats = to.StatsModule();
    // With one shared module the outside listeners would be kept and also run again through the
    // saved copy, so each would fire twice.
    if (!oldStats || !newStats || oldStats == newStats) return;
    MergeListeners(oldStats->OnDied, &from, newStats->OnDied, &to);
    MergeListeners(oldStats->OnHPChanged, &from, newStats->OnHPChanged, &to);
}

engine::Task<BaseCharacterController*> CastleManager::InstantiateCharacter(int32_t, int32_t) {
    const GameData::Character record = GD_Castle::Instance().Castle;
    const CastleSORow* row = DatabaseConfigManager::Instance().CastleSO.FindByLevel(record.level);
    if (!row)
        throw std::runtime_error(fmt::format("No castle model for castle level {}", record.level));
    engine::GameObject* unit =
        co_await InstantiateTemplate(row->PrfWallAddress, GetPositionByPlace(record.Place));
    auto& castle = static_cast<CastleController&>(
        SetUpOrDiscard(*unit, [&](engine::GameObject& go) -> BaseCharacterController& {
            auto& controller = ControllerOf<CastleController>(go);
            controller.Init(record);
            return controller;
        }));
    GameAccessVariable& access = GameAccessVariable::Instance();
    if (CastleController* previous = access.CastleController.get())
        CarryListenersOver(*previous, castle);
    // Registered last, so a failed load or set-up leaves the former castle registered.
    access.CastleController = &castle;
    co_return &castle;
}

engine::Task<void> CastleManager::ChangeCastle() {
    std::shared_ptr<bool> alive = alive_;
    const int32_t place = GD_Castle::Instance().Castle.Place;
    BaseCharacterController* fresh = co_await InstantiateCharacter(kCastleId, place);
    if (!*alive) co_return;
    fresh->Place = place;
    BaseCharacterController* old = characters.empty() ? nullptr : characters.front().get();
    if (old) {
        UnwireDeath(*old);
        engine::Destroy(old->gameObject());
        // The new castle takes the old one's slot. WireDeath is not needed, since OnCharacterDied
        // does nothing for castles.
        characters.front() = fresh;
    } else {
        characters.emplace_back(fresh);
    }
    RenewCharacters();
    if (old) OnCharacterTakeOff.Invoke(old, place);
    OnCharacterEquip.Invoke(fresh, place);
}

}  // namespace ramparion
