/*
 * Keeps a copy of each message the engine logger passes on, for as long as a LogCapture lives. The
 * constructor attaches a private sink to the logger and the destructor detaches it. Queries work
 * on a snapshot of the sink's entries, so logging on other threads can go on while they search.
 */
#include "engine/core/LogCapture.h"

#include <spdlog/sinks/base_sink.h>

#include <algorithm>
#include <mutex>

namespace engine {

// The base sink holds mutex_ while it calls sink_it_, so sink_it_ must not lock it again, whereas
// Snapshot and Clear have to.
class LogCapture::Sink final : public spdlog::sinks::base_sink<std::mutex> {
  public:
    std::vector<LogEntry> Snapshot() {
        std::lock_guard lock(mutex_);
        return entries_;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

  protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // The payload is only a view into the logger's buffer, so the text is copied to outlive
        // the call.
        entries_.push_back(
            {FromSpd(msg.level), std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}

  private:
    static LogLevel FromSpd(spdlog::level::level_enum level) {
        switch (level) {
            case spdlog::level::trace:
            case spdlog::level::debug:
                return LogLevel::Debug;
            case spdlog::level::info:
                return LogLevel::Info;
            case spdlog::level::warn:
                return LogLevel::Warn;
            // Both err and critical end up as Error.
            default:
                return LogLevel::Error;
        }
    }
    std::vector<LogEntry> entries_;
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
    Log::AddCaptureSink(sink_);
}

LogCapture::~LogCapture() {
    // The logger shares ownership of the sink, which would go on recording if it were not removed
    // here.
    Log::RemoveCaptureSink(sink_);
}

std::vector<LogEntry> LogCapture::Entries() const {
    return sink_->Snapshot();
}

bool LogCapture::Contains(LogLevel level, std::string_view substring) const {
    auto entries = sink_->Snapshot();
    return std::any_of(entries.begin(), entries.end(), [&](const LogEntry& e) {
        // The level must match exactly: asking for Warn does not find an Error entry.
        return e.level == level && e.text.find(substring) != std::string::npos;
    });
}

size_t LogCapture::Count(LogLevel level) const {
    auto entries = sink_->Snapshot();
    return static_cast<size_t>(std::count_if(entries.begin(), entries.end(),
                                             [&](const LogEntry& e) { return e.level == level; }));
}

void LogCapture::Clear() {
    sink_->Clear();
}

}  // namespace engine
