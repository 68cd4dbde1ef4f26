/*
 * Loads the config tables, settings and English texts from an assets directory and tests them
 * against the rules the game relies on, gathering faults as DataProblem entries instead of
 * stopping at the first. LoadFromAssets fills the tables, the set of usable text keys and the load
 * problems; Validate then copies those problems and runs the checks over the same tables, so
 * loading has to come first. The checks read the tables without changing them and write through a
 * Report bound to one table name. RunDataValidation ties the two steps together, prints the
 * problems and returns their number.
 */
#include "data/config/validation/DataValidator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>

#include "data/config/Define/Building.h"
#include "data/config/Define/Character.h"
#include "data/config/Define/CharacterSkill.h"
#include "data/config/Define/CharacterType.h"
#include "data/config/Define/Elemental.h"
#include "data/config/Define/InnovationFeature.h"
#include "data/config/Define/Monster.h"
#include "data/config/Define/MonsterQuality.h"
#include "data/config/Define/MoveType.h"
#include "data/config/Define/Resource.h"
#include "data/config/Define/SkillActivateSubType.h"
#include "data/config/Define/SkillActivateType.h"
#include "data/config/EnumNames.h"
#include "data/config/RowReader.h"
#include "data/config/TableFileLines.h"
#include "data/config/TableReadError.h"
#include "data/config/TutorialEnum.h"
#include "data/config/validation/AreaSkillRules.h"
#include "data/config/validation/AttributeBoostSkillRules.h"
#include "data/config/validation/HealAndSummonSkillRules.h"
#include "data/config/validation/LevelUpPriceRule.h"
#include "data/config/validation/LocaleTableRule.h"
#include "data/config/validation/PictureRules.h"
#include "data/config/validation/SettingsRule.h"
#include "data/config/validation/SkillValueBook.h"
#include "data/config/validation/WeaponAndStrikeSkillRules.h"
#include "engine/assets/PictureBook.h"
#include "engine/core/Settings.h"
#include "engine/platform/Paths.h"
#include "framework/Helper.h"

