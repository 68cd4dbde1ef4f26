#pragma once
// Parsed level formulas kept per text, so a table formula is parsed once and then only evaluated.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace ramparion {

// One cache per thread: a parsed formula binds its variables by address, so it cannot be shared
// between threads without a lock on every evaluation.
class FormulaCache {
  public:
    FormulaCache();
    ~FormulaCache();
    FormulaCache(const FormulaCache&) = delete;
    FormulaCache& operator=(const FormulaCache&) = delete;

    static FormulaCache& ForThisThread();

    // "," is read as ".". Throws FormulaError for a text that does not parse and for a name the
    // formula uses that `parameters` does not give; names the formula does not use are ignored.
    double Evaluate(const std::string& formula, const std::map<std::string, double>& parameters);

    size_t Size() const { return entries_.size(); }
    // How many texts were parsed so far; lets tests see that a cached formula is not parsed again.
    size_t ParseCount() const { return parseCount_; }
    void Clear();

  private:
    struct Entry;
    Entry& Find(const std::string& formula);

    std::unordered_map<std::string, std::unique_ptr<Entry>> entries_;
    size_t parseCount_ = 0;
};

}  // namespace ramparion
