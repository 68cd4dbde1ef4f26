#pragma once
// Checks the shipped configuration tables and the English string table against the rules the
// game relies on when it reads them, and reports every fault it finds rather than the first.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/config/ConfigTables.h"
#include "data/config/validation/DataProblem.h"
#include "data/config/validation/TableFileNotes.h"

namespace ramparion {

class DataValidator {
  public:
    DataValidator();
    ~DataValidator();
    DataValidator(const DataValidator&) = delete;
    DataValidator& operator=(const DataValidator&) = delete;

    // Reads <assetsDir>/config/<Table>.json for every table and <assetsDir>/localization/en.json,
    // and checks the other string tables there against it.
    // A file that is missing, damaged or holds a key its table does not read is a problem of its
    // own; the other tables still load and are checked.
    void LoadFromAssets(const std::filesystem::path& assetsDir);

    // For checks over tables built in code.
    ConfigTables& Tables() { return *tables_; }
    void SetTexts(std::set<std::string, std::less<>> texts) { texts_ = std::move(texts); }
    // The picture font the picture table is checked against (tests point it elsewhere).
    void SetPictureFont(std::filesystem::path font) { pictureFont_ = std::move(font); }

    // The problems of loading followed by those of the content rules.
    std::vector<DataProblem> Validate() const;

  private:
    using Report = std::function<void(std::string row, std::string field, std::string message)>;

    void CheckCharacters(std::vector<DataProblem>& out) const;
    void CheckSkills(std::vector<DataProblem>& out) const;
    void CheckSkillValues(std::vector<DataProblem>& out) const;
    void CheckBandTables(std::vector<DataProblem>& out) const;
    void CheckMonsters(std::vector<DataProblem>& out) const;
    void CheckWaves(std::vector<DataProblem>& out) const;
    void CheckMonsterLabAndColonies(std::vector<DataProblem>& out) const;
    void CheckCastlePlaces(std::vector<DataProblem>& out) const;
    void CheckTown(std::vector<DataProblem>& out) const;
    void CheckPlayerAndTempleSkills(std::vector<DataProblem>& out) const;
    void CheckElements(std::vector<DataProblem>& out) const;
    void CheckTutorials(std::vector<DataProblem>& out) const;
    void CheckRewards(std::vector<DataProblem>& out) const;
    void CheckSettings(std::vector<DataProblem>& out) const;
    void CheckShopAndNames(std::vector<DataProblem>& out) const;
    void CheckText(const Report& report, const std::string& row, const std::string& field,
                   const std::string& key) const;

    std::unique_ptr<ConfigTables> tables_;
    std::set<std::string, std::less<>> texts_;
    std::vector<DataProblem> loadProblems_;
    TableFileNotes fileNotes_;
    // Where LoadFromAssets read from: its picture table is checked too.
    std::optional<std::filesystem::path> assetsDir_;
    std::filesystem::path pictureFont_;
};

// Checks the shipped assets (engine::AssetsDir()) and prints one line per problem; returns how
// many there were. Backs the program's --validate-data option.
int RunDataValidation(std::ostream& out);
int RunDataValidation(const std::filesystem::path& assetsDir, std::ostream& out);

}  // namespace ramparion
