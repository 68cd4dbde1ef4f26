// A data-access object's life in the game: open, change one row in a write transaction, dispose,
// on an existing save. The cold case closes the thread's session each time, for comparison.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "data/storage/BaseDAO.h"
#include "data/storage/DbHelper.h"
#include "data/storage/records/Castle.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"

namespace {

using ramparion::BaseDAO;
using ramparion::Database;
using ramparion::DiskData::Castle;

class CastleBenchDAO : public BaseDAO<Castle> {
  public:
    // The row is fetched first and changed inside the callback that Update runs. The fetched
    // pointer is used unchecked, so a Castle must already be on disk; SaveFolder adds one before
    // the timed loop starts.
    void UpdateLevel(int32_t level) {
        auto castle = GetSingleOrDefault();
        Update([&] { castle->Level = level; });
    }
    void AddCastle() {
        Update([&] { DbInstance.Add(std::make_shared<Castle>()); });
    }
};

class SaveFolder {
  public:
    // The folder has to exist and be set as the data directory before the first DAO is built, or
    // the row would go elsewhere. The random number in the name keeps separate runs apart.
    SaveFolder() {
        std::random_device random;
        dir_ = std::filesystem::temp_directory_path() /
               ("ramparion-bench-" + std::to_string(random()));
        std::filesystem::create_directories(dir_);
        engine::SetEditorOrTest(true);
        engine::SetDataDir(dir_);
        CastleBenchDAO dao;
        dao.AddCastle();
        dao.Dispose();
    }
    // Sessions are closed while the folder still exists, then it is deleted. The error_code
    // overload reports a failed delete without throwing, which matters inside a destructor.
    ~SaveFolder() {
        Database::CloseIdleSessions();
        engine::SetDataDir({});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

  private:
    std::filesystem::path dir_;
};

void BM_DaoOpenUpdateDispose(benchmark::State& state) {
    SaveFolder folder;
    int32_t level = 0;
    for (auto _ : state) {
        CastleBenchDAO dao;
        // A new number each pass (1, 2, 3 and so on), so the level written always differs from the
        // one stored.
        dao.UpdateLevel(++level);
        dao.Dispose();
    }
}
BENCHMARK(BM_DaoOpenUpdateDispose)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_DaoOpenUpdateDisposeCold(benchmark::State& state) {
    SaveFolder folder;
    int32_t level = 0;
    for (auto _ : state) {
        CastleBenchDAO dao;
        dao.UpdateLevel(++level);
        dao.Dispose();
        // Inside the timed loop on purpose: the close is part of the measured cost.
        Database::CloseIdleSessions();
    }
}
BENCHMARK(BM_DaoOpenUpdateDisposeCold)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