namespace ramparion {

namespace {

using Report = std::function<void(std::string row, std::string field, std::string message)>;

// Binds a table name to the problem list, so a check names only row, field and message. The list
// is held by reference and must outlive the returned function, while the name is copied into it,
// so a temporary string may be passed.
Report ReportTo(std::vector<DataProblem>& out, std::string table) {
    return [&out, table](std::string row, std::string field, std::string message) {
        out.push_back({table, std::move(row), std::move(field), std::move(message)});
    };
}

// Turns a 0-based index into the 1-based row label of the problem list: index 2 with identity "Id
// 7" gives "row 3 (Id 7)", and an empty identity leaves just "row 3".
std::string RowName(size_t index, const std::string& identity = "") {
    std::string name = "row " + std::to_string(index + 1);
    return identity.empty() ? name : name + " (" + identity + ")";
}

std::string IdName(size_t index, int32_t id) {
    return RowName(index, "Id " + std::to_string(id));
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// A number as the tables write it: "." decimals, nothing else around it but blanks.
std::optional<double> ParseNumber(std::string_view text) {
    text = detail::TrimBlank(text);
    // std::from_chars takes a leading minus but no plus, so a plus is dropped first; "+5" reads as
    // 5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse has to use up the whole text, so "12%" and "3,5" are refused rather than read as
    // 12 and 3. from_chars also accepts "inf" and "nan", which the isfinite test turns away.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Reads a whole number with the same blank and plus handling as ParseNumber. "40" gives 40, while
// "1.5" stops at the point and "3000000000" does not fit 32 bits, so both give nullopt.
std::optional<int32_t> ParseInt32(std::string_view text) {
    text = detail::TrimBlank(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A default stream prints six significant digits and no padding zeros, so 0.5 shows as "0.5" where
// std::to_string would give "0.500000".
std::string NumberText(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// What CheckFormula demands of each value: Positive refuses 0 and below, NonNegative refuses only
// values below 0, and Any still needs a finite number.
enum class Sign { Any, NonNegative, Positive };

// ---------------------------------------------------------------- bounds taken from the data

// The highest level a table may name. The shipped tables stop at a few hundred; a bound far past
// this is a slip of the keyboard, and the game would never get there.
constexpr int32_t kHighestLevel = 100000;
// The most numbered entries (reward days, chain rows) a table may count up to.
constexpr int32_t kMostNumberedEntries = 10000;

// Levels at which a formula over [from, to] by `step` is evaluated: all of them for a short range,
// else both ends and the levels next to them (where one band meets the next), and an even spread
// between, so a band of two billion levels costs no more than one of a few thousand.
std::vector<int32_t> FormulaSampleLevels(int32_t from, int32_t to, int32_t step) {
    // Ranges of up to 2048 steps are walked in full; longer ones take 256 steps at each end and
    // 1024 between, at most 1537 levels with the closing `last`.
    constexpr int64_t kEveryLevelUpTo = 2048;
    constexpr int64_t kAtEachEnd = 256;
    constexpr int64_t kBetween = 1024;
    std::vector<int32_t> levels;
    if (to < from) return levels;
    // The sums below are done in 64 bits because a band may run to the int32_t limit, where adding
    // a stride or multiplying by i would overflow 32 bits. A step of 0 or less counts as 1, so the
    // division is always defined.
    const int64_t first = from, last = to, stride = std::max(1, step);
    // The number of levels on the stride, the start included: 1 to 1200 by 3 gives 1199 / 3 + 1 =
    // 400, the last of them 1198.
    const int64_t count = (last - first) / stride + 1;
    auto add = [&](int64_t level) {
        // Only rising levels are taken, so places where the spread runs into either end are not
        // evaluated twice.
        if (levels.empty() || levels.back() < level) levels.push_back(static_cast<int32_t>(level));
    };
    if (count <= kEveryLevelUpTo) {
        for (int64_t i = 0; i < count; ++i) add(first + i * stride);
    } else {
        for (int64_t i = 0; i < kAtEachEnd; ++i) add(first + i * stride);
        // Each sample is `first` plus a whole number of strides, spread evenly over the range. For
        // 1 to 100000 by 1 the first three land on 98, 196 and 293; the first two lie within the
        // opening 256 and are dropped by `add`.
        for (int64_t i = 1; i <= kBetween; ++i)
            add(first + (count - 1) * i / (kBetween + 1) * stride);
        for (int64_t i = kAtEachEnd; i > 0; --i) add(first + (count - i) * stride);
    }
    // The stride may step over the end of the range: 1 to 1200 by 3 stops at 1198, so 1200 is
    // added here. When the stride hits the end, `add` drops the repeat.
    add(last);
    return levels;
}

// Reports a band bound past kHighestLevel (bounds below 1 are gaps or overlaps of CheckBands).
template <typename Rows>
void CheckLevelBounds(const Report& report, const Rows& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        for (const auto& [field, level] :
             {std::pair{"MinLevel", row.MinLevel}, std::pair{"MaxLevel", row.MaxLevel}})
            if (level > kHighestLevel)
                report(
                    RowName(i, std::to_string(row.MinLevel) + "-" + std::to_string(row.MaxLevel)),
                    field,
                    "level " + std::to_string(level) +
                        " is past the highest level a table "
                        "may name (" +
                        std::to_string(kHighestLevel) + ")");
    }
}

// The last entry a count-up check walks to: `last`, or the limit with a report when it is past it.
int32_t BoundedLast(const Report& report, const std::string& field, int32_t last,
                    const std::string& what) {
    // Keeps a mistyped number from turning the caller's count-up loop into millions of reports: a
    // day of 2000000000 gives one report and a walk to 10000.
    if (last <= kMostNumberedEntries) return last;
    report("", field,
           what + " " + std::to_string(last) + " is past the most a table may number (" +
               std::to_string(kMostNumberedEntries) + ")");
    return kMostNumberedEntries;
}

// Evaluates the formula at the sample levels of [from, to] and reports the first level that fails.
void CheckFormula(const Report& report, const std::string& row, const std::string& field,
                  const std::string& formula, int from, int to, Sign sign, int step = 1) {
    if (formula.empty()) {
        report(row, field, "no formula");
        return;
    }
    // The game reads "," as a decimal point, so a comma meant otherwise would change the number.
    if (formula.find(',') != std::string::npos) {
        report(row, field,
               "formula " + Quoted(formula) + " holds \",\"; write decimals with \".\"");
        return;
    }
    // A formula without the level gives one value for all levels.
    if (formula.find("level") == std::string::npos) to = from;
    std::map<std::string, double> parameters = {{"level", 0}};
    // A reference to a std::map value stays valid while its entry is not erased, so each level is
    // written into the same slot without a new lookup.
    double& slot = parameters["level"];
    for (int32_t level : FormulaSampleLevels(from, to, step)) {
        double value = 0;
        slot = level;
        // Whatever the evaluator throws becomes a report, so the remaining fields and tables are
        // still checked.
        try {
            value = Helper::EvaluationString(formula, parameters);
        } catch (const std::exception& e) {
            report(row, field, "formula " + Quoted(formula) + " does not evaluate: " + e.what());
            return;
        }
        std::string at = " at level " + std::to_string(level);
        // Tested before the sign, because a NaN is neither <= 0 nor < 0 and would pass both sign
        // rules below.
        if (!std::isfinite(value)) {
            report(row, field, "formula " + Quoted(formula) + " gives no number" + at);
            return;
        }
        // One bad level ends the check, so a formula that is wrong over a whole band gives one
        // line, not one per level.
        if (sign == Sign::Positive && value <= 0) {
            report(row, field,
                   "formula " + Quoted(formula) + " gives " + NumberText(value) + at +
                       "; it must be above 0");
            return;
        }
        if (sign == Sign::NonNegative && value < 0) {
            report(row, field,
                   "formula " + Quoted(formula) + " gives " + NumberText(value) + at +
                       "; it must not be negative");
            return;
        }
    }
}

// Gives the member's name, or the bare number when the enum has no such member, so an id cast to
// an enum for a message still prints something useful.
template <typename E>
std::string EnumText(E value) {
    for (const auto& member : Members<E>())
        if (member.value == value) return std::string(member.name);
    return std::to_string(static_cast<int>(value));
}

// Where a level-band table leaves a level uncovered or covered twice.
template <typename Rows>
void CheckBands(const Report& report, const Rows& rows) {
    if (rows.empty()) {
        report("", "", "the table has no rows");
        return;
    }
    // The first level no band has covered yet. Rows are taken in table order: bands 1-10 and 12-20
    // report levels 11-11 as uncovered, and 1-10 followed by 8-20 is reported as overlapping a
    // band that ends at level 10.
    int32_t expected = 1;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        std::string name =
            RowName(i, std::to_string(row.MinLevel) + "-" + std::to_string(row.MaxLevel));
        if (row.MinLevel > row.MaxLevel) report(name, "MaxLevel", "the band ends before it starts");
        if (row.MinLevel > expected)
            report(name, "MinLevel",
                   "levels " + std::to_string(expected) + "-" + std::to_string(row.MinLevel - 1) +
                       " are in no band");
        else if (row.MinLevel < expected)
            report(name, "MinLevel",
                   expected == 1 ? "the first band must start at level 1"
                                 : "overlaps the band before it, which ends at level " +
                                       std::to_string(expected - 1));
        // std::max keeps a band nested in an earlier one from pulling the mark back: after 1-50
        // and 10-20 the next band is still expected at 51.
        expected = std::max(expected, row.MaxLevel + 1);
    }
}

// ---------------------------------------------------------------- what the skills read

}  // namespace

// Attributes a skill boosts through a value key of the same name. The function sits outside the
// unnamed namespace because the attribute-boost rules in another source file call it too.
const std::vector<std::string>& CommonBoostAttributes() {
    static const std::vector<std::string> names = {
        "ATK",          "DEF",         "ATKSpeed",      "BossDMG",        "HP",
        "CritRateFlat", "CritDMGFlat", "DeCritDMGFlat", "DeCritRateFlat", "Slow",
        "Knockback",    "Recede",      "Freeze",        "Stun",           "Reload"};
    return names;
}

namespace {

// Tells whether a CharacterSkillValueSO key is known: it stands in the fixed vocabulary, or it is
// a common attribute followed by "Duration".
bool IsValueKey(const std::string& key) {
    static const std::set<std::string, std::less<>> vocabulary = {
        "Countdown",     "Duration",  "ATK",          "DEF",           "ATKSpeed",
        "BossDMG",       "HP",        "CritRateFlat", "CritDMGFlat",   "DeCritRateFlat",
        "DeCritDMGFlat", "Slow",      "Knockback",    "Recede",        "Freeze",
        "Stun",          "Reload",    "HPThres",      "AimRadius",     "AoERadius",
        "EnemyCount",    "DMG",       "Chance",       "DAD",           "BulletCount",
        "NearbyCount",   "NearbyDMG", "RocketCount",  "SummoneeCount", "Lifetime",
        "HPRel",         "HPAbs",     "Gold",         "EXP",           "ReduceCountdown"};
    if (vocabulary.contains(key)) return true;
    constexpr std::string_view suffix = "Duration";
    // "ATKDuration" is cut to "ATK", which is a common attribute, and passes; "GoldDuration" is
    // cut to "Gold", which is not, and fails. The size test leaves the bare "Duration" to the
    // vocabulary above.
    if (key.size() > suffix.size() && key.ends_with(suffix)) {
        std::string attribute = key.substr(0, key.size() - suffix.size());
        const auto& common = CommonBoostAttributes();
        return std::find(common.begin(), common.end(), attribute) != common.end();
    }
    return false;
}

// Addon skill -> the skill whose values it adds to.
const std::map<int32_t, int32_t>& AddonBases() {
    // No base in this map is itself an addon, so a single pass in SkillValuesWithAddons adds
    // everything up. An entry that made a chain would carry only one link, since that pass reads
    // the addon's own values and not its totals.
    static const std::map<int32_t, int32_t> bases = {
        {3, 1},   {10, 7},  {15, 13},   {20, 19},   {21, 19},  {26, 24},   {27, 24},  {28, 25},
        {32, 30}, {34, 30}, {38, 37},   {39, 37},   {41, 37},  {47, 45},   {48, 43},  {53, 50},
        {59, 56}, {64, 61}, {65, 61},   {69, 67},   {71, 66},  {76, 75},   {77, 75},  {78, 75},
        {79, 75}, {83, 82}, {84, 80},   {88, 86},   {90, 86},  {92, 91},   {93, 91},  {96, 94},
        {97, 94}, {98, 94}, {104, 103}, {122, 120}, {125, 44}, {131, 130}, {132, 130}};
    return bases;
}

// Skills whose own Duration must be above 0 in CheckSkillValues. The ids of the Timed kind in the
// attribute-boost rules are all in here, next to 8 and 105, so a new timed boost has to be entered
// in both.
const std::set<int32_t> kTimedSkills = {1, 7, 44, 75, 85, 86, 119, 8, 105};
// Same ids as the CastleHP kind of the attribute-boost rules; here they select the HPThres range
// check.
const std::set<int32_t> kCastleHPSkills = {16, 17};
// Same ids as the aimed-skill map of the area skill rules. Here they only mark skills whose side
// effects need a duration.
const std::set<int32_t> kAimedAreaSkills = {9, 19, 24, 25, 30, 35, 37, 94};
const std::set<int32_t> kResourceBonusSkills = {99, 100, 123, 124};
// These ids count twice: CheckSkills wants them Passive, and CheckSkillValues wants a duration for
// each common attribute they boost.
const std::set<int32_t> kWeaponUpgradeSkills = {11,  13, 22, 33, 42, 95,  113, 115,
                                                117, 55, 67, 70, 82, 102, 103};
const std::set<int32_t> kStrikeSkills = {91, 105, 107, 109};
// Skills the skill factory builds nothing for: a character must not start with one.
const std::set<int32_t> kUnbuiltSkills = {72, 73, 74};
// Has to hold the same ids as the Passive kind in the attribute-boost rules: this set makes
// CheckSkills demand the Passive activate type, that one demands at least one boosted attribute.
const std::set<int32_t> kPassiveBoostSkills = {
    2,  4,  5,  6,  12, 14, 18,  23,  29,  31,  36,  40,  45,  46,  49,  51,  52,  54,  57,  58, 60,
    62, 63, 68, 81, 87, 89, 101, 106, 108, 110, 112, 114, 116, 118, 121, 126, 127, 128, 129, 133};

// Collects the names between braces in order: "Deals {DMG} for {Duration}s" gives "DMG" and
// "Duration". An opening brace without a closing one ends the scan, and a name used twice is
// listed twice.
std::vector<std::string> Placeholders(const std::string& text) {
    std::vector<std::string> keys;
    size_t open = text.find('{');
    while (open != std::string::npos) {
        size_t close = text.find('}', open + 1);
        if (close == std::string::npos) break;
        keys.push_back(text.substr(open + 1, close - open - 1));
        open = text.find('{', close + 1);
    }
    return keys;
}

// ---------------------------------------------------------------- loading

std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // An unopened file gives nullopt, which callers report as "cannot read"; an empty file gives
    // an empty text, which goes on to the JSON parser and fails there.
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

template <typename Row>
std::vector<std::string_view> KeysOf() {
    std::vector<std::string_view> keys;
    for (const auto& field : Row::Fields()) keys.push_back(field.key);
    return keys;
}

// Reads one table file; every key that no field reads is reported, since the table would drop
// it (or keep it as extension data) without a word.
// Reads one row whose cells may be at fault: each bad cell is reported once and left at its
// default, so the other cells still count in the checks and a fault in another row is still
// found. A fault that no cell explains (a rule over the whole row) leaves a row of defaults.
template <typename Row>
Row ReadRowCellByCell(const std::string& table, size_t index, TableJson object,
                      const Report& report, TableFileNotes& notes) {
    // The object is taken by value because bad cells are erased from it. Each turn of the loop
    // either returns or removes one key, so it ends after at most one turn per cell plus one.
    bool reported = false;
    while (true) {
        try {
            return RowReader::ReadRow<Row>(table, static_cast<int>(index), object);
        } catch (const TableReadError& e) {
            // A cell is to blame only if the error names a field the object really holds; a
            // required key that is absent counts as a fault of the row.
            const bool cell = !e.Field().empty() && object.contains(e.Field());
            // After a cell is dropped, a rule missing it is the same fault again.
            if (cell || !reported) report(RowName(index), e.Field(), e.Reason());
            reported = true;
            notes.MarkFaulty(table, index);
            // With no cell to drop, reading again would meet the same error; the default row keeps
            // later rows at their right index.
            if (!cell) return Row{};
            object.erase(e.Field());
        }
    }
}

// Fills one table from the JSON file of that name, first looking for unread keys, then reading the
// rows. Errors from reading the rows become problems of the table, so one bad file does not stop
// the loading of the others.
template <typename Table>
void LoadTable(Table& table, const std::string& name, std::vector<std::string_view> keys,
               const std::filesystem::path& dir, std::vector<DataProblem>& out,
               TableFileNotes& notes) {
    Report report = ReportTo(out, name);
    std::filesystem::path file = dir / (name + ".json");
    std::optional<std::string> text = ReadText(file);
    if (!text) {
        report("", "", "cannot read " + file.string());
        return;
    }
    // With exceptions turned off, broken text gives a discarded value that is not an array, and so
    // ends up with ConvertFromJson, which names the error.
    TableJson parsed = TableJson::parse(*text, nullptr, false);
    notes.SetRowLines(name, TableFileLines::RowStarts(*text));
    if (parsed.is_array()) {
        for (size_t i = 0; i < parsed.size(); ++i) {
            if (!parsed[i].is_object()) continue;
            for (const auto& item : parsed[i].items()) {
                // Keys are compared without regard to case, so "playerlevel" counts as the
                // PlayerLevel field.
                bool known = std::any_of(keys.begin(), keys.end(), [&](std::string_view key) {
                    return detail::EqualsIgnoreCase(key, item.key());
                });
                if (!known) report(RowName(i), item.key(), "no field of the table reads this key");
            }
        }
    }
    try {
        using Row = typename Table::RowType;
        // An empty array passes this test, since all_of holds for no elements, and loads as a
        // table of no rows.
        bool rowObjects =
            parsed.is_array() &&
            std::all_of(parsed.begin(), parsed.end(), [](const auto& r) { return r.is_object(); });
        // ShopSO converts its own text, because its file rows have the RawRow fields and not those
        // of its final rows; it therefore gets no cell-by-cell recovery.
        if constexpr (std::is_same_v<Table, ShopSO>) {
            table.ConvertFromJson(*text);
        } else if (!rowObjects) {
            table.ConvertFromJson(*text);  // reports what is wrong with the text as a whole
        } else {
            // The text is parsed already; reading its rows directly saves parsing it twice.
            std::vector<Row> rows;
            rows.reserve(parsed.size());
            for (size_t i = 0; i < parsed.size(); ++i)
                rows.push_back(ReadRowCellByCell<Row>(name, i, parsed[i], report, notes));
            table.SetRows(std::move(rows));
        }
    } catch (const TableReadError& e) {
        // An error with no row index belongs to the table as a whole and gets an empty row name.
        report(e.RowIndex() == TableReadError::NoRow ? "" : RowName(e.RowIndex()), e.Field(),
               e.Reason());
    } catch (const std::exception& e) {
        report("", "", e.what());
    }
}

}  // namespace

DataValidator::DataValidator()
    : tables_(std::make_unique<ConfigTables>()), pictureFont_(engine::PictureBook::kFontFile) {}
// Defaulted here rather than in the class, since destroying the owned ConfigTables needs its full
// type.
DataValidator::~DataValidator() = default;

void DataValidator::LoadFromAssets(const std::filesystem::path& assetsDir) {
    assetsDir_ = assetsDir;
    // A second load starts from an empty problem list and empty notes, so problems of an earlier
    // directory do not show up again.
    loadProblems_.clear();
    fileNotes_.Clear();
    const std::filesystem::path dir = assetsDir / "config";
    ConfigTables& t = *tables_;
    // The name serves as file name, as table name in the problems and as key for the row lines, so
    // it has to match the JSON file's name.
    auto load = [&](auto& table, const std::string& name) {
        using Row = typename std::remove_reference_t<decltype(table)>::RowType;
        LoadTable(table, name, KeysOf<Row>(), dir, loadProblems_, fileNotes_);
    };
    load(t.AdsChainRowSO, "AdsChainRowSO");
    load(t.CastleSO, "CastleSO");
    load(t.CastleUnlockPlaceSO_AB_TheFirstUnlockHero_0_1,
         "CastleUnlockPlaceSO_AB_TheFirstUnlockHero_0_1");
    load(t.CastleUnlockPlaceSO_AB_TheFirstUnlockHero_2,
         "CastleUnlockPlaceSO_AB_TheFirstUnlockHero_2");
    load(t.CharacterSkillSO, "CharacterSkillSO");
    load(t.CharacterSkillValueSO, "CharacterSkillValueSO");
    load(t.CharacterSO, "CharacterSO");
    load(t.ColonyFeatureSO, "ColonyFeatureSO");
    load(t.DailyRewardRowSO, "DailyRewardRowSO");
    load(t.ElementalBoostSO, "ElementalBoostSO");
    load(t.ElementalSO, "ElementalSO");
    load(t.GameConfigSO, "GameConfigSO");
    load(t.GoldMineCollectSO, "GoldMineCollectSO");
    load(t.InnovationHouseFeatureSO, "InnovationHouseFeatureSO");
    load(t.LuckyWheelSlotSO, "LuckyWheelSlotSO");
    load(t.MonsterLabSO, "MonsterLabSO");
    load(t.MonsterSO, "MonsterSO");
    load(t.PlayerLevelUpSO, "PlayerLevelUpSO");
    load(t.PlayerSkillSO, "PlayerSkillSO");
    load(t.ResourceSO, "ResourceSO");
    // Called directly because the keys to look for are those of RawRow, the shape of the file's
    // rows, not those of the table's RowType.
    LoadTable(t.ShopSO, "ShopSO", KeysOf<ShopSO::RawRow>(), dir, loadProblems_, fileNotes_);
    load(t.StorageMaxCapSO, "StorageMaxCapSO");
    load(t.TempleSkillSO, "TempleSkillSO");
    load(t.TownBuildingSO, "TownBuildingSO");
    load(t.TownConfigSO, "TownConfigSO");
    load(t.TownUnlockPlaceSO, "TownUnlockPlaceSO");
    load(t.TutorialSO, "TutorialSO");
    load(t.TutorialStepSO, "TutorialStepSO");
    load(t.CastleLevelUpSO, "CastleLevelUpSO");
    load(t.CharacterLevelUpSO, "CharacterLevelUpSO");
    load(t.GoldMineLevelUpSO, "GoldMineLevelUpSO");
    load(t.StorageLevelUpSO, "StorageLevelUpSO");
    load(t.CastleDefenseUnitLevelUpSO, "CastleDefenseUnitLevelUpSO");
    load(t.MonsterWaveLimitSO, "MonsterWaveLimitSO");
    load(t.MonsterWaveInfinitySO, "MonsterWaveInfinitySO");
    load(t.PlayerNameForRandomSO, "PlayerNameForRandomSO");

    // The settings are checked for what the game needs of them; their values are never printed.
    Report settings = ReportTo(loadProblems_, "settings.json");
    // The file is tested for being readable and a JSON object before engine::Settings opens it, so
    // SettingsRule only meets a file that parsed. `text` stays in scope in the else branches.
    if (std::optional<std::string> text = ReadText(assetsDir / "settings.json"); !text)
        settings("", "", "cannot read " + (assetsDir / "settings.json").string());
    else if (!nlohmann::json::parse(*text, nullptr, false).is_object())
        settings("", "", "not a JSON object of settings");
    else
        SettingsRule::Check(engine::Settings(assetsDir / "settings.json"), loadProblems_);

    texts_.clear();
    Report report = ReportTo(loadProblems_, "en.json");
    std::filesystem::path file = assetsDir / "localization" / "en.json";
    std::optional<std::string> text = ReadText(file);
    // Leaving here keeps texts_ empty, so Validate will then report each non-empty text key as
    // absent from en.json, and the locale check does not run.
    if (!text) {
        report("", "", "cannot read " + file.string());
        return;
    }
    nlohmann::json strings = nlohmann::json::parse(*text, nullptr, false);
    if (!strings.is_object()) {
        report("", "", "not a JSON object of texts");
        return;
    }
    // Two sets are built: `keys` takes every key for LocaleTableRule, while texts_ takes only keys
    // with a non-empty string, so an empty English text counts as absent in CheckText.
    std::set<std::string, std::less<>> keys;
    for (const auto& item : strings.items()) {
        keys.insert(item.key());
        if (!item.value().is_string())
            report("", Quoted(item.key()), "the text is not a string");
        else if (!item.value().get_ref<const std::string&>().empty())
            texts_.insert(item.key());
    }
    LocaleTableRule::Check(assetsDir / "localization", keys, loadProblems_);
}

std::vector<DataProblem> DataValidator::Validate() const {
    // Works on a copy of the load problems, so they come first in the list and a second call does
    // not add them twice.
    std::vector<DataProblem> out = loadProblems_;
    CheckCharacters(out);
    CheckSkills(out);
    CheckSkillValues(out);
    // The boost rules get totals with addons, as an addon may change a boost's duration; the heal
    // and summon rules get both own values and totals.
    CheckAttributeBoostSkillRows(*tables_, SkillValuesWithAddons(*tables_), out);
    CheckHealAndSummonSkillRows(*tables_, OwnSkillValues(*tables_), SkillValuesWithAddons(*tables_),
                                out);
    CheckBandTables(out);
    CheckMonsters(out);
    CheckWaves(out);
    CheckMonsterLabAndColonies(out);
    CheckCastlePlaces(out);
    CheckTown(out);
    CheckPlayerAndTempleSkills(out);
    CheckElements(out);
    CheckTutorials(out);
    CheckRewards(out);
    CheckSettings(out);
    CheckShopAndNames(out);
    CheckWeaponUpgradeAndStrikeSkills(*tables_, out);
    LevelUpPriceRule::Check(*tables_, out);
    // Only a validator that has loaded from a directory can check pictures, since the picture
    // table is opened relative to it.
    if (assetsDir_) {
        engine::PictureBook pictures(*assetsDir_ / PictureRules::kTable, pictureFont_);
        PictureRules::Check(*tables_, pictures, out);
    }
    // Runs last because it works on the finished list; the size of loadProblems_ marks where the
    // loading faults at the front end and the rule faults begin.
    fileNotes_.Apply(out, loadProblems_.size());
    return out;
}

// Text fields hold keys into en.json. An empty key and an unknown key are told apart, and a key
// whose English text is empty counts as unknown, because LoadFromAssets leaves it out of texts_.
void DataValidator::CheckText(const Report& report, const std::string& row,
                              const std::string& field, const std::string& key) const {
    if (key.empty())
        report(row, field, "the text is empty");
    else if (!texts_.contains(key))
        report(row, field, "text key " + Quoted(key) + " is missing from en.json");
}

// ---------------------------------------------------------------- characters

void DataValidator::CheckCharacters(std::vector<DataProblem>& out) const {
    Report report = ReportTo(out, "CharacterSO");
    const auto& rows = tables_->CharacterSO.Rows();
    // The floor of 1 keeps at least level 1 in the formula range when a level table names no
    // level.
    const int heroMax = std::max(1, tables_->CharacterLevelUpSO.MaxLevel());
    const int castleMax = std::max(1, tables_->CastleLevelUpSO.MaxLevel());
    const int archerMax = std::max(1, tables_->CastleDefenseUnitLevelUpSO.MaxLevel());
    std::map<int32_t, size_t> seen;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        std::string name = IdName(i, row.Id);
        if (row.Id < 1 || row.Id > 41) {
            report(name, "Id", "no character has this id (1-41)");
            continue;
        }
        // emplace does not replace an entry, so the first row stays the one on record and the
        // later one skips the remaining checks.
        if (!seen.emplace(row.Id, i).second) {
            report(name, "Id", "a second row for this id; the first one is used");
            continue;
        }
        using Type = Define::CharacterType;
        // For ids 1-33 the expected type is the row's own, so only the Hero, Leader or Tower test
        // below can fail; 34, 35 and 36-41 each have one fixed type.
        Type expected = row.Id == 34   ? Type::CastleArcher
                        : row.Id == 35 ? Type::Castle
                        : row.Id >= 36 ? Type::SummonUnit
                                       : row.Type;
        // Also decides the element rule: a row typed Hero, Leader or Tower needs an element, while
        // the castle, its archer and the summon units do not.
        bool fieldType =
            row.Type == Type::Hero || row.Type == Type::Leader || row.Type == Type::Tower;
        if (row.Id <= 33 && !fieldType)
            report(name, "CharacterType",
                   "ids 1-33 are heroes, leaders or towers, not " + EnumText(row.Type));
        else if (row.Type != expected)
            report(name, "CharacterType",
                   "must be " + EnumText(expected) + ", not " + EnumText(row.Type));
        if (fieldType && row.Elemental == Define::Elemental::None)
            report(name, "Elemental", "heroes, leaders and towers need an element");
        CheckText(report, name, "Name", row.Name);
        CheckText(report, name, "Desc", row.Desc);
        if (row.GoldToUnlock < 0) report(name, "GoldToUnlock", "the price is negative");

        // Each id is checked up to the last level of the table that prices its level-ups: 35 by
        // CastleLevelUpSO, 34 by CastleDefenseUnitLevelUpSO, the others by CharacterLevelUpSO.
        int maxLevel = row.Id == 35 ? castleMax : row.Id == 34 ? archerMax : heroMax;
        const std::pair<const char*, const std::string*> formulas[] = {
            {"ATK", &row.ATK},
            {"ATKSpeed", &row.ATKSpeed},
            {"CritRate", &row.CritRate},
            {"CritDMG", &row.CritDMG},
            {"HP", &row.HP},
            {"DEF", &row.DEF},
            {"MoveSpeed", &row.MoveSpeed},
            {"ATKRange", &row.ATKRange}};
        for (const auto& [field, formula] : formulas) {
            // A std::string so that == compares the text; comparing the const char* would compare
            // addresses.
            std::string f = field;
            // ATK, HP and ATKSpeed must stay above 0 and DEF may be negative; the other fields may
            // fall to 0 but not below.
            Sign sign = (f == "ATK" || f == "HP" || f == "ATKSpeed") ? Sign::Positive
                        : f == "DEF"                                 ? Sign::Any
                                                                     : Sign::NonNegative;
            CheckFormula(report, name, f, *formula, 1, maxLevel, sign);
        }
    }
    // A row whose id was out of range never reached `seen`, so the character it was meant for is
    // reported here as well.
    for (int32_t id = 1; id <= 41; ++id)
        if (!seen.contains(id))
            report("", "Id",
                   "no row for character " + std::to_string(id) + " (" +
                       EnumText(static_cast<Define::Character>(id)) + ")");
}

// ---------------------------------------------------------------- skills

void DataValidator::CheckSkills(std::vector<DataProblem>& out) const {
    Report report = ReportTo(out, "CharacterSkillSO");
    const auto& rows = tables_->CharacterSkillSO.Rows();
    const auto& characters = tables_->CharacterSO.Rows();
    std::map<int32_t, const CharacterSkillSO::Row*> byId;
    std::map<int32_t, int32_t> firstSkillOf;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        std::string name = IdName(i, row.Id);
        if (row.Id < 1 || row.Id > 133) {
            report(name, "Id", "no skill has this id (1-133)");
            continue;
        }
        if (!byId.emplace(row.Id, &row).second) {
            report(name, "Id", "a second row for this skill; the first one is used");
            continue;
        }
        // emplace keeps the first row in table order, which is the skill the character starts
        // with; moving rows in the table can therefore change the starting skill.
        firstSkillOf.emplace(row.CharacterId, row.Id);
        // The owner is the character whose tree holds the skill.
        int32_t owner = 0;
        // Stops at the first character whose branches list the skill. An owner of 0 means that no
        // tree holds it, and then its CharacterId is not compared with one.
        for (int32_t c = 1; c <= 33 && owner == 0; ++c)
            if (const auto* branches = CharacterSO::FixedBranches(c))
                for (const auto& branch : *branches)
                    for (Define::CharacterSkill skill : branch)
                        if (static_cast<int32_t>(skill) == row.Id) owner = c;
        if (owner != 0 && row.CharacterId != owner)
            report(name, "CharacterName",
                   "the skill is in the tree of " +
                       EnumText(static_cast<Define::Character>(owner)) + ", not of character " +
                       std::to_string(row.CharacterId));
        // A character without a row gives no type to compare with, so the rule is passed over.
        auto character = std::find_if(characters.begin(), characters.end(),
                                      [&](const auto& c) { return c.Id == row.CharacterId; });
        if (character != characters.end() && character->Type != row.CharacterType)
            report(name, "CharacterType",
                   "must be " + EnumText(character->Type) + " like its character, not " +
                       EnumText(row.CharacterType));
        CheckText(report, name, "Name", row.Name);
        CheckText(report, name, "Desc", row.Desc);
        if (row.DiamondUnlock < 0) report(name, "DiamondUnlock", "the price is negative");

        using Type = Define::SkillActivateType;
        bool passive = kPassiveBoostSkills.contains(row.Id) ||
                       kResourceBonusSkills.contains(row.Id) ||
                       kWeaponUpgradeSkills.contains(row.Id);
        if (passive && row.ActivateType != Type::Passive)
            report(name, "ActivateType",
                   "the skill works through boosts or upgrades and must be Passive, not " +
                       EnumText(row.ActivateType));
        if (row.ActivateType == Type::None) report(name, "ActivateType", "no activate type");
    }
    for (int32_t id = 1; id <= 133; ++id)
        if (!byId.contains(id))
            report("", "Id",
                   "no row for skill " + std::to_string(id) + " (" +
                       EnumText(static_cast<Define::CharacterSkill>(id)) + ")");
    // A new character owns the first row of its skills, which must open one of its branches.
    for (int32_t c = 1; c <= 33; ++c) {
        const auto* branches = CharacterSO::FixedBranches(c);
        if (branches == nullptr) continue;
        std::string who = EnumText(static_cast<Define::Character>(c));
        auto first = firstSkillOf.find(c);
        if (first == firstSkillOf.end()) {
            report("", "CharacterName", who + " has no skill rows");
            continue;
        }
        // Branches may be empty, so that is tested before front() is called.
        bool heads = std::any_of(branches->begin(), branches->end(), [&](const auto& branch) {
            return !branch.empty() && static_cast<int32_t>(branch.front()) == first->second;
        });
        // Heading a branch is not enough: with skill 72, 73 or 74 in first place the character
        // would start with a skill that has no class behind it.
        heads = heads && !kUnbuiltSkills.contains(first->second);
        if (!heads) {
            auto it = std::find_if(rows.begin(), rows.end(),
                                   [&](const auto& r) { return r.Id == first->second; });
            report(IdName(static_cast<size_t>(it - rows.begin()), first->second), "Id",
                   "the first skill row of " + who +
                       " must head one of its branches with a skill that works");
        }
    }
}

void DataValidator::CheckSkillValues(std::vector<DataProblem>& out) const {
    Report report = ReportTo(out, "CharacterSkillValueSO");
    Report skillReport = ReportTo(out, "CharacterSkillSO");
    const auto& rows = tables_->CharacterSkillValueSO.Rows();
    // Own values by skill and key, without addons. The sums with addons are in `full` below, and
    // each rule picks the one it needs.
    std::map<int32_t, std::map<std::string, double>> own;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        std::string name = RowName(i, "skill " + std::to_string(row.SkillId) + " " + row.Key);
        if (row.SkillId < 1 || row.SkillId > 133) {
            report(name, "SkillId", "no skill has this id (1-133)");
            continue;
        }
        // An unknown key is reported but its value is still stored, whereas a value that is no
        // number is left out, so a Countdown of "abc" on a cast skill also brings the report that
        // it needs a countdown.
        if (!IsValueKey(row.Key))
            report(name, "Key", Quoted(row.Key) + " is no value key any skill reads");
        std::optional<double> value = ParseNumber(row.Value);
        if (!value) {
            report(name, "Value", Quoted(row.Value) + " is not a number with \".\" decimals");
            continue;
        }
        // A repeated key overwrites the earlier one, as in OwnSkillValues, so the last row counts.
        own[row.SkillId][row.Key] = *value;
    }
    SkillValueBook full = SkillValuesWithAddons(*tables_);

