/*
 * Delivers a scripted answer by starting a coroutine that waits out the delay in real time and
 * then posts the callback to the main-thread queue; a hanging answer starts none.
 */
#include "engine/sdk/StandInAnswer.h"

#include "engine/core/Application.h"
#include "engine/core/Routine.h"

namespace engine {
namespace {

// `answer` is taken by value because the coroutine must own it across the wait, when the caller's
// object may have changed or gone.
Task<void> AnswerRt(StandInAnswer answer,
                    std::function<void(const std::optional<std::string>&)> deliver) {
    if (answer.delaySeconds > 0) co_await WaitForSecondsRealtime(answer.delaySeconds);
    std::optional<std::string> error;
    if (answer.outcome == StandInAnswer::Outcome::Fail) error = answer.error;
    Application::Current().mainThread().Post(
        [deliver = std::move(deliver), error] { deliver(error); });
}

}  // namespace

void DeliverLater(const StandInAnswer& answer,
                  std::function<void(const std::optional<std::string>& error)> deliver) {
    if (answer.outcome == StandInAnswer::Outcome::Hang) return;
    AnswerRt(answer, std::move(deliver)).Forget();
}

}  // namespace engine
