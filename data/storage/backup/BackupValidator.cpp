/*
 * Walks a parsed backup and throws BackupError at the first broken rule, with a path such as
 * Character[2].Level in the message. Check tests row counts and null rows first, then object ids,
 * then the fields table by table, and finally key uniqueness. That order matters: the field checks
 * call front() and dereference rows without testing them, because the counts have already refused
 * missing and null rows. Checker holds no state, while UniqueKeys collects the keys it has seen,
 * so one instance has to serve the whole backup.
 */
#include "data/storage/backup/BackupValidator.h"

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "data/config/Define/Building.h"
#include "data/config/Define/Character.h"
#include "data/config/Define/CharacterSkill.h"
#include "data/config/Define/Monster.h"
#include "data/config/Define/Resource.h"
#include "data/config/EnumNames.h"
#include "data/config/TutorialEnum.h"
#include "data/storage/ObjectId.h"
#include "data/storage/backup/BackupError.h"

namespace ramparion::DiskData {
namespace {

class Checker {
  public:
    template <class T>
    void Count(const char* list, const std::vector<std::shared_ptr<T>>& rows, size_t min,
               size_t max) {
        // Nulls are looked for before the size, so a list with a null row is refused for that row
        // even when its length is wrong too.
        for (size_t i = 0; i < rows.size(); ++i)
            if (!rows[i]) Fail(std::string(list) + "[" + std::to_string(i) + "]", "is null");
        // Both bounds are inclusive. With 0 and SIZE_MAX no length is refused and only the null
        // test counts; the singular "row" fits because equal bounds are used here only as 1 and 1.
        if (rows.size() < min || rows.size() > max) {
            Fail(list, min == max ? "needs exactly " + std::to_string(min) + " row, has " +
                                        std::to_string(rows.size())
                                  : "needs " + std::to_string(min) + " to " + std::to_string(max) +
                                        " rows, has " + std::to_string(rows.size()));
        }
    }
    // Rows keyed by an object id, and the linked rows inside them, must carry 24 lower-case hex
    // digits: anything else (a character mangled in transit) would be stored as a key.
    template <class T>
    void ObjectIds(const std::string& list, const std::vector<std::shared_ptr<T>>& rows) {
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string at = At(list, i);
            if (!rows[i]) Fail(at, "is null");
            const T& row = *rows[i];
            // Only row types whose Id is a std::string are tested, so types with a numeric Id
            // compile without this check. The descent below is chosen by member name at compile
            // time: a daily reward is followed through paths such as
            // DailyReward[0].Days[1].Resources[0].
            if constexpr (requires { requires std::is_same_v<decltype(T::Id), std::string>; })
                if (!ObjectId::IsValid(row.Id)) Fail(at + ".Id", "is not 24 lower-case hex digits");
            if constexpr (requires { row.Days; }) ObjectIds(at + ".Days", row.Days);
            if constexpr (requires { row.Resources; }) ObjectIds(at + ".Resources", row.Resources);
            if constexpr (requires { row.Rows; }) ObjectIds(at + ".Rows", row.Rows);
        }
    }
    // E cannot be deduced from the arguments, so callers name it, as in Id<Define::Resource>; the
    // same type supplies the name in the message.
    template <class E>
    void Id(const std::string& at, int32_t value) {
        if (!IsDefined(static_cast<E>(value)))
            Fail(at, "has " + std::to_string(value) + ", which is no " +
                         std::string(EnumInfo<E>::TypeName) + " id");
    }
    // Zero passes. The 64-bit parameter takes 32-bit and 64-bit fields alike without narrowing.
    void NotNegative(const std::string& at, int64_t value) {
        if (value < 0) Fail(at, "is negative (" + std::to_string(value) + ")");
    }
    void AtLeast(const std::string& at, int64_t value, int64_t min) {
        if (value < min) Fail(at, "is " + std::to_string(value) + ", below " + std::to_string(min));
    }
    template <class Table>
    void Level(const std::string& at, int32_t level, const Table& table, const char* tableName) {
        const int32_t max = table.MaxLevel();
        // An empty table gets its own message, since the range test would otherwise report a range
        // such as 1 to 0. With a maximum of 30, levels 1 and 30 pass while 0 and 31 are refused.
        if (max < 1) Fail(at, std::string("cannot be checked: ") + tableName + " has no levels");
        if (level < 1 || level > max)
            Fail(at, "is " + std::to_string(level) + ", outside the levels 1 to " +
                         std::to_string(max) + " of " + tableName);
    }
    // Shared by ads chain rows, daily reward resources and wheel slots; the caller passes the
    // row's path and the field name is added here.
    void Reward(const std::string& at, int32_t resourceId, int64_t amount, int32_t multiFactor) {
        Id<Define::Resource>(at + ".ResourceId", resourceId);
        NotNegative(at + ".ResourceAmount", amount);
        NotNegative(at + ".MultiFactor", multiFactor);
    }
    template <class C>
    void Children(const std::string& at, const std::vector<std::shared_ptr<C>>& rows) {
        for (size_t i = 0; i < rows.size(); ++i)
            if (!rows[i]) Fail(At(at, i), "is null");
    }
    // The path AdsChain[0].Rows with index 2 becomes AdsChain[0].Rows[2]. Static, like Fail, so
    // UniqueKeys can use it without a Checker.
    static std::string At(const std::string& list, size_t i) {
        return list + "[" + std::to_string(i) + "]";
    }
    // Never returns, so code after a failed test may rely on what was tested, as the character
    // check does when it dereferences row.
    [[noreturn]] static void Fail(const std::string& at, const std::string& what) {
        throw BackupError("Backup refused: " + at + " " + what);
    }
};

// Every table keeps its key unique, so two rows of one table with the same key, anywhere in the
// backup (linked rows of different owners too), would fail the restore's insert.
class UniqueKeys {
  public:
    template <class T>
    void List(const char* list, const std::vector<std::shared_ptr<T>>& rows) {
        // Null rows are passed over, as Check has already refused them through Count.
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i]) Row(T::Descriptor(), *rows[i], Checker::At(list, i));
    }

  private:
    // Enters the row's own key, then recurses into its linked rows, extending the path by the
    // link's property name at each level.
    void Row(const RecordSchema& schema, const DbObject& row, const std::string& at) {
        // emplace leaves an existing entry as it is, so on a clash first still holds the earlier
        // row's place. If key k was seen at Building[0], a repeat at Building[2] is reported as
        // having k, as Building[0] does.
        auto [first, fresh] = seen_[&schema].emplace(schema.KeyText(row), at);
        if (!fresh)
            Checker::Fail(at + "." + schema.Key().property,
                          "has " + first->first + ", as " + first->second + " does");
        for (size_t link = 0; link < schema.Links().size(); ++link) {
            const LinkInfo& info = schema.Links()[link];
            const auto targets = schema.LinkTargets(row, link);
            for (size_t i = 0; i < targets.size(); ++i) {
                const std::string child = Checker::At(at + "." + info.property, i);
                if (!targets[i]) Checker::Fail(child, "is null");
                Row(*info.target, *targets[i], child);
            }
        }
    }

    // Maps a table's schema to its key texts, and each key text to the place where it was first
    // seen. The outer key is the schema's address, so rows share a map only if they come with the
    // same RecordSchema object.
    std::map<const RecordSchema*, std::map<std::string, std::string>> seen_;
};

}  // namespace

