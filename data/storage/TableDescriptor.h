/*
 * Connects the untyped DbObject interface of RecordSchema to the fields of a concrete record type
 * T. Each column holds a member pointer in a variant, and visiting it picks the code for that
 * field type at compile time, while links go through a small virtual accessor that hides the
 * target type. The base class receives plain column and link infos derived from the same lists, so
 * an index means the same column or link in both. Binding and reading walk the columns in that
 * order and must use as many SQL slots per column as the base class declared.
 */
#pragma once
// The descriptor of one record type T: its columns and link lists as member pointers, from which
// the schema's SQL and every object operation (copy, compare, bind, read) are made.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "data/storage/DateCodec.h"
#include "data/storage/DbError.h"
#include "data/storage/DbStatement.h"
#include "data/storage/RecordSchema.h"

namespace ramparion {

// One column of T. The variant lists the field types that can be stored; a member of another type
// does not compile. A new alternative needs a branch in KindOf, and one in BindColumns and
// ReadColumns unless the integer fallback there suits it.
template <class T>
struct ColumnDef {
    using Member = std::variant<int32_t T::*, int64_t T::*, float T::*, bool T::*, std::string T::*,
                                std::optional<std::string> T::*, engine::DateTimeOffset T::*,
                                std::vector<int32_t> T::*>;
    std::string property;
    std::string column;
    Member member;
};

// Access to one link list of T without naming the type of its targets, so that lists of different
// record types fit in one vector of LinkDef<T>.
template <class T>
class LinkAccess {
  public:
    virtual ~LinkAccess() = default;
    virtual const RecordSchema* Target() const = 0;
    virtual std::vector<std::shared_ptr<DbObject>> Get(const T& object) const = 0;
    virtual void Set(T& object, std::vector<std::shared_ptr<DbObject>> targets) const = 0;
    virtual bool Same(const T& a, const T& b) const = 0;
    virtual bool Erase(T& object, const DbObject* target) const = 0;
};

template <class T, class U>
class LinkMember : public LinkAccess<T> {
  public:
    explicit LinkMember(std::vector<std::shared_ptr<U>> T::*member) : member_(member) {}
    // Runs while T's descriptor is still being constructed, because LinkInfos calls it for the
    // base class arguments. The pointer is kept in LinkInfo, so the target's descriptor must
    // outlive this one.
    const RecordSchema* Target() const override { return &U::Descriptor(); }
    std::vector<std::shared_ptr<DbObject>> Get(const T& object) const override {
        const auto& list = object.*member_;
        return {list.begin(), list.end()};
    }
    // Replaces the whole list and keeps the given order. The cast to U is unchecked, so the caller
    // must pass objects of the link's target type.
    void Set(T& object, std::vector<std::shared_ptr<DbObject>> targets) const override {
        auto& list = object.*member_;
        list.clear();
        list.reserve(targets.size());
        for (auto& t : targets) list.push_back(std::static_pointer_cast<U>(t));
    }
    // Compares the pointers in order, not the records behind them: two lists holding equal but
    // separate objects differ, and so do the same objects in another order.
    bool Same(const T& a, const T& b) const override { return a.*member_ == b.*member_; }
    bool Erase(T& object, const DbObject* target) const override {
        auto& list = object.*member_;
        auto before = list.size();
        // Removes each occurrence of the target, not just the first: erasing A from A, B, A leaves
        // B. A null target matches each entry and empties the list.
        std::erase_if(list,
                      [&](const std::shared_ptr<U>& p) { return !target || p.get() == target; });
        return list.size() != before;
    }

