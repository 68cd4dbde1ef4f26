#pragma once
// The engine log: one spdlog logger "ramparion" writing to stderr, used by engine and game alike.
// The calls check their format at compile time and format in Log.cpp: a call site costs a
// handful of argument slots, not a copy of the formatting code in every file that logs.
#include <fmt/core.h>

#include <memory>

namespace spdlog {
class logger;
namespace sinks {
class sink;
}
}  // namespace spdlog

namespace engine {

enum class LogLevel { Debug, Info, Warn, Error, Off };

class Log {
  public:
    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Debug, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warn(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warn, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    // Level of what reaches stderr; captures in tests still see every level.
    static void SetLevel(LogLevel level);
    static LogLevel Level();

    static spdlog::logger& Logger();

  private:
    friend class LogCapture;
    // Formats only when some sink takes the level.
    static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
    static void AddCaptureSink(std::shared_ptr<spdlog::sinks::sink> sink);
    static void RemoveCaptureSink(const std::shared_ptr<spdlog::sinks::sink>& sink);
};

}  // namespace engine