    const auto& skills = tables_->CharacterSkillSO.Rows();
    for (size_t i = 0; i < skills.size(); ++i) {
        const auto& skill = skills[i];
        std::string name = IdName(i, skill.Id);
        // operator[] adds an empty map for a skill with no value rows; std::map references stay
        // valid when more skills are added.
        const auto& values = own[skill.Id];
        auto has = [&](const std::string& key) { return values.contains(key); };
        // Gives 0 for an absent key, so the "above 0" rules catch absent and non-positive values
        // with one test.
        auto value = [&](const std::string& key) {
            auto it = values.find(key);
            return it == values.end() ? 0.0 : it->second;
        };
        using Type = Define::SkillActivateType;
        bool cast = skill.ActivateType == Type::Active || skill.ActivateType == Type::AutoActive;
        // The skill needs its own Countdown row first; only then is the total tested. An own value
        // of 10 with addons of -4 and -6 totals 0 and is reported.
        if (cast && !has("Countdown"))
            skillReport(name, "Countdown", "an Active or AutoActive skill needs a countdown");
        else if (cast && full[skill.Id]["Countdown"] <= 0)
            skillReport(name, "Countdown", "the countdown with its addons must stay above 0");
        if (kTimedSkills.contains(skill.Id) && value("Duration") <= 0)
            skillReport(name, "Duration", "a timed skill needs a Duration above 0");
        // The threshold lies strictly between 0 and 100: 1 and 99 pass, 0 and 100 do not.
        if (kCastleHPSkills.contains(skill.Id) &&
            (!has("HPThres") || value("HPThres") <= 0 || value("HPThres") >= 100))
            skillReport(name, "HPThres", "a castle-HP skill needs HPThres between 0 and 100");
        if ((skill.Id == 105 || skill.Id == 109) && value("AoERadius") <= 0)
            skillReport(name, "AoERadius", "the strike needs AoERadius above 0");
        // Side effects of casts and hits are timed; each needs its own duration or "Duration".
        bool sideEffects = kTimedSkills.contains(skill.Id) || kAimedAreaSkills.contains(skill.Id) ||
                           kStrikeSkills.contains(skill.Id) ||
                           kWeaponUpgradeSkills.contains(skill.Id);
        // The totals are used here, so an effect that only an addon brings in also needs a
        // duration, and that duration may come from an addon as well.
        if (sideEffects)
            for (const auto& attribute : CommonBoostAttributes())
                if (full[skill.Id].contains(attribute) &&
                    !full[skill.Id].contains(attribute + "Duration") &&
                    !full[skill.Id].contains("Duration"))
                    skillReport(name, attribute,
                                "the effect has neither " + attribute + "Duration nor Duration");
        // The placeholders are taken from the Desc string in the row, and each must have a value
        // among the skill's own rows; one supplied only by an addon does not count.
        for (const auto& key : Placeholders(skill.Desc))
            if (!has(key))
                skillReport(name, "Desc", "{" + key + "} has no value row of this skill");
    }
    CheckAreaSkillRows(tables_->CharacterSkillSO, own, skillReport);
}

// ---------------------------------------------------------------- level bands

void DataValidator::CheckBandTables(std::vector<DataProblem>& out) const {
    const ConfigTables& t = *tables_;
    // Shared by the tables that hold one formula per level band: gaps and overlaps first, then the
    // level limit, then each band's formula over its own levels. `member` is a pointer to the
    // formula field, as its name differs from table to table.
    auto prices = [&](const auto& table, const std::string& tableName, const char* field,
                      auto member, Sign sign) {
        Report report = ReportTo(out, tableName);
        const auto& rows = table.Rows();
        CheckBands(report, rows);
        CheckLevelBounds(report, rows);
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& row = rows[i];
            // CheckBands has already reported a band that ends before it starts, and there are no
            // levels in it to evaluate.
            if (row.MinLevel > row.MaxLevel) continue;
            CheckFormula(
                report,
                RowName(i, std::to_string(row.MinLevel) + "-" + std::to_string(row.MaxLevel)),
                field, row.*member, row.MinLevel, row.MaxLevel, sign);
        }
    };
    prices(t.CharacterLevelUpSO, "CharacterLevelUpSO", "Gold", &CharacterLevelUpSO::Row::Gold,
           Sign::Positive);
    prices(t.CastleLevelUpSO, "CastleLevelUpSO", "Gold", &CastleLevelUpSO::Row::Gold,
           Sign::Positive);
    prices(t.CastleDefenseUnitLevelUpSO, "CastleDefenseUnitLevelUpSO", "Gold",
           &CastleDefenseUnitLevelUpSO::Row::Gold, Sign::Positive);
    prices(t.GoldMineLevelUpSO, "GoldMineLevelUpSO", "Gold", &GoldMineLevelUpSO::Row::Gold,
           Sign::Positive);
    prices(t.GoldMineCollectSO, "GoldMineCollectSO", "Value", &GoldMineCollectSO::Row::Value,
           Sign::NonNegative);
    prices(t.StorageLevelUpSO, "StorageLevelUpSO", "Gold", &StorageLevelUpSO::Row::Gold,
           Sign::Positive);
    prices(t.StorageMaxCapSO, "StorageMaxCapSO", "MaxCap", &StorageMaxCapSO::Row::MaxCap,
           Sign::Positive);
    prices(t.PlayerLevelUpSO, "PlayerLevelUpSO", "EXP", &PlayerLevelUpSO::Row::EXP, Sign::Positive);