  private:
    std::vector<std::shared_ptr<U>> T::*member_;
};

template <class T>
struct LinkDef {
    std::string property;
    std::string column;
    // Shared, so copying a LinkDef is cheap and the copies use the same accessor, which holds
    // nothing but the member pointer.
    std::shared_ptr<LinkAccess<T>> access;
};

// Deduces the field type from the member pointer, so a table definition names only the member and
// the matching variant alternative is chosen.
template <class T, class M>
ColumnDef<T> Column(std::string property, std::string column, M T::*member) {
    return ColumnDef<T>{std::move(property), std::move(column), member};
}

template <class T, class U>
LinkDef<T> Link(std::string property, std::string column,
                std::vector<std::shared_ptr<U>> T::*member) {
    return LinkDef<T>{std::move(property), std::move(column),
                      std::make_shared<LinkMember<T, U>>(member)};
}

// Objects passed in must really be of type T, since the casts are not checked at run time.
template <class T>
class TableDescriptor : public RecordSchema {
  public:
    // The base class is initialised first, so Infos and LinkInfos read the lists before they are
    // moved into the members below. Moving them any earlier would give the schema no columns.
    TableDescriptor(std::string table, std::string className, std::string keyColumn,
                    std::vector<ColumnDef<T>> columns, std::vector<LinkDef<T>> links = {})
        : RecordSchema(std::move(table), std::move(className), Infos(columns), LinkInfos(links),
                       std::move(keyColumn)),
          columns_(std::move(columns)),
          links_(std::move(links)) {}

    std::shared_ptr<DbObject> New() const override { return std::make_shared<T>(); }
    // Uses T's copy constructor. A link list is a vector of shared pointers, so copying one shares
    // the target objects instead of duplicating them.
    std::unique_ptr<DbObject> Copy(const DbObject& from) const override {
        return std::make_unique<T>(Cast(from));
    }
    void Assign(DbObject& to, const DbObject& from) const override { Cast(to) = Cast(from); }

    // Leaves link lists out; those are compared one at a time by SameLinks. Stops at the first
    // differing column.
    bool SameScalars(const DbObject& a, const DbObject& b) const override {
        const T& x = Cast(a);
        const T& y = Cast(b);
        for (const auto& c : columns_) {
            bool same = std::visit([&](auto m) { return Equal(x.*m, y.*m); }, c.member);
            if (!same) return false;
        }
        return true;
    }
    bool SameKey(const DbObject& a, const DbObject& b) const override {
        return std::visit([&](auto m) { return Equal(Cast(a).*m, Cast(b).*m); },
                          columns_[KeyIndex()].member);
    }
    bool SameLinks(const DbObject& a, const DbObject& b, size_t link) const override {
        return links_[link].access->Same(Cast(a), Cast(b));
    }

    // The index moves on by two for a date and by one for any other kind. For an integer, a date
    // and a text starting at 1, the slots are 1, then 2 and 3, then 4, and 5 is returned, which is
    // where the update statement expects `_seq`.
    int BindColumns(const DbObject& object, DbStatement& s, int index) const override {
        const T& x = Cast(object);
        for (const auto& c : columns_) {
            std::visit(
                [&](auto m) {
                    using V = std::decay_t<decltype(x.*m)>;
                    const V& v = x.*m;
                    if constexpr (std::is_same_v<V, engine::DateTimeOffset>) {
                        // Ticks first, then the offset: the order in which the schema lists the
                        // column and its "__offset" companion. ReadColumns takes them back in the
                        // same order.
                        StoredDate d = DateCodec::ToStored(v);
                        s.Bind(index++, d.clockTicks);
                        s.Bind(index++, static_cast<int64_t>(d.offsetMinutes));
                    } else if constexpr (std::is_same_v<V, std::vector<int32_t>>) {
                        s.Bind(index++, std::string_view(nlohmann::json(v).dump()));
                    } else if constexpr (std::is_same_v<V, std::string>) {
                        s.Bind(index++, std::string_view(v));
                    } else if constexpr (std::is_same_v<V, std::optional<std::string>>) {
                        s.Bind(index++, v);
                    } else if constexpr (std::is_same_v<V, float>) {
                        // Widening to double is exact, so the narrowing in ReadColumns gives back
                        // the same float.
                        s.Bind(index++, static_cast<double>(v));
                    } else {
                        // Takes bool, int32_t and int64_t; a bool is stored as 0 or 1.
                        s.Bind(index++, static_cast<int64_t>(v));
                    }
                },
                c.member);
        }
        return index;
    }

