#pragma once
// Raised when a level formula does not parse or cannot be evaluated.
#include <stdexcept>
#include <string>

namespace ramparion {

class FormulaError : public std::runtime_error {
  public:
    FormulaError(const std::string& message, std::string formula)
        : std::runtime_error(message), formula_(std::move(formula)) {}
    const std::string& formula() const { return formula_; }

  private:
    std::string formula_;
};

}  // namespace ramparion
