#pragma once
// Stand-in for the analytics services: every call is kept in memory (for tests) and appended as
// one JSON line to a file in the data folder. `service` tells the main analytics service from the
// second one that takes level events.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<int64_t, double, std::string>;

struct AnalyticsParam {
    std::string name;
    AnalyticsValue value;
};

struct AnalyticsRecord {
    std::string call;  // "event", "report_event", "send_buffer", "user_id", "collection"
    std::string name;
    std::vector<AnalyticsParam> params;
    std::string json;  // payload of report_event
};

class AnalyticsSink {
  public:
    AnalyticsSink(std::filesystem::path file, std::string service);

    void SetCollectionEnabled(bool enabled);
    bool collectionEnabled() const;
    void SetUserId(const std::string& id);
    void LogEvent(const std::string& name, std::vector<AnalyticsParam> params = {});
    // The second service: an event with a JSON text payload, buffered until sent.
    void ReportEvent(const std::string& name, const std::string& json);
    void SendEventsBuffer();

    std::vector<AnalyticsRecord> Records() const;
    void Clear();

  private:
    void Append(AnalyticsRecord record);

    std::filesystem::path file_;
    std::string service_;
    mutable std::mutex mutex_;
    std::vector<AnalyticsRecord> records_;
    bool collectionEnabled_ = false;
};

}  // namespace engine
