/*
 * Pushes raw input through the game's own readers and swallows only the exception types each
 * reader may raise for bad data; other exceptions leave the entry. The entries that need tables,
 * files or a database share one Context, built on first use. To keep one input from influencing
 * the next, TableJson puts the shipped rows back, DataFolderFiles starts with an emptied folder,
 * and TableJson and Formula clear the formula cache. Targets() pairs each entry with its name.
 */
#include "fuzz/FuzzEntries.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "data/config/DatabaseConfigManager.h"
#include "data/config/TableReadError.h"
#include "data/config/validation/DataValidator.h"
#include "data/storage/Database.h"
#include "data/storage/DbConfiguration.h"
#include "data/storage/DbHelper.h"
#include "data/storage/DbSchema.h"
#include "data/storage/backup/BackupError.h"
#include "data/storage/dao/AllDAO.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Settings.h"
#include "engine/localization/StringTable.h"
#include "engine/platform/Paths.h"
#include "engine/sdk/RemoteConfigStore.h"
#include "framework/AESEncrypt.h"
#include "framework/CryptographicException.h"
#include "framework/FormatException.h"
#include "framework/FormulaCache.h"
#include "framework/FormulaError.h"
#include "framework/Helper.h"
#include "services/GameClosed.h"
#include "state/FormulaCount.h"

