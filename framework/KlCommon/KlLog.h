/*
 * Forwards each call to the framework logger, which adds the prefixes and writes to the engine
 * log.
 */
#pragma once
// Twin of ramparion::KlLog under the names Log, LogWarning, LogError and LogException.
#include "framework/KlLog.h"

namespace ramparion::KlCommon {

class KlLog {
  public:
    // String literals pick this overload over the template. The ramparion:: qualifier is needed
    // because plain KlLog here names this class.
    static void Log(const char* message) { ramparion::KlLog::Info(message); }
    static void LogWarning(const char* message) { ramparion::KlLog::Warning(message); }
    static void LogError(const char* message) { ramparion::KlLog::Error(message); }
    template <class M>
    static void Log(const M& message) {
        ramparion::KlLog::Info(message);
    }
    template <class M>
    static void LogWarning(const M& message) {
        ramparion::KlLog::Warning(message);
    }
    template <class M>
    static void LogError(const M& message) {
        ramparion::KlLog::Error(message);
    }
    // Goes through Exception so that LogRouter can tell it from a plain error.
    static void LogException(const std::exception& e) { ramparion::KlLog::Exception(e); }
};

}  // namespace ramparion::KlCommon
