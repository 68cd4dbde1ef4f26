/*
 * Changes the single stored ads chain inside Update calls; Reset hands the work to the new-game
 * creator.
 */
#include "data/storage/dao/AdsChainDAO.h"

#include "data/storage/dao/DaoRows.h"
#include "data/storage/newgame/NewGameCreators.h"

namespace ramparion::DiskData {

void AdsChainDAO::ClaimRow(int32_t row) {
    Update([&] {
        auto chain = DaoRows::Only<AdsChain>(DbInstance);
        for (const auto& entry : chain->Rows) {
            if (entry->Row == row) {
                entry->IsClaimed = true;
                // Leaves the lambda only, so the throw below is reached just when no entry
                // matched. Claiming a claimed row again leaves it claimed.
                return;
            }
        }
        throw RowNotFoundError("The ads chain has no row " + std::to_string(row));
    });
}

void AdsChainDAO::SetTimeStartCountdown(const engine::DateTimeOffset& timeOffset) {
    Update([&] { DaoRows::Only<AdsChain>(DbInstance)->TimeStartCountdownUtc = timeOffset; });
}

void AdsChainDAO::Reset() {
    Update([&] { NewGameCreators::CreateNInsertNew_AdsChain(DbInstance); });
}

}  // namespace ramparion::DiskData
