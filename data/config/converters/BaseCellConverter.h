#pragma once
// Shared part of the table-cell converters: they read text cells only and never write.
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/config/BaseTableRow.h"
#include "data/config/EnumNames.h"

namespace ramparion {

class BaseCellConverter {
  public:
    static constexpr std::string_view InvalidValue = "value is not valid";

    template <typename T>
    static constexpr bool CanConvert() {
        return std::is_same_v<T, std::string>;
    }

    [[noreturn]] static void WriteJson(TableJson& /*writer*/, const TableJson& /*value*/) {
        throw std::logic_error("The method or operation is not implemented.");
    }

  protected:
    // The cell's text, or "value is not valid" when the cell holds no text.
    static const std::string& TextOf(const TableJson& cell) {
        if (!cell.is_string()) throw std::invalid_argument(std::string(InvalidValue));
        return cell.get_ref<const std::string&>();
    }

    static std::string WithoutSpaces(std::string_view text) {
        std::string out;
        out.reserve(text.size());
        for (char c : text)
            if (c != ' ') out += c;
        return out;
    }

    // Case-sensitive member name to its number.
    template <NamedEnum E>
    static int32_t IdByName(std::string_view name) {
        if (auto found = FindByName<E>(name)) return static_cast<int32_t>(*found);
        throw std::invalid_argument(std::string(InvalidValue));
    }
};

}  // namespace ramparion