    Report castle = ReportTo(out, "CastleSO");
    CheckBands(castle, t.CastleSO.Rows());
    CheckLevelBounds(castle, t.CastleSO.Rows());
    for (size_t i = 0; i < t.CastleSO.Rows().size(); ++i)
        if (t.CastleSO.Rows()[i].Wall < 1) castle(RowName(i), "Wall", "no wall model below 1");
    // Every level a price table lets the player reach needs its row in the companion table.
    auto reaches = [&](const Report& report, int have, int need, const std::string& what) {
        // A companion table ending at level 50 while its price table goes to 60 would leave levels
        // 51-60 without a row; a longer companion table passes.
        if (have < need)
            report("", "MaxLevel",
                   "ends at level " + std::to_string(have) + " but " + what + " reaches level " +
                       std::to_string(need));
    };
    reaches(castle, t.CastleSO.MaxLevel(), t.CastleLevelUpSO.MaxLevel(), "CastleLevelUpSO");
    reaches(ReportTo(out, "GoldMineCollectSO"), t.GoldMineCollectSO.MaxLevel(),
            t.GoldMineLevelUpSO.MaxLevel(), "GoldMineLevelUpSO");
    reaches(ReportTo(out, "StorageMaxCapSO"), t.StorageMaxCapSO.MaxLevel(),
            t.StorageLevelUpSO.MaxLevel(), "StorageLevelUpSO");
}

