/*
 * Converts a DataBackup to JSON text and back. Each record type has one Fields function that names
 * its keys, and both Writer and Reader are passed through it as the visitor, so the two directions
 * can't drift apart. A field holding a list of records leads back into List and from there into
 * the Fields of the nested type. Reading is strict about types and about missing top-level lists
 * but lenient about missing fields, and it reports a fault as a BackupError carrying the path to
 * the value.
 */
#include "data/storage/backup/BackupJson.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>

#include "data/storage/backup/BackupError.h"
#include "data/storage/backup/IsoDate.h"

namespace ramparion::DiskData {
namespace {

using Json = nlohmann::ordered_json;

// Handled apart from ForEachList because this list may be absent from a backup, whereas the lists
// visited there are required.
constexpr const char* kInnovationHouse = "InnovationHouse";

// Every backed-up record lists its JSON fields once, in field order, for both directions.
template <class V>
void Fields(V& v, Player& r) {
    // The key strings are the stored format. If one were renamed, a backup written with the old
    // key would still load, but that field would silently keep its default.
    v("Id", r.Id);
    v("Name", r.Name);
    v("Level", r.Level);
    v("EXP", r.EXP);
    v("CurrentWave", r.CurrentWave);
    v("MaxGoldCollected", r.MaxGoldCollected);
    v("PopupRateUsCountShowed", r.PopupRateUsCountShowed);
    v("PopupRateUsCountPickedLowStar", r.PopupRateUsCountPickedLowStar);
    v("PopupRateUsRated", r.PopupRateUsRated);
    // Older backups lack these two; an absent key keeps false.
    v("BuyedAdRemove", r.BuyedAdRemove);
    v("BuyedStarterPack", r.BuyedStarterPack);
}
template <class V>
void Fields(V& v, Inventory& r) {
    v("ResourceId", r.ResourceId);
    v("Amount", r.Amount);
}
template <class V>
void Fields(V& v, Castle& r) {
    v("Id", r.Id);
    v("Level", r.Level);
}
template <class V>
void Fields(V& v, CastleDefenseUnit& r) {
    v("Id", r.Id);
    v("Level", r.Level);
    v("ArcherLevel", r.ArcherLevel);
    v("ArcherPlaces", r.ArcherPlaces);
}
template <class V>
void Fields(V& v, Character& r) {
    v("Id", r.Id);
    v("Type", r.Type);
    v("Place", r.Place);
    v("Level", r.Level);
    v("Skills", r.Skills);
}
template <class V>
void Fields(V& v, MonsterLab& r) {
    v("MonsterId", r.MonsterId);
    v("NumOfKills", r.NumOfKills);
    v("WeakPoint", r.WeakPoint);
}
template <class V>
void Fields(V& v, WorldMap& r) {
    v("Id", r.Id);
    v("TimeFrom", r.TimeFrom);
    v("ColonyIds", r.ColonyIds);
}
template <class V>
void Fields(V& v, AdsChainRow& r) {
    v("Id", r.Id);
    v("Row", r.Row);
    v("IsClaimed", r.IsClaimed);
    v("MultiFactor", r.MultiFactor);
    v("ResourceId", r.ResourceId);
    v("ResourceAmount", r.ResourceAmount);
}
template <class V>
void Fields(V& v, AdsChain& r) {
    v("Id", r.Id);
    v("TimeStartCountdownUtc", r.TimeStartCountdownUtc);
    // Passing the field to the visitor is enough for a nested list as well: overload resolution on
    // the field's type picks the list handling.
    v("Rows", r.Rows);
}
template <class V>
void Fields(V& v, DailyRewardDayResource& r) {
    v("Id", r.Id);
    v("ResourceId", r.ResourceId);
    v("ResourceAmount", r.ResourceAmount);
    v("MultiFactor", r.MultiFactor);
}
template <class V>
void Fields(V& v, DailyRewardDay& r) {
    v("Id", r.Id);
    v("Day", r.Day);
    v("IsClaimed", r.IsClaimed);
    v("Resources", r.Resources);
}
template <class V>
void Fields(V& v, DailyReward& r) {
    v("Id", r.Id);
    v("StartDate", r.StartDate);
    v("DateClaimed", r.DateClaimed);
    v("Days", r.Days);
}
template <class V>
void Fields(V& v, LuckyWheelSlot& r) {
    v("Slot", r.Slot);
    v("ResourceId", r.ResourceId);
    v("ResourceAmount", r.ResourceAmount);
    v("MultiFactor", r.MultiFactor);
}
template <class V>
void Fields(V& v, LuckyWheel& r) {
    v("Id", r.Id);
    v("DateInQuota", r.DateInQuota);
    v("RemainedQuota", r.RemainedQuota);
    v("Slots", r.Slots);
}
template <class V>
void Fields(V& v, TutorialStep& r) {
    v("Id", r.Id);
    v("IsCompleted", r.IsCompleted);
}
template <class V>
void Fields(V& v, Tutorial& r) {
    v("Id", r.Id);
    v("IsCompleted", r.IsCompleted);
    v("Steps", r.Steps);
}
template <class V>
void Fields(V& v, Building& r) {
    v("Id", r.Id);
    v("Place", r.Place);
}
template <class V>
void Fields(V& v, GoldMine& r) {
    v("Id", r.Id);
    v("GoldMineLevel", r.GoldMineLevel);
}
template <class V>
void Fields(V& v, TempleSkill& r) {
    v("Name", r.Name);
    v("Level", r.Level);
}
template <class V>
void Fields(V& v, PlayerSkill& r) {
    v("Name", r.Name);
    v("Level", r.Level);
}
template <class V>
void Fields(V& v, InnovationHouse& r) {
    v("Id", r.Id);
    v("FeatureIds", r.FeatureIds);
}
template <class V>
void Fields(V& v, StorageBuilding& r) {
    v("Id", r.Id);
    v("CapacityLevel", r.CapacityLevel);
    v("TimeSaveResourceUTC", r.TimeSaveResourceUTC);
    v("GoldAmount", r.GoldAmount);
}

// Visitor that copies fields into a JSON object. Keys are added in the order of the Fields calls,
// and ordered_json keeps that order in the text. It holds a reference, so the target object must
// outlive it.
class Writer {
  public:
    explicit Writer(Json& out) : out_(out) {}

