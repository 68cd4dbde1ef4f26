/*
 * Rewrites the validator's problem list with what was learnt while the tables were loaded.
 * SetRowLines and MarkFaulty fill the two stores first, and Apply then uses both, matching a
 * problem to its row by the table name and the number in its "row N" text. Problems without such a
 * text pass through unchanged.
 */
#include "data/config/validation/TableFileNotes.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "data/config/TableFileError.h"

namespace ramparion {

namespace {

// The 0-based index of a problem's "row N ..." text, and where its number ends.
std::optional<std::pair<size_t, size_t>> RowIndexOf(std::string_view row) {
    constexpr std::string_view prefix = "row ";
    if (!row.starts_with(prefix)) return std::nullopt;
    size_t number = 0;
    const char* begin = row.data() + prefix.size();
    auto [end, ec] = std::from_chars(begin, row.data() + row.size(), number);
    // "row 12 (Id 5)" gives index 11 and offset 6, where " (Id 5)" begins. Row 0 is refused
    // because subtracting 1 would wrap around.
    if (ec != std::errc() || number == 0) return std::nullopt;
    return std::pair{number - 1, static_cast<size_t>(end - row.data())};
}

}  // namespace

void TableFileNotes::Clear() {
    lines_.clear();
    faulty_.clear();
}

void TableFileNotes::SetRowLines(const std::string& table, std::vector<int> lines) {
    lines_[table] = std::move(lines);
}

void TableFileNotes::MarkFaulty(const std::string& table, size_t rowIndex) {
    faulty_.insert({table, rowIndex});
}

void TableFileNotes::Apply(std::vector<DataProblem>& problems, size_t firstContentProblem) const {
    // Filters in place: `kept` is the next free slot and never runs ahead of `i`, so the surviving
    // problems keep their order.
    size_t kept = 0;
    for (size_t i = 0; i < problems.size(); ++i) {
        DataProblem& p = problems[i];
        const auto index = RowIndexOf(p.row);
        if (i >= firstContentProblem && index && faulty_.contains({p.table, index->first}))
            continue;
        if (index) {
            auto lines = lines_.find(p.table);
            if (lines != lines_.end() && index->first < lines->second.size())
                p.row = TableFileError::Where(static_cast<int>(index->first),
                                              lines->second[index->first]) +
                        p.row.substr(index->second);
        }
        if (kept != i) problems[kept] = std::move(p);
        ++kept;
    }
    problems.resize(kept);
}

}  // namespace ramparion
