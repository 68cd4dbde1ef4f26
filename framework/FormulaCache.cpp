/*
 * Turns formula text into muParser byte code once and evaluates it again with new values. Find
 * returns the stored entry or builds it, and Evaluate copies the parameters into that entry's
 * slots before running the parser. Calls with the same text share those slots, so each call
 * refills them before evaluating.
 */
#include "framework/FormulaCache.h"

#include <muParser.h>

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/FormulaError.h"

namespace ramparion {

struct FormulaCache::Entry {
    mu::Parser parser;
    // Names in the formula with the slot the parser reads them from; a vector keeps the slot
    // addresses stable because it is never resized after parsing.
    std::vector<std::pair<std::string, double>> variables;
};

FormulaCache::FormulaCache() = default;
FormulaCache::~FormulaCache() = default;

FormulaCache& FormulaCache::ForThisThread() {
    thread_local FormulaCache cache;
    return cache;
}

void FormulaCache::Clear() {
    entries_.clear();
}

FormulaCache::Entry& FormulaCache::Find(const std::string& formula) {
    if (auto it = entries_.find(formula); it != entries_.end()) return *it->second;

    std::string expression = formula;
    // "1,5" becomes "1.5", so a comma cannot separate function arguments. The entry is still
    // stored under the unchanged text.
    std::replace(expression.begin(), expression.end(), ',', '.');
    auto entry = std::make_unique<Entry>();
    try {
        entry->parser.SetExpr(expression);
        const auto used = entry->parser.GetUsedVar();
        entry->variables.reserve(used.size());
        for (const auto& [name, unused] : used)
            entry->variables.emplace_back(name, std::numeric_limits<double>::quiet_NaN());
        for (auto& [name, slot] : entry->variables) entry->parser.DefineVar(name, &slot);
        // Evaluating once turns the text into byte code, so later calls never parse.
        entry->parser.Eval();
    } catch (const mu::Parser::exception_type& e) {
        // Nothing is stored on failure, so a bad text is parsed again and throws again on the next
        // call.
        throw FormulaError("Cannot parse formula \"" + formula + "\": " + e.GetMsg(), formula);
    }
    ++parseCount_;
    // Taken before the move; the entry keeps its heap address, so this reference and the parser's
    // slot addresses stay valid when the map grows.
    Entry& result = *entry;
    entries_.emplace(formula, std::move(entry));
    return result;
}

double FormulaCache::Evaluate(const std::string& formula,
                              const std::map<std::string, double>& parameters) {
    Entry& entry = Find(formula);
    for (auto& [name, slot] : entry.variables) {
        auto it = parameters.find(name);
        if (it == parameters.end())
            throw FormulaError(
                "Formula \"" + formula + "\" uses \"" + name + "\", which has no value", formula);
        slot = it->second;
    }
    try {
        return entry.parser.Eval();
    } catch (const mu::Parser::exception_type& e) {
        throw FormulaError("Cannot evaluate formula \"" + formula + "\": " + e.GetMsg(), formula);
    }
}

}  // namespace ramparion
