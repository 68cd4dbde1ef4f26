#pragma once
// Writes prefixed messages ("Info : ", "Warning : ", "Error : ") to the engine log.
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

namespace ramparion {

class KlLog {
  public:
    // A null text writes the prefix alone.
    static void Info(const char* message) { Write(Level::Info, message ? message : ""); }
    static void Warning(const char* message) { Write(Level::Warning, message ? message : ""); }
    static void Error(const char* message) { Write(Level::Error, message ? message : ""); }
    // Anything fmt can format, written in its text form.
    template <class M>
    static void Info(const M& message) {
        Write(Level::Info, fmt::to_string(message));
    }
    template <class M>
    static void Warning(const M& message) {
        Write(Level::Warning, fmt::to_string(message));
    }
    template <class M>
    static void Error(const M& message) {
        Write(Level::Error, fmt::to_string(message));
    }
    // Logged at error level as "<type>: <what>", flagged as an exception for the log router.
    static void Exception(const std::exception& e);

    // True on the calling thread while an exception is being written.
    static bool WritingException();

  private:
    enum class Level { Info, Warning, Error };
    static void Write(Level level, std::string_view message);
};

}  // namespace ramparion
