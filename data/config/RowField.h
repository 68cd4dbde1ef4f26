#pragma once
// One field of a table row bound to its JSON key, with the way its cell is read.
#include <functional>
#include <string_view>

#include "data/config/BaseTableRow.h"
#include "data/config/CellReader.h"

namespace ramparion {

template <typename Row>
struct RowField {
    std::string_view key;
    std::function<void(Row&, const TableJson&)> read;
};

// A field read by the cell reader of its type.
template <typename Row, typename Value>
RowField<Row> Field(std::string_view key, Value Row::*member) {
    return {key,
            [member](Row& row, const TableJson& cell) { CellReader::Read(cell, row.*member); }};
}

// A field read through a cell converter.
template <typename Row, typename Value, typename Converted>
RowField<Row> Field(std::string_view key, Value Row::*member,
                    Converted (*convert)(const TableJson&)) {
    return {key,
            [member, convert](Row& row, const TableJson& cell) { row.*member = convert(cell); }};
}

}  // namespace ramparion
