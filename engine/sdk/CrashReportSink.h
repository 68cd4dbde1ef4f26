#pragma once
// Stand-in for crash reporting: reports are kept in memory and appended as JSON lines to a file.
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

struct CrashReport {
    std::string message;
    std::string stackTrace;
    bool fatal = false;
};

class CrashReportSink {
  public:
    explicit CrashReportSink(std::filesystem::path file);

    void SetCollectionEnabled(bool enabled);
    bool collectionEnabled() const;
    // Uncaught exceptions then count as fatal reports.
    void SetReportUncaughtAsFatal(bool fatal);
    bool reportUncaughtAsFatal() const;
    void RecordException(const std::string& message, const std::string& stackTrace,
                         bool fatal = false);

    std::vector<CrashReport> Reports() const;

  private:
    std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::vector<CrashReport> reports_;
    bool enabled_ = false;
    bool uncaughtFatal_ = false;
};

}  // namespace engine