    template <class T>
    static Json Row(const T& row) {
        Json out = Json::object();
        Writer writer(out);
        // The field lists take records by reference for reading too; writing only looks.
        Fields(writer, const_cast<T&>(row));
        return out;
    }
    template <class T>
    static Json List(const std::vector<std::shared_ptr<T>>& rows) {
        Json out = Json::array();
        // A null pointer is written as a JSON null, so the rows after it keep their index.
        for (const auto& row : rows) out.push_back(row ? Row(*row) : Json(nullptr));
        return out;
    }

    void operator()(const char* key, const int32_t& v) { out_[key] = v; }
    void operator()(const char* key, const int64_t& v) { out_[key] = v; }
    void operator()(const char* key, const bool& v) { out_[key] = v; }
    void operator()(const char* key, const std::string& v) { out_[key] = v; }
    void operator()(const char* key, const std::optional<std::string>& v) {
        // An empty optional is written out as null and not left out, because the reader treats an
        // absent key as "keep the default" and null as "no value".
        out_[key] = v ? Json(*v) : Json(nullptr);
    }
    void operator()(const char* key, const engine::DateTimeOffset& v) {
        out_[key] = IsoDate::Format(v);
    }
    void operator()(const char* key, const std::vector<int32_t>& v) { out_[key] = v; }
    // Recurses through List and Row, so nesting can go as deep as the record types do.
    template <class C>
    void operator()(const char* key, const std::vector<std::shared_ptr<C>>& v) {
        out_[key] = List(v);
    }

  private:
    Json& out_;
};

// Visitor that fills a record's fields from one JSON object. The path travels along only for error
// messages: row 0 of InnovationHouse has the path "InnovationHouse[0]", and a bad second entry in
// its FeatureIds is reported at "InnovationHouse[0].FeatureIds[1]". Keys that no field asks for
// are ignored.
class Reader {
  public:
    Reader(const Json& in, std::string path) : in_(in), path_(std::move(path)) {}

    template <class T>
    static std::vector<std::shared_ptr<T>> List(const Json& in, const std::string& path) {
        if (!in.is_array()) throw Fault(path, "is not a list");
        std::vector<std::shared_ptr<T>> rows;
        rows.reserve(in.size());
        for (size_t i = 0; i < in.size(); ++i) {
            const std::string at = path + "[" + std::to_string(i) + "]";
            if (!in[i].is_object()) throw Fault(at, "is not an object");
            // Starts from the record's defaults, which remain for keys the object lacks.
            auto row = std::make_shared<T>();
            Reader reader(in[i], at);
            Fields(reader, *row);
            rows.push_back(std::move(row));
        }
        return rows;
    }

