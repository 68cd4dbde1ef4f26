/*
 * Turns each analytics call into an AnalyticsRecord and passes it to Append, which keeps it in
 * memory and adds a JSON line to the file. One mutex guards the records, the collection flag and
 * the file writes.
 */
#include "engine/sdk/AnalyticsSink.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

AnalyticsSink::AnalyticsSink(std::filesystem::path file, std::string service)
    : file_(std::move(file)), service_(std::move(service)) {}

void AnalyticsSink::SetCollectionEnabled(bool enabled) {
    {
        // The inner block frees the mutex before Append locks it again; std::mutex is not
        // recursive.
        std::lock_guard lock(mutex_);
        collectionEnabled_ = enabled;
    }
    Append({"collection", enabled ? "on" : "off", {}, {}});
}

bool AnalyticsSink::collectionEnabled() const {
    std::lock_guard lock(mutex_);
    return collectionEnabled_;
}

void AnalyticsSink::SetUserId(const std::string& id) {
    Append({"user_id", id, {}, {}});
}

void AnalyticsSink::LogEvent(const std::string& name, std::vector<AnalyticsParam> params) {
    Append({"event", name, std::move(params), {}});
}

void AnalyticsSink::ReportEvent(const std::string& name, const std::string& json) {
    Append({"report_event", name, {}, json});
}

void AnalyticsSink::SendEventsBuffer() {
    Append({"send_buffer", {}, {}, {}});
}

std::vector<AnalyticsRecord> AnalyticsSink::Records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

void AnalyticsSink::Clear() {
    std::lock_guard lock(mutex_);
    records_.clear();
}

void AnalyticsSink::Append(AnalyticsRecord record) {
    // Built before `record` is moved into the list below.
    nlohmann::ordered_json line = {{"service", service_}, {"call", record.call}};
    if (!record.name.empty()) line["name"] = record.name;
    if (!record.params.empty()) {
        nlohmann::ordered_json params = nlohmann::ordered_json::object();
        for (auto& p : record.params)
            std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
        line["params"] = params;
    }
    if (!record.json.empty()) line["payload"] = record.json;
    std::lock_guard lock(mutex_);
    records_.push_back(std::move(record));
    // With an empty path the records stay in memory only.
    if (file_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    // Opened under the lock, so lines from different threads do not mix.
    std::ofstream out(file_, std::ios::app);
    out << line.dump() << '\n';
    if (!out) Log::Error("Cannot write analytics to {}", file_.filename().string());
}

}  // namespace engine
