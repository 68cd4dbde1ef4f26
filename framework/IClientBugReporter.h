#pragma once
// Sends a client error report to the game server; the online services provide the real client.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Task.h"

namespace ramparion {

class IClientBugReporter {
  public:
    virtual ~IClientBugReporter() = default;
    virtual engine::Task<void> ReportClientBug(const std::string& logType,
                                               const std::string& condition,
                                               const std::string& stackTrace) = 0;

    // Makes one client per report; an empty factory means reports have nowhere to go.
    using Factory = std::function<std::unique_ptr<IClientBugReporter>()>;
    static void SetFactory(Factory factory) { factory_ = std::move(factory); }
    static std::unique_ptr<IClientBugReporter> Create() { return factory_ ? factory_() : nullptr; }

  private:
    static inline Factory factory_;
};

}  // namespace ramparion