// The backup is only read; the parameter is not const because ForEachList is a non-const member.
void BackupValidator::Check(DataBackup& b, const ConfigTables& tables) {
    Checker c;
    // Lists bounded by 1 and 1 are read through front() further down, which is undefined on an
    // empty vector, so these calls have to stay ahead of the field checks.
    c.Count("Player", b.Player, 1, 1);
    c.Count("Inventory", b.Inventory, 0, SIZE_MAX);
    c.Count("Castle", b.Castle, 1, 1);
    c.Count("CastleDefenseUnit", b.CastleDefenseUnit, 1, 1);
    c.Count("Character", b.Character, 0, SIZE_MAX);
    c.Count("MonsterLab", b.MonsterLab, 0, SIZE_MAX);
    c.Count("WorldMap", b.WorldMap, 1, 1);
    c.Count("AdsChain", b.AdsChain, 1, 1);
    c.Count("DailyReward", b.DailyReward, 1, 1);
    c.Count("LuckyWheel", b.LuckyWheel, 1, 1);
    c.Count("Tutorial", b.Tutorial, 0, SIZE_MAX);
    c.Count("Building", b.Building, 0, SIZE_MAX);
    c.Count("GoldMine", b.GoldMine, 1, 1);
    c.Count("TempleSkill", b.TempleSkill, 0, SIZE_MAX);
    c.Count("PlayerSkill", b.PlayerSkill, 0, SIZE_MAX);
    c.Count("StorageBuilding", b.StorageBuilding, 0, 1);
    b.ForEachList([&](const char* list, const auto& rows) { c.ObjectIds(list, rows); });

    const Player& player = *b.Player.front();
    c.Level("Player[0].Level", player.Level, tables.PlayerLevelUpSO, "PlayerLevelUpSO");
    c.NotNegative("Player[0].EXP", player.EXP);
    // Waves count from 1, so 0 is refused here although it passes for the counters around it.
    c.AtLeast("Player[0].CurrentWave", player.CurrentWave, 1);
    c.NotNegative("Player[0].MaxGoldCollected", player.MaxGoldCollected);
    c.NotNegative("Player[0].PopupRateUsCountShowed", player.PopupRateUsCountShowed);
    c.NotNegative("Player[0].PopupRateUsCountPickedLowStar", player.PopupRateUsCountPickedLowStar);

    for (size_t i = 0; i < b.Inventory.size(); ++i) {
        const std::string at = Checker::At("Inventory", i);
        c.Id<Define::Resource>(at + ".ResourceId", b.Inventory[i]->ResourceId);
        c.NotNegative(at + ".Amount", b.Inventory[i]->Amount);
    }

    c.Level("Castle[0].Level", b.Castle.front()->Level, tables.CastleLevelUpSO, "CastleLevelUpSO");

    const CastleDefenseUnit& unit = *b.CastleDefenseUnit.front();
    c.Level("CastleDefenseUnit[0].Level", unit.Level, tables.CastleDefenseUnitLevelUpSO,
            "CastleDefenseUnitLevelUpSO");
    c.AtLeast("CastleDefenseUnit[0].ArcherLevel", unit.ArcherLevel, 1);
    for (size_t i = 0; i < unit.ArcherPlaces.size(); ++i)
        c.AtLeast(Checker::At("CastleDefenseUnit[0].ArcherPlaces", i), unit.ArcherPlaces[i], 1);

    for (size_t i = 0; i < b.Character.size(); ++i) {
        const Character& ch = *b.Character[i];
        const std::string at = Checker::At("Character", i);
        c.Id<Define::Character>(at + ".Id", ch.Id);
        // Being in the enumeration is not enough: the character also needs a row in CharacterSO,
        // which supplies the type to compare with. The pointer stays null when no row has the id.
        const CharacterSO::Row* row = nullptr;
        for (const auto& r : tables.CharacterSO.Rows()) {
            if (r.Id == ch.Id) {
                row = &r;
                break;
            }
        }
        if (!row)
            Checker::Fail(at + ".Id", "has " + std::to_string(ch.Id) + ", which CharacterSO lacks");
        if (static_cast<int32_t>(row->Type) != ch.Type) {
            Checker::Fail(at + ".Type", "is " + std::to_string(ch.Type) + " but CharacterSO has " +
                                            std::to_string(static_cast<int32_t>(row->Type)));
        }
        c.Level(at + ".Level", ch.Level, tables.CharacterLevelUpSO, "CharacterLevelUpSO");
        c.NotNegative(at + ".Place", ch.Place);
        for (size_t s = 0; s < ch.Skills.size(); ++s)
            c.Id<Define::CharacterSkill>(Checker::At(at + ".Skills", s), ch.Skills[s]);
    }

    for (size_t i = 0; i < b.MonsterLab.size(); ++i) {
        const std::string at = Checker::At("MonsterLab", i);
        c.Id<Define::Monster>(at + ".MonsterId", b.MonsterLab[i]->MonsterId);
        c.NotNegative(at + ".NumOfKills", b.MonsterLab[i]->NumOfKills);
        c.NotNegative(at + ".WeakPoint", b.MonsterLab[i]->WeakPoint);
    }

    const AdsChain& chain = *b.AdsChain.front();
    // Linked rows are tested for null before the loop binds references to them.
    c.Children("AdsChain[0].Rows", chain.Rows);
    for (size_t i = 0; i < chain.Rows.size(); ++i) {
        const auto& row = *chain.Rows[i];
        const std::string at = Checker::At("AdsChain[0].Rows", i);
        c.AtLeast(at + ".Row", row.Row, 1);
        c.Reward(at, row.ResourceId, row.ResourceAmount, row.MultiFactor);
    }

    const DailyReward& reward = *b.DailyReward.front();
    c.Children("DailyReward[0].Days", reward.Days);
    for (size_t i = 0; i < reward.Days.size(); ++i) {
        const auto& day = *reward.Days[i];
        const std::string at = Checker::At("DailyReward[0].Days", i);
        c.AtLeast(at + ".Day", day.Day, 1);
        c.Children(at + ".Resources", day.Resources);
        for (size_t r = 0; r < day.Resources.size(); ++r) {
            const auto& res = *day.Resources[r];
            c.Reward(Checker::At(at + ".Resources", r), res.ResourceId, res.ResourceAmount,
                     res.MultiFactor);
        }
    }

    const LuckyWheel& wheel = *b.LuckyWheel.front();
    c.NotNegative("LuckyWheel[0].RemainedQuota", wheel.RemainedQuota);
    // ObjectIds does not descend into Slots, so this is the null test that the loop below depends
    // on.
    c.Children("LuckyWheel[0].Slots", wheel.Slots);
    for (size_t i = 0; i < wheel.Slots.size(); ++i) {
        const auto& slot = *wheel.Slots[i];
        c.Reward(Checker::At("LuckyWheel[0].Slots", i), slot.ResourceId, slot.ResourceAmount,
                 slot.MultiFactor);
    }

    for (size_t i = 0; i < b.Tutorial.size(); ++i) {
        const std::string at = Checker::At("Tutorial", i);
        c.Id<TutorialEnum>(at + ".Id", b.Tutorial[i]->Id);
        // Steps are tested only for null here; their keys are compared by UniqueKeys at the end.
        c.Children(at + ".Steps", b.Tutorial[i]->Steps);
    }

    for (size_t i = 0; i < b.Building.size(); ++i) {
        const std::string at = Checker::At("Building", i);
        c.Id<Define::Building>(at + ".Id", b.Building[i]->Id);
        // None is itself an enumerator, so it needs a refusal of its own after the enumeration
        // check.
        if (b.Building[i]->Id == static_cast<int32_t>(Define::Building::None))
            Checker::Fail(at + ".Id", "is None");
    }

    c.Level("GoldMine[0].GoldMineLevel", b.GoldMine.front()->GoldMineLevel,
            tables.GoldMineLevelUpSO, "GoldMineLevelUpSO");

    // A generic lambda because the two skill lists have different row types that share Name and
    // Level. Level 0 is accepted, and no level table is consulted.
    auto skills = [&](const char* list, const auto& rows) {
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string at = Checker::At(list, i);
            if (rows[i]->Name.empty()) Checker::Fail(at + ".Name", "is empty");
            c.NotNegative(at + ".Level", rows[i]->Level);
        }
    };
    skills("TempleSkill", b.TempleSkill);
    skills("PlayerSkill", b.PlayerSkill);

    // The list may be empty, so front() is reached only when there is a row.
    if (!b.StorageBuilding.empty()) {
        const StorageBuilding& storage = *b.StorageBuilding.front();
        c.Level("StorageBuilding[0].CapacityLevel", storage.CapacityLevel, tables.StorageLevelUpSO,
                "StorageLevelUpSO");
        c.NotNegative("StorageBuilding[0].GoldAmount", storage.GoldAmount);
    }

    // ForEachList leaves this optional list out, so its count, object ids and keys are checked by
    // separate calls. An absent list skips them, and a present but empty one passes.
    if (b.InnovationHouse) {
        c.Count("InnovationHouse", *b.InnovationHouse, 0, 1);
        c.ObjectIds("InnovationHouse", *b.InnovationHouse);
    }

    UniqueKeys keys;
    b.ForEachList([&](const char* list, const auto& rows) { keys.List(list, rows); });
    if (b.InnovationHouse) keys.List("InnovationHouse", *b.InnovationHouse);
}

}  // namespace ramparion::DiskData
