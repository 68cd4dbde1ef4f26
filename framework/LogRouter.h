#pragma once
// Forwards error and exception log messages of the main thread to the server's client-bug report.
#include <memory>
#include <string>
#include <thread>

#include "framework/Singleton.h"

namespace ramparion {

// Nothing installs it at start-up: a build that wants server reports calls Init() once.
class LogRouter : public Singleton<LogRouter> {
  public:
    LogRouter();
    ~LogRouter();

    // Subscribes to the engine log from the calling (main) thread; later calls do nothing.
    void Init();
    bool initialize() const { return initialize_; }

    // Both report only while the internet is reachable, through a fresh client whose task is
    // not awaited: a failing report faults its own task and nothing else.
    void LogError(const std::string& condition, const std::string& stackTrace);
    void LogException(const std::string& condition, const std::string& stackTrace);

  private:
    class Sink;
    void Forward(const char* logType, const std::string& condition, const std::string& stackTrace);

    bool initialize_ = false;
    std::thread::id mainThread_;
    std::shared_ptr<Sink> sink_;
};

}  // namespace ramparion