namespace ramparion::fuzz {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk. An empty file gives an empty string: inserting
// nothing only sets the fail bit of the string stream, which str() ignores.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces earlier content. The length is passed explicitly, so zero bytes inside the input are
// written too.
void WriteFile(const fs::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// A finding the game would not report as bad input.
[[noreturn]] void Finding(const std::string& what) {
    // std::logic_error does not derive from std::runtime_error, so the runtime_error handlers in
    // this file cannot swallow a finding.
    throw std::logic_error("fuzz finding: " + what);
}

// What every entry shares, made on first use and kept for the process: an application for the
// scene objects and tasks, the shipped tables, and a scratch folder for files and the database.
class Context {
  public:
    static Context& Get() {
        static Context* context = new Context();  // outlives every input; never torn down
        return *context;
    }

    // Members are constructed in declaration order, so the application already exists when the
    // constructor body creates its scene object.
    engine::Application app;
    fs::path scratch;
    DataValidator validator;
    // The pointers come from `validator`, which keeps the tables. The transparent std::less<> lets
    // find() take a string_view without building a string first.
    std::map<std::string, BaseTable*, std::less<>> tables;
    // The original JSON under the same keys as `tables`; TableJson relies on both maps being
    // filled together.
    std::map<std::string, std::string, std::less<>> shippedTexts;
    DbConfiguration db;

  private:
    Context() {
        // Bad input is logged by the game; thousands of such lines a second help nobody here.
        engine::Log::SetLevel(engine::LogLevel::Off);
        // The process id keeps parallel runs apart: process 4242 works in "ramparion-fuzz-4242". A
        // folder left by an earlier process with the same id is removed first.
        scratch = fs::temp_directory_path() / ("ramparion-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(scratch);
        fs::create_directories(scratch / "files");
        std::atexit([] {
            // The error_code overload reports failure without throwing; an exception leaving an
            // exit handler would terminate the process.
            std::error_code ec;
            fs::remove_all(Get().scratch, ec);
        });

        const fs::path config = engine::AssetsDir() / "config";
        validator.LoadFromAssets(engine::AssetsDir());
        // The shipped tables must validate without problems before the first input is tried.
        if (!validator.Validate().empty()) Finding("the shipped data has problems");
        for (auto& [name, table] : validator.Tables().TablesByField()) {
            tables.emplace(name, table);
            shippedTexts.emplace(name, ReadFile(config / (name + ".json")));
        }
        // The backup's check reads the tables of the running game.
        engine::GameObject::Create("[DatabaseConfigManager]")
            ->AddComponent<DatabaseConfigManager>()
            ->LoadTables(config);

        // The database lies inside the scratch folder, so the exit handler deletes it along with
        // the rest.
        db.Path = scratch / DiskData::DbHelper::FileName;
        db.SchemaVersion = DiskData::DbHelper::SchemaVersion;
        db.Schema = DbSchema::All();
        db.EncryptionKey = std::string(64, 'f');
    }
};

// Restores `text` into the scratch database; the errors of a refused backup are expected.
void RestoreOrRefuse(const Context& c, const std::string& text) {
    try {
        DiskData::AllDAO::RestoreFromJsonBackup(c.db, text);
    } catch (const DiskData::BackupError&) {
    } catch (const FormatException&) {
    } catch (const CryptographicException&) {
    }
    // Reached after an accepted backup and after an expected refusal alike.
    Database::CloseIdleSessions();
}

// The order matters: the first input byte selects a kind by its position, so inserting or moving
// one changes what kept inputs exercise. Count must stay last, because it is the divisor.
enum class FileKind {
    Preferences,
    RemoteConfigScript,
    RemoteConfigCache,
    GameClosedRecord,
    Settings,
    StringTable,
    Count
};

// Nothing is caught here, so damaged preferences must be readable without an exception. The write
// at the end runs on top of whatever the file held.
void ReadPreferences(const fs::path& file) {
    engine::Preferences prefs(file);
    (void)prefs.GetInt("app_version");
    (void)prefs.GetFloat("volume");
    (void)prefs.GetString("selected-locale");
    (void)prefs.HasKey("appmetrica_game_closed");
    prefs.SetString("selected-locale", "en");
}

// With `fetch` false only the store's construction meets the file; with true a fetch, an
// activation and two reads follow.
void ReadRemoteConfig(Context& c, const fs::path& dir, bool fetch) {
    engine::RemoteConfigStore store(dir);
    if (!fetch) return;
    // Without a script the fetch fails on the next frame, unless the cache answers first.
    engine::Task<engine::FetchTaskOutcome> task = store.FetchAsync(engine::TimeSpan::FromHours(3));
    // The tasks advance only as frames are stepped, so the frames are driven by hand. A task still
    // pending after two of them counts as a finding.
    c.app.StepFrames(2);
    if (!task.IsCompleted()) Finding("a fetch without a script did not end");
    (void)task.Result();
    engine::Task<bool> activated = store.ActivateAsync();
    c.app.StepFrames(2);
    if (!activated.IsCompleted()) Finding("an activation did not end");
    (void)store.GetInt("AB_New3DMODEL");
    (void)store.GetString("AB_New3DMODEL");
}

void ReadGameClosed(const std::string& text) {
    // Text that holds no record must come back empty and not as an exception, since none is caught
    // here.
    auto record = GameClosed::FromJson(text);
    if (!record) return;
    // Round trip: a record that was accepted is written out and parsed again, and each compared
    // field must survive.
    auto back = GameClosed::FromJson(record->ToJson());
    if (!back || back->BattleMode != record->BattleMode ||
        back->LevelNumber != record->LevelNumber || back->Progress != record->Progress ||
        !back->UTCTimeStart.EqualsExact(record->UTCTimeStart))
        Finding("the interrupted-battle record does not read back as written");
}

void ReadSettings(const fs::path& file) {
    engine::Settings settings(file);
    std::vector<std::string> keys;
    try {
        keys = settings.Keys();
    } catch (const std::runtime_error&) {
        return;  // a damaged file: every read says so
    }
    for (const std::string& key : keys) {
        // Every key is read as all four types, whatever it holds, so mismatches are expected. Each
        // read has its own handler, so a failing GetInt does not skip GetBool.
        auto attempt = [&](auto read) {
            try {
                read();
            } catch (const std::runtime_error&) {
            }
        };
        attempt([&] { (void)settings.GetString(key); });
        attempt([&] { (void)settings.GetInt(key); });
        attempt([&] { (void)settings.GetBool(key); });
        attempt([&] { (void)settings.GetStringList(key); });
    }
}

// Covers both loading and a lookup; the key may well be absent from the input's table.
void ReadStringTable(const fs::path& file) {
    try {
        engine::StringTable table = engine::StringTable::Load(file);
        (void)table.Find("Gold");
    } catch (const std::runtime_error&) {
    }
}

}  // namespace

void TableJson(std::string_view input) {
    // The first newline splits name from JSON. Without one, or with an unknown table name, the
    // input is dropped before any table is touched.
    const size_t end = input.find('\n');
    if (end == std::string_view::npos) return;
    Context& c = Context::Get();
    auto table = c.tables.find(input.substr(0, end));
    if (table == c.tables.end()) return;
    try {
        // A newline as the last byte is fine: substr at the end of the view gives an empty text.
        table->second->ConvertFromJson(std::string(input.substr(end + 1)));
    } catch (const TableReadError&) {
        return;  // the old rows stay, and were checked already
    }
    (void)c.validator.Validate();
    // Problems found by the validation are ignored, because odd rows are expected here. The
    // shipped text then goes back in, so the next input meets the same tables.
    table->second->ConvertFromJson(c.shippedTexts.find(table->first)->second);
    // Drops the formulas cached while the input's rows were checked, so they do not pile up over a
    // long run.
    FormulaCache::ForThisThread().Clear();
}

void BackupText(std::string_view input) {
    Context& c = Context::Get();
    const std::string json(input);
    RestoreOrRefuse(c, json);
    // Encrypting the text first lets arbitrary JSON get past the decryption and reach the parser
    // and the checks.
    RestoreOrRefuse(c, AESEncrypt::EncryptToString(json));
}

void DataFolderFiles(std::string_view input) {
    if (input.empty()) return;
    Context& c = Context::Get();
    // The cast to unsigned char keeps bytes above 127 from turning negative: byte 200 gives 200 %
    // 6 = 2, the remote config cache.
    const auto kind = static_cast<FileKind>(static_cast<unsigned char>(input[0]) %
                                            static_cast<unsigned>(FileKind::Count));
    const std::string content(input.substr(1));
    const fs::path dir = c.scratch / "files";
    // Files of the previous input must go, or a leftover cache could answer a fetch meant to run
    // on other content.
    fs::remove_all(dir);
    fs::create_directories(dir);
    switch (kind) {
        case FileKind::Preferences:
            WriteFile(dir / engine::Preferences::FileName, content);
            ReadPreferences(dir / engine::Preferences::FileName);
            break;
        case FileKind::RemoteConfigScript:
            WriteFile(dir / "remote_config.json", content);
            ReadRemoteConfig(c, dir, false);
            break;
        case FileKind::RemoteConfigCache:
            WriteFile(dir / "remote_config_cache.json", content);
            ReadRemoteConfig(c, dir, true);
            break;
        case FileKind::GameClosedRecord:
            ReadGameClosed(content);
            break;
        case FileKind::Settings:
            WriteFile(dir / "settings.json", content);
            ReadSettings(dir / "settings.json");
            break;
        case FileKind::StringTable:
            WriteFile(dir / "fr.json", content);
            ReadStringTable(dir / "fr.json");
            break;
        // Cannot be reached, since the remainder is always below Count; it is listed so the switch
        // names every enumerator.
        case FileKind::Count:
            break;
    }
}

void Formula(std::string_view input) {
    const std::string formula(input);
    // Covers zero, ordinary, very large and negative levels; a FormulaError at one level does not
    // stop the others.
    for (double level : {0.0, 1.0, 7.0, 500.0, 100000.0, -3.0}) {
        try {
            (void)Helper::EvaluationString(formula, {{"level", level}});
        } catch (const FormulaError&) {
        }
    }
    // Evaluate may also raise std::range_error, for example for results that do not fit. Value is
    // granted only FormulaError, so a range_error from it is a finding.
    for (int32_t level : {1, 500, INT32_MAX}) {
        try {
            (void)FormulaCount::Evaluate(formula, level);
        } catch (const FormulaError&) {
        } catch (const std::range_error&) {
        }
        try {
            (void)FormulaCount::Value(formula, level);
        } catch (const FormulaError&) {
        }
    }
    FormulaCache::ForThisThread().Clear();
}

// Built on the first call and kept until the process ends, so callers may hold on to the
// reference.
const std::vector<Target>& Targets() {
    static const std::vector<Target> targets = {
        {"table_json", TableJson},
        {"backup_text", BackupText},
        {"data_files", DataFolderFiles},
        {"formula", Formula},
    };
    return targets;
}

}  // namespace ramparion::fuzz
