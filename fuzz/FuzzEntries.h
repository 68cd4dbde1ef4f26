#pragma once
// What the fuzz programs feed their inputs to, and what the test run replays every kept input
// through: each entry reads one outside text the way the game reads it. The errors the game
// reports for bad input are caught here; anything else (a crash, a sanitizer report, an
// exception of another kind) is a finding.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ramparion::fuzz {

// "<TableName>\n<JSON text>": the text replaces the shipped table's rows, and the data validator
// checks every table; the shipped rows come back afterwards.
void TableJson(std::string_view input);

// A backup's JSON text: encrypted and restored through the whole road (decrypt, parse, check,
// restore into a scratch database); the input as the encrypted text itself goes through the
// decryption too. A backup the check lets through must restore.
void BackupText(std::string_view input);

// The first byte picks the data-folder file (preferences, remote config script, its cache, the
// interrupted-battle record, settings, a string table); the rest is its content.
void DataFolderFiles(std::string_view input);

// A level formula, evaluated as the tables' formulas are, at a few levels.
void Formula(std::string_view input);

struct Target {
    const char* name;  // also the folder of its corpus: fuzz/corpus/<name>/
    std::function<void(std::string_view)> run;
};

const std::vector<Target>& Targets();

}  // namespace ramparion::fuzz
