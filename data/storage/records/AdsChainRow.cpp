/*
 * Maps one chain row to its table, with the reward flattened into resource id, amount and factor
 * columns. The key is the generated id; Row is plain data and does not identify the record.
 */
#include "data/storage/records/AdsChainRow.h"

namespace ramparion::DiskData {

const TableDescriptor<AdsChainRow>& AdsChainRow::Descriptor() {
    static const TableDescriptor<AdsChainRow> descriptor(
        "ads_chain_row", "AdsChainRow", "_id",
        {Column("Id", "_id", &AdsChainRow::Id), Column("Row", "row", &AdsChainRow::Row),
         Column("IsClaimed", "is_claimed", &AdsChainRow::IsClaimed),
         Column("MultiFactor", "multi_factor", &AdsChainRow::MultiFactor),
         Column("ResourceId", "resource_id", &AdsChainRow::ResourceId),
         Column("ResourceAmount", "resource_amount", &AdsChainRow::ResourceAmount)});
    return descriptor;
}

}  // namespace ramparion::DiskData
