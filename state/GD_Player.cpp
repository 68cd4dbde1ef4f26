/*
 * Loads the player row into the fields and writes changes back in two ways. Flags, counters, name,
 * id and wave go to the database at once, while level, experience and best gold change in memory
 * until UpdateResourceInMemToDb saves them together. A level-up also raises the point counts of
 * GD_PlayerSkill and GD_Temple directly. From construction on, the object is registered as the
 * source from which the current wave is read.
 */
#include "state/GD_Player.h"

#include "data/config/DatabaseConfigManager.h"
#include "data/storage/dao/PlayerDAO.h"
#include "data/storage/dao/RowNotFoundError.h"
#include "framework/NullReferenceException.h"
#include "framework/popups/IPopupPreventClick.h"
#include "state/FormulaCount.h"
#include "state/GD_PlayerSkill.h"
#include "state/GD_Temple.h"
#include "state/LevelBand.h"

namespace ramparion {
namespace {

// Releases the input blocker on every path out of a save.
class BlockInput {
  public:
    // The throw comes before Show, and a constructor that throws runs no destructor, so Hide
    // always follows a completed Show.
    BlockInput() : blocker_(IPopupPreventClick::Provider()) {
        // The blocker is made at start-up; a save without one is a wiring mistake.
        if (!blocker_)
            throw NullReferenceException("Get Instance Of PopupPreventClickManager is null.");
        blocker_->Show();
    }
    ~BlockInput() { blocker_->Hide(); }
    // A copy would call Hide a second time, so copying is ruled out.
    BlockInput(const BlockInput&) = delete;
    BlockInput& operator=(const BlockInput&) = delete;