// ---------------------------------------------------------------- monsters and waves

namespace {
constexpr int kHighestCheckedMonsterLevel = 1200;
}

void DataValidator::CheckMonsters(std::vector<DataProblem>& out) const {
    Report report = ReportTo(out, "MonsterSO");
    const auto& rows = tables_->MonsterSO.Rows();
    std::set<int32_t> seen;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        std::string name = IdName(i, row.Id);
        if (row.Id < 1 || row.Id > 21) {
            report(name, "Id", "no monster has this id (1-21)");
            continue;
        }
        if (!seen.insert(row.Id).second) {
            report(name, "Id", "a second row for this id");
            continue;
        }
        using Q = Define::MonsterQuality;
        // Quality follows from the id: 1-15 are normal monsters, 16-20 bosses and 21 the wall, the
        // same split CheckWaves uses for its spawn lists.
        Q expected = row.Id <= 15 ? Q::Normal : row.Id <= 20 ? Q::Boss : Q::Wall;
        if (row.Quality != expected)
            report(name, "Quality",
                   "must be " + EnumText(expected) + ", not " + EnumText(row.Quality));
        if (row.Id <= 20 && row.MoveType == Define::MoveType::None)
            report(name, "MoveType", "a monster walks or flies");
        CheckText(report, name, "Name", row.Name);
        CheckText(report, name, "Desc", row.Desc);
        // The wall, id 21, is not held to moving or attacking, so its ATK, ATKSpeed, MoveSpeed and
        // ATKRange may be 0.
        bool fighter = row.Id <= 20;
        const int top = kHighestCheckedMonsterLevel;
        // HP2 holds up to MaxLevelHP2, HP above it.
        if (row.MaxLevelHP2 >= 1)
            CheckFormula(report, name, "HP2", row.HP2, 1, std::min(row.MaxLevelHP2, top),
                         Sign::Positive);
        // With MaxLevelHP2 at 300, HP2 is evaluated at 1-300 and HP from 301 to 1200. At 0 or
        // below HP2 is passed over and HP starts at level 1; at 1200 or more HP is not evaluated.
        if (row.MaxLevelHP2 < top)
            CheckFormula(report, name, "HP", row.HP, std::max(1, row.MaxLevelHP2 + 1), top,
                         Sign::Positive, 3);
        const std::pair<const char*, const std::string*> formulas[] = {
            {"ATK", &row.ATK},
            {"ATKSpeed", &row.ATKSpeed},
            {"MoveSpeed", &row.MoveSpeed},
            {"ATKRange", &row.ATKRange},
            {"CritRate", &row.CritRate},
            {"CritDMG", &row.CritDMG},
            {"DEF", &row.DEF},
            {"ResistBerum", &row.ResistBerum},
            {"ResistCendis", &row.ResistCendis},
            {"ResistOcus", &row.ResistOcus},
            {"ResistThera", &row.ResistThera},
            {"GoldDrop", &row.GoldDrop},
            {"XPDrop", &row.XPDrop},
            {"DiamondDrop", &row.DiamondDrop},
            {"DiamondDropRate", &row.DiamondDropRate}};
        for (const auto& [field, formula] : formulas) {
            std::string f = field;
            Sign sign = Sign::NonNegative;
            if (fighter && (f == "ATK" || f == "ATKSpeed" || f == "MoveSpeed" || f == "ATKRange"))
                sign = Sign::Positive;
            // Overrides the sign picked above: defence and resistances may be negative.
            if (f == "DEF" || f.starts_with("Resist")) sign = Sign::Any;
            // A step of 3 gives 401 levels per formula instead of 1200: 1, 4, 7 up to 1198, then
            // 1200.
            CheckFormula(report, name, f, *formula, 1, top, sign, 3);
        }
    }
    for (int32_t id = 1; id <= 21; ++id)
        if (!seen.contains(id))
            report("", "Id",
                   "no row for monster " + std::to_string(id) + " (" +
                       EnumText(static_cast<Define::Monster>(id)) + ")");
}

void DataValidator::CheckWaves(std::vector<DataProblem>& out) const {
    {
        Report report = ReportTo(out, "MonsterWaveLimitSO");
        const auto& rows = tables_->MonsterWaveLimitSO.Rows();
        std::map<int32_t, int32_t> lastStep;
        std::set<int32_t> bossWaves;
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& row = rows[i];
            std::string name = RowName(
                i, "wave " + std::to_string(row.WaveNumber) + " step " + std::to_string(row.Step));
            if (row.WaveNumber < 1 || row.WaveNumber > 10) {
                report(name, "WaveNumber", "the hand-made waves are 1-10");
                continue;
            }
            // A wave not seen before starts at 0, so its first step must be 1. Steps are counted
            // per wave, so the rows of different waves may be mixed as long as each wave's own
            // steps rise by one.
            int32_t& last = lastStep[row.WaveNumber];
            if (row.Step != last + 1)
                report(name, "Step", "steps of a wave count up from 1 in table order");
            // Taking over the row's step, right or wrong, limits one gap to one report: steps 1,
            // 2, 4, 5 report only the 4.
            last = row.Step;
            if (row.MonsterId < 1 || row.MonsterId > 20)
                report(name, "Monster", "a wave spawns monsters 1-20");
            if (row.MonsterId >= 16 && row.MonsterId <= 20) bossWaves.insert(row.WaveNumber);
            if (row.TotalMonster < 1) report(name, "TotalMonster", "a step spawns at least one");
            // With one monster there is nothing to spread over time, so a single spawn may have a
            // time of 0.
            if (row.TotalMonster > 1 && row.TimePerStep <= 0)
                report(name, "TimePerStep", "a step of several monsters needs time above 0");
            if (row.Level != -1 && row.Level < 1)
                report(name, "Level", "a level is 1 or more, or -1 for the wave number");
        }
        // Checked once all rows are read, as a wave's rows may stand anywhere in the table. Of the
        // ten waves only 5 and 10 are multiples of 5 and need a boss.
        for (int32_t wave = 1; wave <= 10; ++wave) {
            if (!lastStep.contains(wave))
                report("", "WaveNumber", "wave " + std::to_string(wave) + " has no rows");
            else if (wave % 5 == 0 && !bossWaves.contains(wave))
                report("", "Monster", "wave " + std::to_string(wave) + " has no boss");
        }
    }
    Report report = ReportTo(out, "MonsterWaveInfinitySO");
    const auto& rows = tables_->MonsterWaveInfinitySO.Rows();
    // 64-bit bounds, because the last range may run to the int32_t limit and `to + 1` has to go
    // one past it.
    std::vector<std::pair<int64_t, int64_t>> ranges;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        std::string name =
            RowName(i, "waves " + std::to_string(row.FromWave) + "-" + std::to_string(row.ToWave));
        if (row.FromWave > row.ToWave) report(name, "ToWave", "the range ends before it starts");
        ranges.emplace_back(row.FromWave, row.ToWave);
        // Repeats are dropped, because NumMonsterIds is measured against the different monsters:
        // the list 3, 3, 5 allows a pick of at most 2.
        std::set<Define::Monster> distinct(row.MonsterIds.begin(), row.MonsterIds.end());
        for (Define::Monster id : row.MonsterIds)
            if (static_cast<int32_t>(id) < 1 || static_cast<int32_t>(id) > 15)
                report(name, "MonsterIds", EnumText(id) + " is not a normal monster");
        if (row.BossIds.empty()) report(name, "BossIds", "every fifth wave needs a boss to pick");
        for (Define::Monster id : row.BossIds)
            if (static_cast<int32_t>(id) < 16 || static_cast<int32_t>(id) > 20)
                report(name, "BossIds", EnumText(id) + " is not a boss");
        if (row.NumMonsterIds < 1 || row.NumMonsterIds > static_cast<int32_t>(distinct.size()))
            report(name, "NumMonsterIds",
                   "must pick between 1 and " + std::to_string(distinct.size()) + " monsters");
        // This test has to come before the division below, as it rules out a TotalSteps of 0. The
        // next rule truncates: 30 monsters over 10 steps give 3 * 0.9 = 2.7, cut to 2, and pass,
        // while 20 over 10 give 1.8, cut to 1, and are reported.
        if (row.TotalSteps < 1 || row.TotalSteps < row.NumMonsterIds)
            report(name, "TotalSteps", "needs at least one step per picked monster");
        else if (static_cast<int32_t>(row.TotalMonsters / row.TotalSteps * 0.9) < 2)
            report(name, "TotalMonsters", "every step needs at least two monsters");
        if (row.TimePerStepMultiplierFrom <= 0 ||
            row.TimePerStepMultiplierTo < row.TimePerStepMultiplierFrom)
            report(name, "TimePerStepFormula", "needs two multipliers, the first above 0");
    }
    // Sorted by first wave, since unlike the level bands these ranges may stand in any order and
    // may overlap; only holes matter.
    std::sort(ranges.begin(), ranges.end());
    // Waves 1-10 come from MonsterWaveLimitSO, so the ranges have to take over at 11. With 11-50,
    // 40-80 and 90 onwards, `next` goes to 51 and 81, and waves 81-89 are reported.
    int64_t next = 11;
    for (const auto& [from, to] : ranges) {
        // Lies wholly within waves already covered, so it can neither fill nor show a gap.
        if (to < next) continue;
        if (from > next)
            report("", "FromWave",
                   "waves " + std::to_string(next) + "-" + std::to_string(from - 1) +
                       " are in no range");
        next = std::max(next, to + 1);
    }
    // The ranges have to reach the largest int32_t, so that no wave number is left without a
    // range.
    if (next <= std::numeric_limits<int32_t>::max())
        report("", "ToWave", "waves from " + std::to_string(next) + " on are in no range");
}

