#pragma once
// Query results in a form that may cross threads: the record type and the stored positions of its
// rows. Resolved against an instance on the receiving thread.
#include <cstdint>
#include <vector>

namespace ramparion {

class RecordSchema;

struct ThreadSafeReference {
    const RecordSchema* schema = nullptr;
    std::vector<int64_t> positions;
};

}  // namespace ramparion
