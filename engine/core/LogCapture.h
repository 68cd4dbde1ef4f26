#pragma once
// Records every log message while alive, so tests can check what was logged.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

struct LogEntry {
    LogLevel level;
    std::string text;
};

class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    bool Contains(LogLevel level, std::string_view substring) const;
    size_t Count(LogLevel level) const;
    void Clear();

  private:
    class Sink;
    std::shared_ptr<Sink> sink_;
};

}  // namespace engine
