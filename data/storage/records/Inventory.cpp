/*
 * Maps held amounts to a table keyed by resource id, so a resource has one record holding its
 * whole amount.
 */
#include "data/storage/records/Inventory.h"

namespace ramparion::DiskData {

const TableDescriptor<Inventory>& Inventory::Descriptor() {
    static const TableDescriptor<Inventory> descriptor(
        "inventory", "Inventory", "resource_id",
        {Column("ResourceId", "resource_id", &Inventory::ResourceId),
         Column("Amount", "amount", &Inventory::Amount)});
    return descriptor;
}

}  // namespace ramparion::DiskData
