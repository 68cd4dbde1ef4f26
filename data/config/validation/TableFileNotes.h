#pragma once
// What the validator learnt of the table files while loading them: where each row starts, and
// which rows held cells it could not read. Problems then name the file line, and a bad cell
// stays one problem instead of setting off the content rules of its row.
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/config/validation/DataProblem.h"

namespace ramparion {

class TableFileNotes {
  public:
    void Clear();
    void SetRowLines(const std::string& table, std::vector<int> lines);
    void MarkFaulty(const std::string& table, size_t rowIndex);

    // Drops the problems from index `firstContentProblem` on that sit on a faulty row, then
    // puts the file line before every "row N" of a table read from a file.
    void Apply(std::vector<DataProblem>& problems, size_t firstContentProblem) const;

  private:
    std::map<std::string, std::vector<int>, std::less<>> lines_;
    std::set<std::pair<std::string, size_t>> faulty_;
};

}  // namespace ramparion
