/*
 * Maps the per-mode counts to a table keyed by the game mode's name, with the level counters as
 * linked records.
 */
#include "data/storage/records/Appmetrica.h"

namespace ramparion::DiskData {

const TableDescriptor<Appmetrica>& Appmetrica::Descriptor() {
    static const TableDescriptor<Appmetrica> descriptor(
        "appmetrica", "Appmetrica", "game_mode",
        {Column("GameMode", "game_mode", &Appmetrica::GameMode)},
        {Link("Levels", "levels", &Appmetrica::Levels)});
    return descriptor;
}

}  // namespace ramparion::DiskData
