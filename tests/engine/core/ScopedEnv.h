/*
 * Changes environment variables of the process for the length of a scope. Set and Unset go through
 * Remember before they change anything, and the destructor writes the remembered values back.
 */
#pragma once
// Sets or clears environment variables for one test and puts the old values back afterwards.
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace engine::testing {

class ScopedEnv {
  public:
    ScopedEnv() = default;
    ScopedEnv(const std::string& name, const std::string& value) { Set(name, value); }
    ~ScopedEnv() {
        for (const auto& [name, old] : saved_) {
            if (old)
                setenv(name.c_str(), old->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    void Set(const std::string& name, const std::string& value) {
        Remember(name);
        setenv(name.c_str(), value.c_str(), 1);
    }
    void Unset(const std::string& name) {
        Remember(name);
        unsetenv(name.c_str());
    }

  private:
    void Remember(const std::string& name) {
        // The first change to a name decides: after two calls of Set for it, the destructor still
        // restores what was there before the first.
        if (saved_.count(name)) return;
        const char* v = std::getenv(name.c_str());
        // An empty optional marks a variable that did not exist, so it is unset again rather than
        // left as empty text.
        saved_[name] = v ? std::optional<std::string>(v) : std::nullopt;
    }
    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace engine::testing
