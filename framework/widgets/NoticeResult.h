#pragma once
// The answer of a notice owner: whether there is something to look at, and what.
#include <stdexcept>
#include <string>

namespace ramparion {

struct NoticeResult {
    bool Pass = false;
    std::string Message;

    NoticeResult() = default;
    explicit NoticeResult(bool pass) : Pass(pass) {}
    NoticeResult(bool pass, std::string message) : Pass(pass), Message(std::move(message)) {}
    // A null message is refused with std::invalid_argument "message".
    NoticeResult(bool pass, const char* message) : Pass(pass) {
        if (!message) throw std::invalid_argument("message");
        Message = message;
    }
};

}  // namespace ramparion
