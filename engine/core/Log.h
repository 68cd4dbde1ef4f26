#pragma once
// The engine log: one spdlog logger "ramparion" writing to stderr, used by engine and game alike.
#include <spdlog/spdlog.h>

#include <memory>
#include <utility>

namespace engine {

enum class LogLevel { Debug, Info, Warn, Error, Off };

class Log {
  public:
    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Logger().debug(format, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Logger().info(format, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void Warn(fmt::format_string<Args...> format, Args&&... args) {
        Logger().warn(format, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Logger().error(format, std::forward<Args>(args)...);
    }

    // Level of what reaches stderr; captures in tests still see every level.
    static void SetLevel(LogLevel level);
    static LogLevel Level();

    static spdlog::logger& Logger();

  private:
    friend class LogCapture;
    static void AddCaptureSink(std::shared_ptr<spdlog::sinks::sink> sink);
    static void RemoveCaptureSink(const std::shared_ptr<spdlog::sinks::sink>& sink);
};

}  // namespace engine