void DataValidator::CheckMonsterLabAndColonies(std::vector<DataProblem>& out) const {
    {
        Report report = ReportTo(out, "MonsterLabSO");
        static const std::set<std::string, std::less<>> allowed = {
            "ResistBerum", "ResistCendis", "ResistOcus", "ResistThera", "CritRate", "CritDMG"};
        // One counter per quality, starting at 0, so each quality's rows must be numbered 1, 2, 3
        // on their own.
        std::map<Define::MonsterQuality, int32_t> lastRow;
        const auto& rows = tables_->MonsterLabSO.Rows();
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& row = rows[i];
            std::string name = RowName(i, EnumText(row.Quality) + " " + std::to_string(row.Row));
            if (!allowed.contains(row.Name))
                report(name, "Name", Quoted(row.Name) + " is no weak point the battle reads");
            int32_t& last = lastRow[row.Quality];
            if (row.Row != last + 1)
                report(name, "Row", "weak points of a quality count up from 1 in table order");
            last = row.Row;
            if (!ParseNumber(row.Value))
                report(name, "Value", Quoted(row.Value) + " is not a number");
            if (row.RequiredKills < 0) report(name, "RequiredKills", "negative");
            if (row.DiamondForUnlock < 0) report(name, "DiamondForUnlock", "negative");
            CheckText(report, name, "Desc", row.Desc);
        }
    }
    Report report = ReportTo(out, "ColonyFeatureSO");
    const auto& rows = tables_->ColonyFeatureSO.Rows();
    int32_t lastColony = 0;
    std::vector<std::pair<int32_t, int32_t>> gold;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        std::string name = RowName(
            i, row.Feature + " " + std::to_string(row.FromId) + "-" + std::to_string(row.ToId));
        if (row.FromId < 1 || row.FromId > row.ToId)
            report(name, "ToId",
                   "colony ids start at 1 and the range must not end before it starts");
        // Taken from rows of every feature, before the GoldPerSecond filter: if another feature
        // runs to colony 15 and the gold rows stop at 10, colonies 11-15 are reported below.
        lastColony = std::max(lastColony, row.ToId);
        if (row.Feature != "GoldPerSecond") continue;
        gold.emplace_back(row.FromId, row.ToId);
        if (row.Value <= 0) report(name, "Value", "a colony produces some gold");
        if (row.Capacity <= 0) report(name, "Capacity", "a colony holds some gold");
        CheckText(report, name, "Desc", row.Desc);
    }
    // The same gap search as for the endless waves, starting at colony 1 and ending at the highest
    // colony any row names; overlaps pass.
    std::sort(gold.begin(), gold.end());
    int32_t next = 1;
    for (const auto& [from, to] : gold) {
        if (to < next) continue;
        if (from > next)
            report("", "FromId",
                   "no GoldPerSecond row for colonies " + std::to_string(next) + "-" +
                       std::to_string(from - 1));
        next = std::max(next, to + 1);
    }
    if (next <= lastColony)
        report("", "ToId",
               "no GoldPerSecond row for colonies " + std::to_string(next) + "-" +
                   std::to_string(lastColony));
}

// ---------------------------------------------------------------- castle and town

void DataValidator::CheckCastlePlaces(std::vector<DataProblem>& out) const {
    const ConfigTables& t = *tables_;
    // Two tables of the same shape under the same rules; each gets its own Report so that a
    // problem names the right one.
    const std::pair<const CastleUnlockPlaceSO*, std::string> variants[] = {
        {&t.CastleUnlockPlaceSO_AB_TheFirstUnlockHero_0_1,
         "CastleUnlockPlaceSO_AB_TheFirstUnlockHero_0_1"},
        {&t.CastleUnlockPlaceSO_AB_TheFirstUnlockHero_2,
         "CastleUnlockPlaceSO_AB_TheFirstUnlockHero_2"}};
    for (const auto& [table, tableName] : variants) {
        Report report = ReportTo(out, tableName);
        const auto& rows = table->Rows();
        if (rows.empty()) {
            report("", "", "the table has no rows");
            continue;
        }
        const auto& first = rows.front();
        auto holds = [](const std::vector<int32_t>& places, int32_t p) {
            return std::find(places.begin(), places.end(), p) != places.end();
        };
        if (first.CastleLevel != 1 || !holds(first.HeroPlaces, 1) || !holds(first.HeroPlaces, 2))
            report(RowName(0, "castle level " + std::to_string(first.CastleLevel)), "HeroPlaces",
                   "the first row must be castle level 1 and open hero places 1 and 2, where the "
                   "starting heroes stand");
        // Filled across all rows, because a place may open only once in the whole table: place 3
        // at castle levels 2 and 5 is reported at the later row.
        std::set<int32_t> heroes, leaders, towers;
        int32_t lastLevel = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& row = rows[i];
            std::string name = RowName(i, "castle level " + std::to_string(row.CastleLevel));
            // Equal levels are allowed, so several rows may share a castle level; only a drop
            // against the row before is reported.
            if (row.CastleLevel < lastLevel)
                report(name, "CastleLevel",
                       "castle levels must not go down; later rows would never be reached");
            lastLevel = row.CastleLevel;
            if (row.CastleLevel > t.CastleLevelUpSO.MaxLevel())
                report(name, "CastleLevel", "the castle never reaches this level");
            for (int32_t p : row.HeroPlaces) {
                if (p < 1 || p > 10)
                    report(name, "HeroPlaces", "hero places are 1-10, not " + std::to_string(p));
                if (!heroes.insert(p).second)
                    report(name, "HeroPlaces", "place " + std::to_string(p) + " opens twice");
            }
            for (int32_t p : row.LeaderPlaces) {
                if (p < 1 || p > 2)
                    report(name, "LeaderPlaces",
                           "leader places are 1 and 2, not " + std::to_string(p));
                if (!leaders.insert(p).second)
                    report(name, "LeaderPlaces", "place " + std::to_string(p) + " opens twice");
            }
            for (int32_t p : row.TowerPlaces) {
                if (p < 1) report(name, "TowerPlaces", "tower places start at 1");
                if (!towers.insert(p).second)
                    report(name, "TowerPlaces", "place " + std::to_string(p) + " opens twice");
            }
        }
        if (leaders.size() > 2) report("", "LeaderPlaces", "at most 2 leader places in all");
    }
}

void DataValidator::CheckTown(std::vector<DataProblem>& out) const {
    const ConfigTables& t = *tables_;
    Report report = ReportTo(out, "TownUnlockPlaceSO");
    const auto& rows = t.TownUnlockPlaceSO.Rows();
    // Index of the first row that opens the gold-mine place, the storage place, and any other
    // place; empty while no row does. The order rules after the loop need all rows read.
    std::optional<size_t> mineRow, storageRow, thirdRow;
    std::set<int32_t> opened;
    int32_t lastLevel = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        std::string name = RowName(i, "player level " + std::to_string(row.PlayerLevel));
        if (row.PlayerLevel < lastLevel)
            report(name, "PlayerLevel",
                   "player levels must not go down; later rows would never be reached");
        lastLevel = row.PlayerLevel;
        for (int32_t p : row.TownPlaces) {
            if (p == 1000 && !mineRow) mineRow = i;
            if (p == 1001 && !storageRow) storageRow = i;
            if (p != 1000 && p != 1001 && (p < 1 || p > 3))
                report(name, "TownPlaces",
                       "town places are 1000, 1001 and 1-3, not " + std::to_string(p));
            if (!opened.insert(p).second)
                report(name, "TownPlaces", "place " + std::to_string(p) + " opens twice");
        }
        if (!thirdRow && std::any_of(row.TownPlaces.begin(), row.TownPlaces.end(),
                                     [](int32_t p) { return p != 1000 && p != 1001; }))
            thirdRow = i;
    }
    if (!mineRow) report("", "TownPlaces", "no row opens the gold-mine place 1000");
    if (!storageRow) report("", "TownPlaces", "no row opens the storage place 1001");
    // Both in the same row is allowed; only a storage place in an earlier row is reported.
    if (mineRow && storageRow && *storageRow < *mineRow)
        report(RowName(*storageRow), "TownPlaces",
               "the storage place 1001 opens before the gold-mine place 1000");
    if (thirdRow) {
        // The town-building tutorial points at the third place button when that row is reached.
        size_t count = 0;
        // Counts the places of rows up to the player level of that row, rows of the same level
        // included, and stops at the first higher level, which relies on the levels rising in
        // table order.
        for (size_t i = 0; i < rows.size() && rows[i].PlayerLevel <= rows[*thirdRow].PlayerLevel;
             ++i)
            count += rows[i].TownPlaces.size();
        if (count < 3)
            report(RowName(*thirdRow), "TownPlaces",
                   "only " + std::to_string(count) +
                       " places are open when the town-building tutorial needs a third");
    }
    // Compares the row that opens the gold mine with the town's own level: with
    // Town_RequiredPlayerLevel at 8 and the mine at 5 the row is reported. A value that is no
    // whole number is skipped here, as CheckSettings reports it.
    if (mineRow) {
        for (const auto& row : t.TownConfigSO.Rows())
            if (row.Name == "Town_RequiredPlayerLevel")
                if (auto level = ParseInt32(row.Value);
                    level && *level > rows[*mineRow].PlayerLevel)
                    report(RowName(*mineRow), "PlayerLevel",
                           "the gold mine opens before the town does (Town_RequiredPlayerLevel " +
                               std::to_string(*level) + ")");
    }

    Report buildings = ReportTo(out, "TownBuildingSO");
    std::set<int32_t> seen;
    const auto& brows = t.TownBuildingSO.Rows();
    for (size_t i = 0; i < brows.size(); ++i) {
        const auto& row = brows[i];
        std::string name = IdName(i, row.Id);
        if (row.Id < 1 || row.Id > 5)
            buildings(name, "Id", "no building has this id (1-5)");
        else if (!seen.insert(row.Id).second)
            buildings(name, "Id", "a second row for this id");
        if (row.Gold < 0 || row.Diamond < 0) buildings(name, "Gold", "a price is negative");
        if (row.MinPlayerLevel < 1) buildings(name, "MinPlayerLevel", "levels start at 1");
        CheckText(buildings, name, "Name", row.Name);
        CheckText(buildings, name, "Desc", row.Desc);
    }
    for (int32_t id = 1; id <= 5; ++id)
        if (!seen.contains(id))
            buildings("", "Id",
                      "no row for building " + EnumText(static_cast<Define::Building>(id)));

    Report features = ReportTo(out, "InnovationHouseFeatureSO");
    std::set<int32_t> fseen;
    std::map<int32_t, int> perGroup;
    const auto& frows = t.InnovationHouseFeatureSO.Rows();
    for (size_t i = 0; i < frows.size(); ++i) {
        const auto& row = frows[i];
        std::string name = IdName(i, row.Id);
        if (row.Id < 1 || row.Id > 57)
            features(name, "Id", "no feature has this id (1-57)");
        else if (!fseen.insert(row.Id).second)
            features(name, "Id", "a second row for this id");
        if (row.Group < 1) features(name, "Group", "groups start at 1");
        ++perGroup[row.Group];
        if (row.Name.empty()) features(name, "Name", "the name is empty");
    }
    for (int32_t id = 1; id <= 57; ++id)
        if (!fseen.contains(id))
            features("", "Id",
                     "no row for feature " + EnumText(static_cast<Define::InnovationFeature>(id)));
    // Layer 2 opens once every layer-1 group has four features unlocked.
    for (int32_t group = 1; group <= 3; ++group)
        if (perGroup[group] < 4)
            features("", "Group",
                     "group " + std::to_string(group) + " has " + std::to_string(perGroup[group]) +
                         " features; layer 2 needs 4 unlocked");

    Report resources = ReportTo(out, "ResourceSO");
    std::set<int32_t> rseen;
    const auto& rrows = t.ResourceSO.Rows();
    for (size_t i = 0; i < rrows.size(); ++i) {
        const auto& row = rrows[i];
        std::string name = IdName(i, row.Id);
        if (row.Id < 1 || row.Id > 5)
            resources(name, "Id", "no resource has this id (1-5)");
        else if (!rseen.insert(row.Id).second)
            resources(name, "Id", "a second row for this id");
        // The text keys are built from the name without its spaces: a Name of "A B" asks for
        // Resource_AB_Name and Resource_AB_Desc.
        std::string key;
        for (char c : row.Name)
            if (c != ' ') key += c;
        CheckText(resources, name, "Name", "Resource_" + key + "_Name");
        CheckText(resources, name, "Desc", "Resource_" + key + "_Desc");
    }
    for (int32_t id = 1; id <= 5; ++id)
        if (!rseen.contains(id))
            resources("", "Id",
                      "no row for resource " + EnumText(static_cast<Define::Resource>(id)));
}