    // Fields are assigned one column at a time, so when a value is refused the columns before it
    // have already been overwritten in the object.
    void ReadColumns(DbObject& object, const std::vector<DbValue>& row, size_t i) const override {
        T& x = Cast(object);
        for (const auto& c : columns_) {
            std::visit(
                [&](auto m) {
                    using V = std::decay_t<decltype(x.*m)>;
                    V& v = x.*m;
                    if constexpr (std::is_same_v<V, engine::DateTimeOffset>) {
                        int64_t ticks = Integer(row, i++, c.column);
                        int64_t offset = Integer(row, i++, c.column);
                        v = DateCodec::FromStored(StoredDate{ticks, static_cast<int32_t>(offset)});
                    } else if constexpr (std::is_same_v<V, std::vector<int32_t>>) {
                        v = IntList(row, i++, c.column);
                    } else if constexpr (std::is_same_v<V, std::string>) {
                        // Text returns an empty optional only for nullable columns, so here a NULL
                        // raises the damage error and does not turn into an empty string.
                        v = Text(row, i++, c.column, false).value_or("");
                    } else if constexpr (std::is_same_v<V, std::optional<std::string>>) {
                        v = Text(row, i++, c.column, true);
                    } else if constexpr (std::is_same_v<V, float>) {
                        v = static_cast<float>(Real(row, i++, c.column));
                    } else if constexpr (std::is_same_v<V, bool>) {
                        // Any nonzero integer reads as true.
                        v = Integer(row, i++, c.column) != 0;
                    } else {
                        v = static_cast<V>(Integer(row, i++, c.column));
                    }
                },
                c.member);
        }
    }

    // Integral keys, bool included, are printed as decimal numbers; a key of float, date, list or
    // optional text type gives "?", so such keys can't be told apart by this text.
    std::string KeyText(const DbObject& object) const override {
        return std::visit(
            [&](auto m) -> std::string {
                using V = std::decay_t<decltype(Cast(object).*m)>;
                const V& v = Cast(object).*m;
                if constexpr (std::is_same_v<V, std::string>) {
                    return v;
                } else if constexpr (std::is_integral_v<V>) {
                    return std::to_string(v);
                } else {
                    return "?";
                }
            },
            columns_[KeyIndex()].member);
    }

    std::vector<std::shared_ptr<DbObject>> LinkTargets(const DbObject& object,
                                                       size_t link) const override {
        return links_[link].access->Get(Cast(object));
    }
    void SetLinkTargets(DbObject& object, size_t link,
                        std::vector<std::shared_ptr<DbObject>> targets) const override {
        links_[link].access->Set(Cast(object), std::move(targets));
    }
    bool EraseLinkTarget(DbObject& object, size_t link, const DbObject* target) const override {
        return links_[link].access->Erase(Cast(object), target);
    }

  private:
    template <class V>
    static bool Equal(const V& a, const V& b) {
        if constexpr (std::is_same_v<V, engine::DateTimeOffset>) {
            return a.EqualsExact(b);
        } else if constexpr (std::is_same_v<V, float>) {
            // NaN is unequal to itself, so without the second test a record holding NaN would
            // differ even from its own copy.
            return a == b || (a != a && b != b);
        } else {
            return a == b;
        }
    }
    static const T& Cast(const DbObject& o) { return static_cast<const T&>(o); }
    static T& Cast(DbObject& o) { return static_cast<T&>(o); }

