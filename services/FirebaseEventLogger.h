#pragma once
// The game's entry for custom analytics events.
#include <string>

#include "services/EventParamValue.h"

namespace ramparion {

class FirebaseEventLogger {
  public:
    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, const EventParams& eventParams);
};

}  // namespace ramparion
