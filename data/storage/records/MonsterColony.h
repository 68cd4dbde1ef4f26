/*
 * Keeps a colony's number beside its spawn units and describes both for storage through one static
 * descriptor.
 */
#pragma once
// The cached spawn list of one colony.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/storage/DbObject.h"
#include "data/storage/TableDescriptor.h"
#include "data/storage/records/MonsterColonySpawnUnit.h"

namespace ramparion::DiskData {

class MonsterColony : public DbObject {
  public:
    int32_t Colony = 0;
    // Shared ownership: a unit outlives this list while another holder still keeps it.
    std::vector<std::shared_ptr<MonsterColonySpawnUnit>> SpawnUnits;

    static const TableDescriptor<MonsterColony>& Descriptor();
};

}  // namespace ramparion::DiskData