    // Gives the base class the kind that decides a column's SQL type and slot count. An
    // alternative without a branch leaves the lambda returning void for it, which std::visit
    // rejects at compile time.
    static FieldKind KindOf(const typename ColumnDef<T>::Member& member) {
        return std::visit(
            [](auto m) {
                using V = std::decay_t<decltype(std::declval<T&>().*m)>;
                if constexpr (std::is_same_v<V, int32_t>) return FieldKind::Int32;
                if constexpr (std::is_same_v<V, int64_t>) return FieldKind::Int64;
                if constexpr (std::is_same_v<V, float>) return FieldKind::Float;
                if constexpr (std::is_same_v<V, bool>) return FieldKind::Bool;
                if constexpr (std::is_same_v<V, std::string>) return FieldKind::Text;
                if constexpr (std::is_same_v<V, std::optional<std::string>>) {
                    return FieldKind::NullableText;
                }
                if constexpr (std::is_same_v<V, engine::DateTimeOffset>) return FieldKind::Date;
                if constexpr (std::is_same_v<V, std::vector<int32_t>>) return FieldKind::IntList;
            },
            member);
    }
    static std::vector<ColumnInfo> Infos(const std::vector<ColumnDef<T>>& columns) {
        std::vector<ColumnInfo> infos;
        for (const auto& c : columns) infos.push_back({c.property, c.column, KindOf(c.member)});
        return infos;
    }
    static std::vector<LinkInfo> LinkInfos(const std::vector<LinkDef<T>>& links) {
        std::vector<LinkInfo> infos;
        for (const auto& l : links) {
            // The link table name stays empty here; the RecordSchema constructor fills it in once
            // it has the table name.
            infos.push_back({l.property, l.column, l.access->Target(), {}});
        }
        return infos;
    }

    // Marked noreturn so that the readers below can end with this call and need no dummy return
    // value.
    [[noreturn]] void Damaged(const std::string& column, const char* expected) const {
        throw DbError("Damaged value in " + Table() + "." + column + ": expected " + expected, 0);
    }
    int64_t Integer(const std::vector<DbValue>& row, size_t i, const std::string& column) const {
        if (const auto* v = std::get_if<int64_t>(&row.at(i))) return *v;
        Damaged(column, "an integer");
    }
    double Real(const std::vector<DbValue>& row, size_t i, const std::string& column) const {
        if (const auto* v = std::get_if<double>(&row.at(i))) return *v;
        // An integer cell is accepted for a float column and widened.
        if (const auto* v = std::get_if<int64_t>(&row.at(i))) return static_cast<double>(*v);
        Damaged(column, "a number");
    }
    // With nullable false the result always holds a value, which is what lets IntList dereference
    // it unchecked.
    std::optional<std::string> Text(const std::vector<DbValue>& row, size_t i,
                                    const std::string& column, bool nullable) const {
        if (const auto* v = std::get_if<std::string>(&row.at(i))) return *v;
        if (nullable && std::holds_alternative<std::monostate>(row.at(i))) return std::nullopt;
        Damaged(column, "a text");
    }
    std::vector<int32_t> IntList(const std::vector<DbValue>& row, size_t i,
                                 const std::string& column) const {
        auto text = Text(row, i, column, false);
        // With exceptions turned off, malformed JSON gives a discarded value. That is not an
        // array, so it ends in the same damage error as a wrong type.
        auto parsed = nlohmann::json::parse(*text, nullptr, false);
        if (!parsed.is_array()) Damaged(column, "a list of integers");
        std::vector<int32_t> list;
        for (const auto& e : parsed) {
            // Refuses fractions too: [1, 2.5] fails on its second element.
            if (!e.is_number_integer()) Damaged(column, "a list of integers");
            auto value = e.template get<int64_t>();
            if (value < INT32_MIN || value > INT32_MAX) Damaged(column, "32-bit integers");
            list.push_back(static_cast<int32_t>(value));
        }
        return list;
    }

    std::vector<ColumnDef<T>> columns_;
    std::vector<LinkDef<T>> links_;
};

}  // namespace ramparion
