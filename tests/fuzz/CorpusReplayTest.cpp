// Every kept input of every fuzz target (its corpus and the crash inputs found) runs through the
// same entry as in the fuzz program, under this build's sanitizers, so a mended fault stays mended.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/Paths.h"
#include "fuzz/FuzzEntries.h"

namespace ramparion::fuzz {

void PrintTo(const Target& target, std::ostream* os) {
    *os << target.name;
}

namespace {

namespace fs = std::filesystem;

fs::path CorpusDir() {
    if (const char* dir = std::getenv("RAMPARION_FUZZ_CORPUS"); dir != nullptr && *dir != '\0')
        return dir;
    return engine::AssetsDir().parent_path() / "fuzz" / "corpus";
}

class CorpusReplayTest : public ::testing::TestWithParam<Target> {};

TEST_P(CorpusReplayTest, EveryKeptInputRunsThroughItsEntry) {
    const Target& target = GetParam();
    const fs::path dir = CorpusDir() / target.name;
    ASSERT_TRUE(fs::is_directory(dir)) << dir;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    EXPECT_FALSE(files.empty()) << "no inputs kept in " << dir;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::ifstream in(file, std::ios::binary);
        const std::string input(std::istreambuf_iterator<char>(in), {});
        EXPECT_NO_THROW(target.run(input));
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplayTest, ::testing::ValuesIn(Targets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ramparion::fuzz