    // The overloads take non-const references, which bind only to the exact type. A field of an
    // unsupported type therefore fails to compile and is never converted through a temporary.
    void operator()(const char* key, int32_t& v) {
        if (const Json* j = Get(key))
            v = static_cast<int32_t>(Integer(*j, key, INT32_MIN, INT32_MAX));
    }
    void operator()(const char* key, int64_t& v) {
        if (const Json* j = Get(key)) v = Integer(*j, key, INT64_MIN, INT64_MAX);
    }
    void operator()(const char* key, bool& v) {
        if (const Json* j = Get(key)) {
            if (!j->is_boolean()) throw Fault(At(key), "is not true or false");
            v = j->get<bool>();
        }
    }
    void operator()(const char* key, std::string& v) {
        if (const Json* j = Get(key)) {
            if (!j->is_string()) throw Fault(At(key), "is not a text");
            v = j->get<std::string>();
        }
    }
    void operator()(const char* key, std::optional<std::string>& v) {
        if (const Json* j = Get(key)) {
            // Null clears the field even when the record's default is a text; for a plain string
            // field, null is refused as not a text.
            if (j->is_null()) {
                v.reset();
                return;
            }
            if (!j->is_string()) throw Fault(At(key), "is not a text");
            v = j->get<std::string>();
        }
    }
    void operator()(const char* key, engine::DateTimeOffset& v) {
        if (const Json* j = Get(key)) {
            if (!j->is_string()) throw Fault(At(key), "is not a date text");
            try {
                v = IsoDate::Parse(j->get<std::string>());
            } catch (const std::invalid_argument& e) {
                throw Fault(At(key), e.what());
            }
        }
    }
    void operator()(const char* key, std::vector<int32_t>& v) {
        if (const Json* j = Get(key)) {
            if (!j->is_array()) throw Fault(At(key), "is not a list");
            // The JSON list replaces any default entries; it is not appended to them.
            v.clear();
            for (size_t i = 0; i < j->size(); ++i) {
                const std::string item = std::string(key) + "[" + std::to_string(i) + "]";
                v.push_back(static_cast<int32_t>(Integer((*j)[i], item, INT32_MIN, INT32_MAX)));
            }
        }
    }
    template <class C>
    void operator()(const char* key, std::vector<std::shared_ptr<C>>& v) {
        // The field is assigned only after the whole nested list has been read, so a fault inside
        // it leaves the field as it was.
        if (const Json* j = Get(key)) v = List<C>(*j, At(key));
    }

    // Builds the error without throwing it, so the throw stays visible at each call. Static
    // because List and BackupJson::Read report faults when there is no Reader yet.
    static BackupError Fault(const std::string& path, const std::string& what) {
        return BackupError("Backup " + path + " " + what);
    }

  private:
    // Null when the key is absent: the field keeps the record's default.
    const Json* Get(const char* key) const {
        auto it = in_.find(key);
        return it == in_.end() ? nullptr : &*it;
    }
    std::string At(const std::string& key) const { return path_ + "." + key; }
    // Reads a whole number between low and high, both inclusive. Callers pass a negative low and a
    // positive high, which the unsigned branch relies on: a value there can only be too large.
    int64_t Integer(const Json& j, const std::string& key, int64_t low, int64_t high) const {
        if (j.is_number_unsigned()) {
            // Compared as unsigned before the cast; otherwise 18446744073709551615 would turn into
            // -1 and pass. The parser stores non-negative integers as unsigned, so ordinary values
            // take this branch and negative ones the signed check below.
            if (j.get<uint64_t>() > static_cast<uint64_t>(high))
                throw Fault(At(key), "is out of range");
            return static_cast<int64_t>(j.get<uint64_t>());
        }
        // The parser keeps 2.0 and 1e3 as floating point, and also integers too big for 64 bits,
        // so these are refused here even when their value is whole.
        if (!j.is_number_integer()) throw Fault(At(key), "is not a whole number");
        const int64_t value = j.get<int64_t>();
        if (value < low || value > high) throw Fault(At(key), "is out of range");
        return value;
    }

    const Json& in_;
    std::string path_;
};

}  // namespace

// Produces compact JSON on a single line, with non-ASCII characters left unescaped.
std::string BackupJson::Write(const DataBackup& backup) {
    Json out = Json::object();
    // The cast only makes ForEachList callable on a const backup; the lambda takes the rows by
    // const reference and changes nothing.
    const_cast<DataBackup&>(backup).ForEachList(
        [&](const char* key, const auto& rows) { out[key] = Writer::List(rows); });
    // The key is left out when the list is not set, while a set but empty list is written as [].
    // Read keeps that difference.
    if (backup.InnovationHouse) out[kInnovationHouse] = Writer::List(*backup.InnovationHouse);
    // A text that is not valid UTF-8 is written with replacement characters, never refused.
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Either returns a complete backup or throws; the caller never sees a half-filled one.
DataBackup BackupJson::Read(const std::string& json) {
    Json in;
    try {
        in = Json::parse(json);
    } catch (const Json::exception& e) {
        // Syntax errors and numbers out of range alike.
        throw BackupError(std::string("Backup is not JSON: ") + e.what());
    }
    if (!in.is_object()) throw BackupError("Backup is not a JSON object");
    DataBackup backup;
    // Lists are read in ForEachList order and the first fault ends the reading, so a text with
    // several faults reports just one. The row type is taken from the vector of shared pointers
    // that is being filled.
    backup.ForEachList([&](const char* key, auto& rows) {
        using Row = typename std::decay_t<decltype(rows)>::value_type::element_type;
        auto it = in.find(key);
        // Missing and null each get their own message, ahead of the general "is not a list". An
        // empty list is valid and gives no rows.
        if (it == in.end()) throw Reader::Fault(key, "is missing");
        if (it->is_null()) throw Reader::Fault(key, "is null");
        rows = Reader::List<Row>(*it, key);
    });
    // Absence is accepted here and leaves the member unset, but a key that is present must hold a
    // list.
    if (auto it = in.find(kInnovationHouse); it != in.end()) {
        if (it->is_null()) throw Reader::Fault(kInnovationHouse, "is null");
        backup.InnovationHouse = Reader::List<InnovationHouse>(*it, kInnovationHouse);
    }
    return backup;
}

}  // namespace ramparion::DiskData
