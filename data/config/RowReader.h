/*
 * Turns the JSON text of a table into typed rows, reporting bad text, bad cells and failing hooks
 * as a TableReadError with the table and, where known, the row and field. ReadRows has ParseArray
 * check the whole text, then calls ReadRow for each element in order. ReadRow finds the field for
 * each key, lets that field store the cell, and runs the hook last. Nothing is kept between calls,
 * and the first failure ends the read without returning the rows already made.
 */
#pragma once
// Reads table texts into rows: keys matched to fields ignoring case, unknown keys kept in
// _additionalData where a row declares it, then the row's OnDeserialized hook.
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/BaseTableRow.h"
#include "data/config/EnumNames.h"
#include "data/config/RowField.h"
#include "data/config/RowFieldError.h"
#include "data/config/TableReadError.h"

namespace ramparion {

// Tested at compile time in ReadRow, so a row type without the member still compiles and its
// unknown keys are dropped.
template <typename Row>
concept HasAdditionalData = requires(Row row) {
    row._additionalData[std::string()];
};

template <typename Row>
concept HasOnDeserialized = requires(Row row) {
    row.OnDeserialized();
};

template <typename Row>
concept ReadableRow = requires {
    { Row::Fields() } -> std::convertible_to<const std::vector<RowField<Row>>&>;
};

class RowReader {
  public:
    // The whole text as an array of row objects; throws TableReadError.
    static TableJson ParseArray(std::string_view table, const std::string& jsonData) {
        TableJson parsed;
        try {
            parsed = TableJson::parse(jsonData);
        } catch (const TableJson::exception& e) {
            // Syntax errors and numbers out of range alike.
            throw TableReadError(std::string(table), TableReadError::NoRow, "",
                                 std::string("not valid JSON: ") + e.what());
        }
        if (!parsed.is_array())
            throw TableReadError(std::string(table), TableReadError::NoRow, "",
                                 "expected a JSON array of row objects");
        // Every element is checked before any row is read: [{}, 5] fails here with row index 1,
        // although its first row is fine.
        for (size_t i = 0; i < parsed.size(); ++i)
            if (!parsed[i].is_object())
                throw TableReadError(std::string(table), static_cast<int>(i), "",
                                     "expected a row object");
        return parsed;
    }

    template <ReadableRow Row>
    static Row ReadRow(std::string_view table, int rowIndex, const TableJson& object) {
        // Value-initialised, so a field whose key is absent from the object keeps its default
        // instead of an indeterminate value.
        Row row{};
        const auto& fields = Row::Fields();
        for (const auto& [key, cell] : object.items()) {
            // Keys that differ only in case can reach the same field; both are then read into it,
            // in the order items() yields them.
            const RowField<Row>* field = FindField(fields, key);
            if (field == nullptr) {
                if constexpr (HasAdditionalData<Row>) row._additionalData[key] = cell;
                continue;
            }
            try {
                field->read(row, cell);
            } catch (const TableReadError&) {
                // TableReadError is itself a std::exception, so without this handler the next one
                // would wrap it and replace the row and field it already names.
                throw;
            } catch (const std::exception& e) {
                throw TableReadError(std::string(table), rowIndex, std::string(key), e.what());
            }
        }
        // The hook waits until the loop has ended, because a value it derives may depend on fields
        // whose keys come late in the object.
        if constexpr (HasOnDeserialized<Row>) {
            try {
                row.OnDeserialized();
            } catch (const RowFieldError& e) {
                throw TableReadError(std::string(table), rowIndex, e.Field(), e.what());
            } catch (const std::exception& e) {
                throw TableReadError(std::string(table), rowIndex, "", e.what());
            }
        }
        return row;
    }

    template <ReadableRow Row>
    static std::vector<Row> ReadRows(std::string_view table, const std::string& jsonData) {
        TableJson array = ParseArray(table, jsonData);
        std::vector<Row> rows;
        rows.reserve(array.size());
        for (size_t i = 0; i < array.size(); ++i)
            rows.push_back(ReadRow<Row>(table, static_cast<int>(i), array[i]));
        return rows;
    }

  private:
    // The exact spelling wins over a match that differs only in case.
    template <typename Row>
    static const RowField<Row>* FindField(const std::vector<RowField<Row>>& fields,
                                          std::string_view key) {
        // Two passes are needed: a single one testing both ways would let a field "Id" declared
        // first take the key "ID" from a later field spelled exactly so.
        for (const auto& field : fields)
            if (field.key == key) return &field;
        for (const auto& field : fields)
            if (detail::EqualsIgnoreCase(field.key, key)) return &field;
        return nullptr;
    }
};

}  // namespace ramparion
