/*
 * Events go straight to the SDK's analytics sink, but only once FirebaseManager reports itself
 * initialised; earlier ones are dropped, not queued. Parameters pass through a visitor that maps
 * each kind to an analytics value or to nothing, and those that remain keep their order.
 */
#include "services/FirebaseEventLogger.h"

#include "engine/sdk/Sdk.h"
#include "services/FirebaseManager.h"

namespace ramparion {

void FirebaseEventLogger::LogEvent(const std::string& eventName) {
    if (FirebaseManager::Instance().IsInitialized())
        engine::Sdk::Instance().analytics().LogEvent(eventName);
}

void FirebaseEventLogger::LogEvent(const std::string& eventName, const EventParams& eventParams) {
    if (!FirebaseManager::Instance().IsInitialized()) return;
    // Unlike the manager's own LogEvent, bools become 1/0 and other kinds their text form.
    struct Convert {
        std::optional<engine::AnalyticsValue> operator()(std::monostate) const {
            return std::nullopt;
        }
        std::optional<engine::AnalyticsValue> operator()(int32_t v) const { return int64_t{v}; }
        std::optional<engine::AnalyticsValue> operator()(bool v) const {
            return int64_t{v ? 1 : 0};
        }
        std::optional<engine::AnalyticsValue> operator()(float v) const { return double{v}; }
        std::optional<engine::AnalyticsValue> operator()(double v) const { return v; }
        std::optional<engine::AnalyticsValue> operator()(int64_t v) const {
            // 64-bit integers travel as text: 5000000000 is sent as a string, while an int32_t 5
            // stays a number.
            return std::to_string(v);
        }
        std::optional<engine::AnalyticsValue> operator()(const std::string& v) const { return v; }
    };
    std::vector<engine::AnalyticsParam> params;
    for (const auto& [name, value] : eventParams) {
        // Nameless parameters are skipped here; an absent value is skipped on the next line,
        // because its conversion yields nullopt.
        if (name.empty()) continue;
        if (auto converted = std::visit(Convert{}, value)) params.push_back({name, *converted});
    }
    engine::Sdk::Instance().analytics().LogEvent(eventName, std::move(params));
}

}  // namespace ramparion
