/*
 * Ties the field names of an ads chain row to its members for reading.
 */
#include "data/config/tables/AdsChainRowSO.h"

#include "data/config/converters/ResourceIdConverter.h"

namespace ramparion {

// The list is built on the first call and shared afterwards, so the returned reference stays
// valid. "Resource" fills ResourceId, going through ResourceIdConverter because the member holds a
// numeric id.
const std::vector<RowField<AdsChainRowSORow>>& AdsChainRowSORow::Fields() {
    static const std::vector<RowField<AdsChainRowSORow>> fields = {
        Field("Row", &AdsChainRowSORow::Row),
        Field("Resource", &AdsChainRowSORow::ResourceId, &ResourceIdConverter::ReadJson),
        Field("Amount", &AdsChainRowSORow::Amount),
        Field("MultiFactor", &AdsChainRowSORow::MultiFactor),
        Field("Amount2", &AdsChainRowSORow::Amount2),
        Field("MultiFactor2", &AdsChainRowSORow::MultiFactor2),
        Field("MaxLevel2", &AdsChainRowSORow::MaxLevel2),
        Field("Amount3", &AdsChainRowSORow::Amount3),
        Field("MultiFactor3", &AdsChainRowSORow::MultiFactor3),
        Field("MaxLevel3", &AdsChainRowSORow::MaxLevel3),
    };
    return fields;
}

}  // namespace ramparion
