/*
 * Collects reports in memory and, when a path was given, appends each one to a file as a single
 * JSON line. One mutex guards both flags, the report list and the file write, so reports from
 * several threads cannot interleave their lines.
 */
#include "engine/sdk/CrashReportSink.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

CrashReportSink::CrashReportSink(std::filesystem::path file) : file_(std::move(file)) {}

void CrashReportSink::SetCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    enabled_ = enabled;
}

bool CrashReportSink::collectionEnabled() const {
    std::lock_guard lock(mutex_);
    return enabled_;
}

// Stored for callers to read back: RecordException doesn't consult it and takes `fatal` from its
// argument.
void CrashReportSink::SetReportUncaughtAsFatal(bool fatal) {
    std::lock_guard lock(mutex_);
    uncaughtFatal_ = fatal;
}

bool CrashReportSink::reportUncaughtAsFatal() const {
    std::lock_guard lock(mutex_);
    return uncaughtFatal_;
}

void CrashReportSink::RecordException(const std::string& message, const std::string& stackTrace,
                                      bool fatal) {
    std::lock_guard lock(mutex_);
    // Like the vendor's service, nothing is kept while collection is off.
    if (!enabled_) return;
    reports_.push_back({message, stackTrace, fatal});
    // An empty path means memory only. Otherwise a folder error in `ec` is passed over, because
    // the open then fails and the check after the write reports it.
    if (file_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::ofstream out(file_, std::ios::app);
    out << nlohmann::ordered_json{{"message", message}, {"stack", stackTrace}, {"fatal", fatal}}
               .dump()
        << '\n';
    if (!out) Log::Error("Cannot write crash report to {}", file_.filename().string());
}

std::vector<CrashReport> CrashReportSink::Reports() const {
    std::lock_guard lock(mutex_);
    return reports_;
}

}  // namespace engine