// ---------------------------------------------------------------- player and temple skills

namespace {
// Value of the first setting with this name. An absent key and a value that is no whole number
// both give nullopt, so callers supply their own default.
std::optional<int32_t> ConfigInt(const std::vector<GameConfigSO::Row>& rows,
                                 const std::string& key) {
    for (const auto& row : rows)
        if (row.Name == key) return ParseInt32(row.Value);
    return std::nullopt;
}
}  // namespace

void DataValidator::CheckPlayerAndTempleSkills(std::vector<DataProblem>& out) const {
    const ConfigTables& t = *tables_;
    // The default lets the formula checks run when the setting is absent or unreadable;
    // CheckSettings reports the setting itself.
    const int maxPerOne = ConfigInt(t.GameConfigSO.Rows(), "SkillPoint_MaxLevelPerOne").value_or(1);
    {
        Report report = ReportTo(out, "PlayerSkillSO");
        static const std::vector<std::string> needed = {"SkillCountdown",
                                                        "BonusGold",
                                                        "BonusEXP",
                                                        "ATK",
                                                        "ATK_HeroLeader",
                                                        "ATK_Berum",
                                                        "ATK_Cendis",
                                                        "ATK_Ocus",
                                                        "ATK_Thera",
                                                        "CritRate",
                                                        "HP_LeaderSummoner",
                                                        "DEF_Castle",
                                                        "ATKSpeed_CastleArcher",
                                                        "RecvDMG_LeaderSummonee"};
        const auto& rows = t.PlayerSkillSO.Rows();
        std::set<std::string, std::less<>> names;
        std::set<int32_t> tiers;
        int32_t lastTier = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& row = rows[i];
            std::string name = RowName(i, row.Name);
            if (!names.insert(row.Name).second) report(name, "Name", "a second row of this name");
            tiers.insert(row.RequiredPlayerLevel);
            if (row.RequiredPlayerLevel < lastTier)
                report(name, "RequiredPlayerLevel", "tiers must not go down in table order");
            lastTier = row.RequiredPlayerLevel;
            // Level 0 is part of the range, so the formula must not be negative there either; the
            // upper end is the setting SkillPoint_MaxLevelPerOne.
            CheckFormula(report, name, "Value", row.Value, 0, maxPerOne, Sign::NonNegative);
            CheckText(report, name, "Desc", row.Desc);
        }
        for (const auto& n : needed)
            if (!names.contains(n)) report("", "Name", "no row named " + Quoted(n));
        // A set keeps the levels sorted and single, so its size is the number of tiers and its
        // first entry the lowest. The size is tested first, so begin() is read only when there are
        // three entries: levels 0, 0, 10, 30 pass, 0 and 10 alone do not.
        if (tiers.size() != 3 || *tiers.begin() != 0)
            report(
                "", "RequiredPlayerLevel",
                "needs exactly three tiers, the first at 0; found " + std::to_string(tiers.size()));
    }
    Report report = ReportTo(out, "TempleSkillSO");
    static const std::vector<std::string> needed = {"GoldPerKill", "ATK_Hero", "ATK_CastleArcher",
                                                    "HP_Castle"};
    const int from = ConfigInt(t.GameConfigSO.Rows(), "TemplePoint_FromPlayerLevelGet").value_or(0);
    // Counts the player levels from `from` to the last, both included: a last level of 100 and a
    // start at 20 give 81. The floor of 1 applies when the start lies past the last level.
    const int maxTemple = std::max(1, t.PlayerLevelUpSO.MaxLevel() - from + 1);
    std::set<std::string, std::less<>> names;
    const auto& rows = t.TempleSkillSO.Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        std::string name = RowName(i, row.Name);
        if (!names.insert(row.Name).second) report(name, "Name", "a second row of this name");
        CheckFormula(report, name, "Value", row.Value, 0, maxTemple, Sign::NonNegative);
        CheckText(report, name, "Desc", row.Desc);
    }
    for (const auto& n : needed)
        if (!names.contains(n)) report("", "Name", "no row named " + Quoted(n));
}

// ---------------------------------------------------------------- elements

void DataValidator::CheckElements(std::vector<DataProblem>& out) const {
    const ConfigTables& t = *tables_;
    // Elements that at least one character has. Only these need a row in ElementalSO; an element
    // nobody uses may be left out.
    std::set<Define::Elemental> inUse;
    for (const auto& row : t.CharacterSO.Rows())
        if (row.Elemental != Define::Elemental::None) inUse.insert(row.Elemental);
    {
        Report report = ReportTo(out, "ElementalSO");
        std::set<Define::Elemental> seen;
        const auto& rows = t.ElementalSO.Rows();
        for (size_t i = 0; i < rows.size(); ++i) {
            std::string name = RowName(i, EnumText(rows[i].Elemental));
            if (!seen.insert(rows[i].Elemental).second) report(name, "Elemental", "a second row");
            CheckText(report, name, "Name", rows[i].Name);
        }
        for (Define::Elemental e : inUse)
            if (!seen.contains(e)) report("", "Elemental", "no row for " + EnumText(e));
    }
    Report report = ReportTo(out, "ElementalBoostSO");
    static const std::set<std::string, std::less<>> attributes = {
        "ATK",       "ATKSpeed", "HP",           "DEF",         "BossDMG",        "Slow",
        "Knockback", "Recede",   "CritRateFlat", "CritDMGFlat", "DeCritRateFlat", "DeCritDMGFlat",
        "Reload",    "Stun",     "Freeze"};
    const auto& rows = t.ElementalBoostSO.Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        std::string name = RowName(i, row.Name);
        if (row.Elemental == Define::Elemental::None)
            report(name, "Elemental", "no element to count");
        if (row.EntityCount < 1) report(name, "EntityCount", "counts start at 1");
        // Splits at the first underscore: "ATK_Berum" gives "ATK" and "Berum". Without one, find
        // returns npos, the whole name becomes the attribute and the target stays empty, and the
        // test below reports the name.
        size_t split = row.Name.find('_');
        std::string attribute = row.Name.substr(0, split);
        std::string target = split == std::string::npos ? "" : row.Name.substr(split + 1);
        bool element = false;
        // The element is matched without regard to case while the attribute before it must match
        // exactly, so "ATK_berum" passes and "atk_Berum" does not.
        for (const auto& member : Members<Define::Elemental>())
            if (member.value != Define::Elemental::None &&
                detail::EqualsIgnoreCase(member.name, target))
                element = true;
        if (split == std::string::npos || !attributes.contains(attribute) || !element)
            report(name, "Name", "must be an attribute, \"_\" and an element, like \"ATK_Berum\"");
        CheckText(report, name, "Desc", row.Desc);
    }
}

// ---------------------------------------------------------------- tutorials