  private:
    IPopupPreventClick* blocker_;
};

}  // namespace

GD_Player::GD_Player() {
    IPlayerWaveSource::SetCurrent(&waveSource);
}

GD_Player::~GD_Player() {
    // Unregisters only while this object is still the current source, so one set later by other
    // code stays.
    if (IPlayerWaveSource::HasCurrent() && &IPlayerWaveSource::Current() == &waveSource)
        IPlayerWaveSource::SetCurrent(nullptr);
}

void GD_Player::LoadFromDb() {
    std::shared_ptr<DiskData::Player> row;
    {
        DiskData::PlayerDAO dao;
        row = dao.GetFirstOrDefault();
    }
    // Reset writes the default row, which is then read back, so the fields below are filled from
    // the database in both cases.
    if (!row) {
        DiskData::PlayerDAO dao;
        dao.Reset();
        row = dao.GetFirstOrDefault();
        if (!row) throw std::runtime_error("The default player row could not be written");
    }
    Id = row->Id;
    // A stored null name becomes an empty string.
    Name = row->Name.value_or(std::string());
    Level = row->Level;
    EXP = row->EXP;
    CurrentWave = row->CurrentWave;
    MaxGoldCollected = row->MaxGoldCollected;
    popupRateUsCountShowed = row->PopupRateUsCountShowed;
    popupRateUsCountPickedLowStar = row->PopupRateUsCountPickedLowStar;
    popupRateUsRated = row->PopupRateUsRated;
    BuyedAdRemove = row->BuyedAdRemove;
    BuyedStarterPack = row->BuyedStarterPack;
    OnLevelUp.Clear();
    OnEXPChanged.Clear();
}

bool GD_Player::HaveData() const {
    DiskData::PlayerDAO dao;
    return dao.GetFirstOrDefault() != nullptr;
}

// Applies the change to the row as stored, not to the fields in memory, so level or experience not
// yet saved is not written along with a flag. A missing row throws, and the calling setter then
// never reaches its assignment.
template <class Fn>
void GD_Player::WritePlayer(Fn&& change) {
    DiskData::PlayerDAO dao;
    dao.Update([&] {
        auto row = dao.Find(static_cast<int64_t>(Id));
        if (!row) {
            throw DiskData::RowNotFoundError("'player' has no row with the key '" +
                                             std::to_string(Id) + "'");
        }
        change(*row);
    });
}

void GD_Player::SetPopupRateUsRated(bool value) {
    WritePlayer([&](DiskData::Player& row) { row.PopupRateUsRated = value; });
    popupRateUsRated = value;
}

void GD_Player::SetPopupRateUsCountShowed(int32_t value) {
    WritePlayer([&](DiskData::Player& row) { row.PopupRateUsCountShowed = value; });
    popupRateUsCountShowed = value;
}

void GD_Player::SetPopupRateUsCountPickedLowStar(int32_t value) {
    WritePlayer([&](DiskData::Player& row) { row.PopupRateUsCountPickedLowStar = value; });
    popupRateUsCountPickedLowStar = value;
}

void GD_Player::IncreaseEXPOnlyInMemory(int64_t exp) {
    std::lock_guard lock(syncLock);
    // At the top level the experience is dropped and neither event fires.
    if (IsMaxLevel()) return;
    EXP += exp;
    const int64_t need = GetEXPNeedToLevelUp(Level);
    // With a need of 100, 90 experience plus 30 gives 120: the level rises by one and 20 is left.
    // Reaching the need exactly also levels up and leaves 0.
    if (EXP >= need) {
        EXP -= need;
        const int32_t previous = Level;
        Level += 1;
        const auto& config = DatabaseConfigManager::Instance();
        // If the limit were 50, reaching level 50 would still earn a point and level 51 none. This
        // agrees with TotalSkillPoint, so the next load rebuilds the same count.
        if (config.GetGameConfigValueByKey<int32_t>("SkillPoint_MaxPlayerLevelGet") >= Level)
            GD_PlayerSkill::Instance().SkillPoint += 1;
        if (GD_Temple::EarnsTemplePoint(Level)) GD_Temple::Instance().TemplePoint += 1;
        // Raised after the points are granted, so listeners already see them.
        OnLevelUp.Invoke(previous, Level);
    }
    OnEXPChanged.Invoke();
}

bool GD_Player::IsMaxLevel() const {
    return LevelBand::IsMaxLevel(DatabaseConfigManager::Instance().PlayerLevelUpSO, Level);
}

int64_t GD_Player::GetEXPNeedToLevelUp(int32_t level) const {
    const auto& table = DatabaseConfigManager::Instance().PlayerLevelUpSO;
    // The band covers a range of levels and supplies the formula; the exact level is what goes
    // into it.
    return FormulaCount::Evaluate(LevelBand::Find(table, level).EXP, level);
}

void GD_Player::SetMaxGoldCollected(int64_t goldCollectPerBattle) {
    if (goldCollectPerBattle > MaxGoldCollected) MaxGoldCollected = goldCollectPerBattle;
}

void GD_Player::UpdateResourceInMemToDb() {
    DiskData::PlayerDAO dao;
    dao.Update(Id, Level, EXP, MaxGoldCollected);
}

void GD_Player::UpdateName(const std::string& name) {
    // Declared before the DAO and so destroyed after it: input stays blocked until the DAO is
    // gone.
    BlockInput blocker;
    Name = name;
    DiskData::PlayerDAO dao;
    dao.UpdateName(Id, name);
}

void GD_Player::UpdateId(int32_t newId) {
    {
        DiskData::PlayerDAO dao;
        dao.UpdateId(Id, newId);
    }
    // Later writes find the row by this field, so it takes the new id only once the table has it.
    Id = newId;
}

void GD_Player::IncreaseWave(int32_t waveSkip) {
    if (waveSkip < 0)
        throw std::invalid_argument("waveSkip " + std::to_string(waveSkip) + " is not legal");
    {
        DiskData::PlayerDAO dao;
        auto stored = dao.Find(static_cast<int64_t>(Id));
        if (!stored) {
            throw DiskData::RowNotFoundError("'player' has no row with the key '" +
                                             std::to_string(Id) + "'");
        }
        // From a stored wave 7, a skip of 0 or 1 leads to 8 and a skip of 3 to 10. The value in
        // memory is overwritten, not added to.
        CurrentWave = stored->CurrentWave + (waveSkip == 0 || waveSkip == 1 ? 1 : waveSkip);
        dao.UpdateWave(Id, CurrentWave);
    }
    // The DAO is closed by now, so listeners do not run while it is open.
    OnCurrentWaveChanged.Invoke(CurrentWave);
}

void GD_Player::SetBuyedAdRemove() {
    WritePlayer([](DiskData::Player& row) { row.BuyedAdRemove = true; });
    BuyedAdRemove = true;
}

void GD_Player::SetBuyedStarterPack() {
    WritePlayer([](DiskData::Player& row) { row.BuyedStarterPack = true; });
    BuyedStarterPack = true;
}

}  // namespace ramparion
