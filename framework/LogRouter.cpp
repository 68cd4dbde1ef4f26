#include "framework/LogRouter.h"

#include <spdlog/details/null_mutex.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>

#include <algorithm>
#include <mutex>

#include "engine/core/Log.h"
#include "framework/Helper.h"
#include "framework/IClientBugReporter.h"
#include "framework/KlLog.h"

namespace ramparion {

namespace {
// A report that itself logs an error must not start another report.
thread_local bool forwarding = false;
}  // namespace

// No lock: it acts on main-thread messages only, and a report that logs comes back in here.
class LogRouter::Sink : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
  public:
    explicit Sink(LogRouter& router) : router_(router) {}

  protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        if (msg.level != spdlog::level::err && msg.level != spdlog::level::critical) return;
        if (std::this_thread::get_id() != router_.mainThread_ || forwarding) return;
        const std::string condition(msg.payload.data(), msg.payload.size());
        // The engine log has no stack traces to pass on.
        if (KlLog::WritingException())
            router_.LogException(condition, {});
        else
            router_.LogError(condition, {});
    }
    void flush_() override {}

  private:
    LogRouter& router_;
};

LogRouter::LogRouter() = default;

LogRouter::~LogRouter() {
    if (!sink_) return;
    auto& sinks = engine::Log::Logger().sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

void LogRouter::Init() {
    if (initialize_) return;
    initialize_ = true;
    mainThread_ = std::this_thread::get_id();
    sink_ = std::make_shared<Sink>(*this);
    sink_->set_level(spdlog::level::err);
    engine::Log::Logger().sinks().push_back(sink_);
}

void LogRouter::LogError(const std::string& condition, const std::string& stackTrace) {
    Forward("Error", condition, stackTrace);
}

void LogRouter::LogException(const std::string& condition, const std::string& stackTrace) {
    Forward("Exception", condition, stackTrace);
}

void LogRouter::Forward(const char* logType, const std::string& condition,
                        const std::string& stackTrace) {
    if (!Helper::HaveInternetReach()) return;
    struct Guard {
        Guard() { forwarding = true; }
        ~Guard() { forwarding = false; }
    } guard;
    auto client = IClientBugReporter::Create();
    if (!client) return;
    try {
        // Dropped unawaited on purpose: its fault stays in its own task.
        (void)client->ReportClientBug(logType, condition, stackTrace);
    } catch (const std::exception& e) {
        // Below error level, so it is not reported in turn.
        engine::Log::Warn("Client bug report could not start: {}", e.what());
    }
}

}  // namespace ramparion