void DataValidator::CheckTutorials(std::vector<DataProblem>& out) const {
    {
        Report report = ReportTo(out, "TutorialSO");
        const auto& rows = tables_->TutorialSO.Rows();
        std::set<int32_t> seen;
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& row = rows[i];
            std::string name = IdName(i, row.Id);
            // The name is only compared for the first row of a valid id, so a row gives at most
            // one problem here.
            if (row.Id < 1 || row.Id > 9)
                report(name, "Id", "tutorials are 1-9");
            else if (!seen.insert(row.Id).second)
                report(name, "Id", "a second row for this id");
            else if (row.Name != EnumText(static_cast<TutorialEnum>(row.Id)))
                report(name, "Name",
                       "tutorial " + std::to_string(row.Id) + " is " +
                           EnumText(static_cast<TutorialEnum>(row.Id)));
        }
        // No loop looks for absent ids here: an absent tutorial shows up as a row count below 9,
        // or as a repeated or invalid id when the count is right.
        if (rows.size() != 9) report("", "", "needs 9 rows, has " + std::to_string(rows.size()));
    }
    Report report = ReportTo(out, "TutorialStepSO");
    const auto& rows = tables_->TutorialStepSO.Rows();
    std::set<int32_t> tutorials;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        std::string name = IdName(i, row.Id);
        // The id has to equal the 1-based position, so a swapped pair gives two reports, and a
        // removed row one for each row after it.
        if (row.Id != static_cast<int32_t>(i) + 1)
            report(name, "Id", "step ids run 1-19 in step order");
        if (row.TutorialId < 1 || row.TutorialId > 9) {
            report(name, "Tutorial", "no such tutorial");
        } else {
            // Step names start with the name of their tutorial and an underscore; the message cuts
            // that underscore off again to show the bare name.
            std::string prefix = EnumText(static_cast<TutorialEnum>(row.TutorialId)) + "_";
            if (!row.Name.starts_with(prefix))
                report(name, "Name",
                       "a step of " + prefix.substr(0, prefix.size() - 1) + " is named " + prefix +
                           "...");
        }
        tutorials.insert(row.TutorialId);
        CheckText(report, name, "Message", row.Message);
    }
    if (rows.size() != 19) report("", "", "needs 19 rows, has " + std::to_string(rows.size()));
    for (int32_t id = 1; id <= 9; ++id)
        if (!tutorials.contains(id))
            report("", "Tutorial",
                   "tutorial " + EnumText(static_cast<TutorialEnum>(id)) + " has no step");
}

// ---------------------------------------------------------------- rewards

void DataValidator::CheckRewards(std::vector<DataProblem>& out) const {
    auto resource = [](const Report& report, const std::string& row, int32_t id) {
        if (id < 1 || id > 5) report(row, "Resource", "no resource " + std::to_string(id));
    };
    {
        Report report = ReportTo(out, "LuckyWheelSlotSO");
        const auto& rows = tables_->LuckyWheelSlotSO.Rows();
        if (rows.empty()) report("", "", "the wheel has no slots");
        std::set<int32_t> slots;
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& row = rows[i];
            std::string name = RowName(i, "slot " + std::to_string(row.Slot));
            if (!slots.insert(row.Slot).second) report(name, "Slot", "a second row for this slot");
            resource(report, name, row.ResourceId);
            if (row.AmountMin < 0 || row.AmountMax < row.AmountMin)
                report(name, "AmountMax", "the amount range is empty or negative");
            // The wheel scales only gold by the player's best battle gold.
            if (row.MultiFactor < 0)
                report(name, "MultiFactor", "must be 0 or more");
            else if (row.MultiFactor != 0 && row.ResourceId != 2)
                report(name, "MultiFactor", "only a gold slot may have a MultiFactor");
        }
    }
    {
        Report report = ReportTo(out, "DailyRewardRowSO");
        const auto& rows = tables_->DailyRewardRowSO.Rows();
        std::map<int32_t, int> perDay;
        int32_t lastDay = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& row = rows[i];
            std::string name = RowName(i, "day " + std::to_string(row.Day));
            if (row.Day < 1) report(name, "Day", "days start at 1");
            ++perDay[row.Day];
            lastDay = std::max(lastDay, row.Day);
            resource(report, name, row.ResourceId);
            if (row.AmountMin < 0 || row.AmountMax < row.AmountMin)
                report(name, "AmountMax", "the amount range is empty or negative");
            if (row.MultiFactor < 1) report(name, "MultiFactor", "must be 1 or more");
        }
        if (lastDay < 7)
            report("", "Day", "a cycle needs at least 7 days, has " + std::to_string(lastDay));
        lastDay = BoundedLast(report, "Day", lastDay, "day");
        for (int32_t day = 1; day <= lastDay; ++day) {
            // operator[] gives 0 for a day without rows. Days 1-6 need one row, day 7 and later at
            // least four: three rows pass on day 3 and are reported on day 7.
            int count = perDay[day];
            if (count == 0)
                report("", "Day", "day " + std::to_string(day) + " has no reward row");
            else if (day >= 7 && count < 4)
                report("", "Day",
                       "day " + std::to_string(day) + " draws 4 rewards but has " +
                           std::to_string(count) + " rows");
        }
    }
    Report report = ReportTo(out, "AdsChainRowSO");
    const auto& rows = tables_->AdsChainRowSO.Rows();
    std::set<int32_t> chain;
    int32_t last = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        std::string name = RowName(i, "row " + std::to_string(row.Row));
        if (row.Row < 1) report(name, "Row", "chain rows start at 1");
        // A set, since several rows may share a chain row; what the loop below looks for is a
        // number with no row at all.
        chain.insert(row.Row);
        last = std::max(last, row.Row);
        resource(report, name, row.ResourceId);
        if (row.MaxLevel2 >= row.MaxLevel3)
            report(name, "MaxLevel3", "MaxLevel2 must be below MaxLevel3");
        if (row.Amount < 0 || row.Amount2 < 0 || row.Amount3 < 0)
            report(name, "Amount", "a negative amount");
    }
    if (rows.empty()) report("", "", "the chain has no rows");
    last = BoundedLast(report, "Row", last, "chain row");
    for (int32_t r = 1; r <= last; ++r)
        if (!chain.contains(r))
            report("", "Row", "chain row " + std::to_string(r) + " has no candidate");
}

// ---------------------------------------------------------------- settings

void DataValidator::CheckSettings(std::vector<DataProblem>& out) const {
    // Works for any settings table whose rows have Name and Value. Each needed key must be there
    // with a whole number; other keys may hold any text, and are only tested for repeats.
    auto keys = [&](const auto& rows, const std::string& table,
                    const std::vector<std::string>& needed) {
        Report report = ReportTo(out, table);
        std::set<std::string, std::less<>> seen;
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& row = rows[i];
            std::string name = RowName(i, row.Name);
            if (!seen.insert(row.Name).second) report(name, "Name", "a second row of this key");
            if (std::find(needed.begin(), needed.end(), row.Name) != needed.end() &&
                !ParseInt32(row.Value))
                report(name, "Value", Quoted(row.Value) + " is not a whole number");
        }
        for (const auto& key : needed)
            if (!seen.contains(key)) report("", "Name", "no row for key " + Quoted(key));
    };
    keys(tables_->GameConfigSO.Rows(), "GameConfigSO",
         {"DiamondForResetSkill", "SkillPoint_MaxPlayerLevelGet", "SkillPoint_MaxLevelPerOne",
          "SkillPoint_DiamondForReset", "SkillPoint_RequiredPlayerLevelToUnlock",
          "TemplePoint_FromPlayerLevelGet", "TemplePoint_DiamondForReset",
          "WorldMap_RequiredPlayerLevelToUnlock"});
    keys(tables_->TownConfigSO.Rows(), "TownConfigSO",
         {"Town_RequiredPlayerLevel", "InnovationHouse_DiamondForUnlockFeature_Layer1",
          "InnovationHouse_RockForUnlockFeature_Layer1",
          "InnovationHouse_DiamondForUnlockFeature_Layer2",
          "InnovationHouse_RockForUnlockFeature_Layer2", "InnovationHouse_DiamondForResetTree",
          "InnovationHouse_RockForResetTree",
          "InnovationHouse_RequiredPlayerLevelForUnlockNextLayer"});
}

// ---------------------------------------------------------------- shop and names

void DataValidator::CheckShopAndNames(std::vector<DataProblem>& out) const {
    {
        Report report = ReportTo(out, "ShopSO");
        const auto& rows = tables_->ShopSO.Rows();
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& row = rows[i];
            std::string name = RowName(i, row.Name);
            if (row.Resources.empty()) report(name, "Resource", "the item gives nothing");
            for (const auto& r : row.Resources) {
                if (r.ResourceId < 1 || r.ResourceId > 5)
                    report(name, "Resource", "no resource " + std::to_string(r.ResourceId));
                if (r.Amount <= 0) report(name, "Amount", "an amount must be above 0");
            }
        }
        // Packs are looked up by their full name, the tabs below by a word within the name, so
        // "Gold" is satisfied by any item whose name contains it.
        auto named = [&](const std::string& n) {
            return std::any_of(rows.begin(), rows.end(),
                               [&](const auto& r) { return r.Name == n; });
        };
        for (const char* pack : {"Ad Remove Pack", "Growth Pack", "Starter Pack"})
            if (!named(pack)) report("", "Name", "no row named " + Quoted(pack));
        for (const char* word : {"Gold", "Diamond", "AutoBattle", "X3 Speed"})
            if (std::none_of(rows.begin(), rows.end(),
                             [&](const auto& r) { return r.Name.find(word) != std::string::npos; }))
                report("", "Name", "no row for the shop tab " + Quoted(word));
    }
    Report report = ReportTo(out, "PlayerNameForRandomSO");
    constexpr size_t kEnoughNames = 100;
    std::set<std::string, std::less<>> names;
    const auto& rows = tables_->PlayerNameForRandomSO.Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Name.empty()) report(RowName(i), "Name", "an empty name");
        // Only different names count towards the 100, so repeats in the list do not help.
        names.insert(rows[i].Name);
    }
    if (names.size() < kEnoughNames)
        report("", "Name",
               "only " + std::to_string(names.size()) +
                   " different names for 581 leaderboard opponents; needs " +
                   std::to_string(kEnoughNames));
}

// ---------------------------------------------------------------- skill values with add-ons

SkillValueBook OwnSkillValues(const ConfigTables& tables) {
    // Values that are no number are left out here without a report, since reporting them is left
    // to CheckSkillValues; for a repeated key the last row wins.
    SkillValueBook own;
    for (const auto& row : tables.CharacterSkillValueSO.Rows())
        if (std::optional<double> value = ParseNumber(row.Value))
            own[row.SkillId][row.Key] = *value;
    return own;
}

SkillValueBook SkillValuesWithAddons(const ConfigTables& tables) {
    SkillValueBook own = OwnSkillValues(tables);
    // Sums are written to `full` but read from `own`, so the order of the addon map has no effect.
    // A base ATK of 10 with addon values of 5 and 3 ends at 18, and a key only the addon has
    // starts from 0.
    SkillValueBook full = own;
    for (const auto& [addon, base] : AddonBases())
        for (const auto& [key, value] : own[addon]) full[base][key] += value;
    return full;
}

// ---------------------------------------------------------------- the program's option

int RunDataValidation(const std::filesystem::path& assetsDir, std::ostream& out) {
    DataValidator validator;
    validator.LoadFromAssets(assetsDir);
    std::vector<DataProblem> problems = validator.Validate();
    for (const auto& problem : problems) out << problem.ToString() << '\n';
    // The number of problems printed, so 0 tells the caller that nothing was found.
    return static_cast<int>(problems.size());
}

int RunDataValidation(std::ostream& out) {
    return RunDataValidation(engine::AssetsDir(), out);
}

}  // namespace ramparion
