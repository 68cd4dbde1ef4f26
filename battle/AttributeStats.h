#pragma once
// One table of the fifteen combat attributes of a unit: its base values or one of its bonus tables.
#include <cstdint>

namespace ramparion {

struct AttributeStats {
    float ATK = 0;
    float ATKSpeed = 0;
    float CritRate = 0;
    float CritDMG = 0;
    float HP = 0;
    float DEF = 0;
    float ResistBerum = 0;
    float ResistCendis = 0;
    float ResistOcus = 0;
    float ResistThera = 0;
    float MoveSpeed = 0;
    float ATKRange = 0;
    float BossDMG = 0;
    float DeCritRate = 0;
    float DeCritDMG = 0;

    AttributeStats() = default;
    template <class Record>
    explicit AttributeStats(const Record& record) {
        Set(record);
    }

    // A monster record (it has resistances) fills twelve values, a character record nine; the
    // values a record lacks keep what they held, so a level-up refill leaves them alone.
    template <class Record>
    void Set(const Record& record) {
        ATK = static_cast<float>(record.ATK);
        ATKSpeed = static_cast<float>(record.ATKSpeed);
        CritRate = static_cast<float>(record.CritRate);
        CritDMG = static_cast<float>(record.CritDMG);
        HP = static_cast<float>(record.HP);
        DEF = static_cast<float>(record.DEF);
        MoveSpeed = static_cast<float>(record.MoveSpeed);
        ATKRange = static_cast<float>(record.ATKRange);
        if constexpr (requires { record.ResistBerum; }) {
            ResistBerum = static_cast<float>(record.ResistBerum);
            ResistCendis = static_cast<float>(record.ResistCendis);
            ResistOcus = static_cast<float>(record.ResistOcus);
            ResistThera = static_cast<float>(record.ResistThera);
        } else {
            BossDMG = static_cast<float>(record.BossDMG);
        }
    }

    void Clear() { *this = AttributeStats(); }

    bool operator==(const AttributeStats&) const = default;
};

}  // namespace ramparion
