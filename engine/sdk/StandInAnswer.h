#pragma once
// How a platform stand-in answers one kind of call: on a later frame, after a set real time, with
// a failure, or never. The answer reaches the game through the main-thread queue, never inside
// the call.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct StandInAnswer {
    enum class Outcome { Succeed, Fail, Hang };
    Outcome outcome = Outcome::Succeed;
    double delaySeconds = 0;  // real time before the answer
    std::string error = "The service is not available";

    static StandInAnswer Failing(std::string message = "The service is not available") {
        return {Outcome::Fail, 0, std::move(message)};
    }
    static StandInAnswer Hanging() { return {Outcome::Hang, 0, {}}; }
    static StandInAnswer Late(double seconds) { return {Outcome::Succeed, seconds, {}}; }
};

// The calls a stand-in received, in order, for tests and the log.
class CallLog {
  public:
    void Add(std::string call) { calls_.push_back(std::move(call)); }
    const std::vector<std::string>& calls() const { return calls_; }
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls_) n += c == call ? 1 : 0;
        return n;
    }

  private:
    std::vector<std::string> calls_;
};

// Calls `deliver` with no error (success) or the scripted error, through the main-thread queue
// of the current application; a hanging answer never calls it.
void DeliverLater(const StandInAnswer& answer,
                  std::function<void(const std::optional<std::string>& error)> deliver);

}  // namespace engine
