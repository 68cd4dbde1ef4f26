/*
 * Builds one shared spdlog logger on first use and sends engine messages through it. Write asks
 * the logger whether a level passes, and only then formats the text and hands it over. The
 * logger's own level is derived from the console level and the number of capture sinks, so a
 * change to either is made under the state's mutex and followed by ApplyLevels.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <exception>
#include <mutex>
#include <string>

namespace engine {

namespace {

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warn:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        case LogLevel::Off:
            return spdlog::level::off;
    }
    // Reached only by a value outside the enumerators, which is then treated as Info.
    return spdlog::level::info;
}

struct LogState {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::sink> console;
    LogLevel level = LogLevel::Info;
    // Number of attached capture sinks; while it is above zero the logger lets debug messages
    // through.
    int captures = 0;

    // The logger lets through what any sink wants; the console sink filters on its own level.
    void ApplyLevels() {
        console->set_level(ToSpd(level));
        // With level Warn and one capture, the logger passes debug and up while the console still
        // drops all below warn. Once the last capture goes, the logger returns to warn and
        // unwanted lines are rejected before formatting.
        logger->set_level(captures > 0 ? spdlog::level::debug : ToSpd(level));
    }
};

LogState& State() {
    // Initialisation of a function-local static runs once, even when several threads log for the
    // first time together.
    static LogState* state = [] {
        auto* s = new LogState;  // never destroyed: logging from static destructors stays safe
        s->console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        s->console->set_pattern("[%H:%M:%S.%e] [%l] %v");
        s->logger = std::make_shared<spdlog::logger>("ramparion", s->console);
        // Warnings and errors are flushed at once, so they are not left in a buffer if the program
        // dies soon after.
        s->logger->flush_on(spdlog::level::warn);
        s->ApplyLevels();
        return s;
    }();
    return *state;
}

}  // namespace

spdlog::logger& Log::Logger() {
    return *State().logger;
}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    spdlog::logger& logger = Logger();
    const spdlog::level::level_enum spd = ToSpd(level);
    if (!logger.should_log(spd)) return;
    try {
        fmt::memory_buffer text;
        fmt::vformat_to(fmt::appender(text), format, args);
        logger.log(spd, spdlog::string_view_t(text.data(), text.size()));
    } catch (const std::exception& e) {
        // A line that cannot be formatted is reported, never thrown at the caller.
        logger.log(spdlog::level::err, std::string("Log line not formatted (") + e.what() +
                                           "): " + std::string(format.data(), format.size()));
    }
}

void Log::SetLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.level = level;
    s.ApplyLevels();
}

LogLevel Log::Level() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.level;
}

void Log::AddCaptureSink(std::shared_ptr<spdlog::sinks::sink> sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The capture sink itself filters nothing, leaving the logger's level as the only gate before
    // it.
    sink->set_level(spdlog::level::trace);
    s.logger->sinks().push_back(std::move(sink));
    ++s.captures;
    s.ApplyLevels();
}

void Log::RemoveCaptureSink(const std::shared_ptr<spdlog::sinks::sink>& sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    auto& sinks = s.logger->sinks();
    auto it = std::find(sinks.begin(), sinks.end(), sink);
    // A sink that is not attached leaves the count alone; lowering it here would cut off captures
    // still in use.
    if (it == sinks.end()) return;
    sinks.erase(it);
    --s.captures;
    s.ApplyLevels();
}

}  // namespace engine
