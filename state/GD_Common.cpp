/*
 * Holds state that belongs to the running app and lets the framework ask it whether the app is
 * quitting. For versions the order matters: GetAppVersion compares the app with the stored text,
 * and SetAppVersion then overwrites that text. The internet check first asks for reachability and
 * only then sends a curl request from a worker, with failures turned into false.
 */
#include "state/GD_Common.h"

#include <curl/curl.h>

#include <charconv>
#include <cstdlib>
#include <mutex>

#include "data/config/Define/PreferenceKey.h"
#include "data/storage/dao/GameSettingDAO.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Settings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "framework/FormatException.h"
#include "framework/Helper.h"

namespace ramparion {
namespace {

// Reporting the full size tells curl the data was taken; a smaller number would abort the
// transfer, and without a callback curl would print the body to standard output.
size_t DiscardBody(char*, size_t size, size_t count, void*) {
    return size * count;
}

// Never throws: any failure of the request is a "no".
bool ProbeGet(const std::string& url, std::chrono::milliseconds timeout) {
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Keeps the request to web addresses: a setting with another scheme, such as file, makes the
    // transfer fail.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    // Curl may otherwise use signals for time-outs, which does not work well off the main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Without this a 404 would still end in CURLE_OK. Redirects are not followed, so a 302 counts
    // as an answer.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // The limit covers the whole transfer, connecting included. Curl reads 0 as no limit.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &DiscardBody);
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return result == CURLE_OK;
}

// Global set-up must come before the first handle and run once, however many checks are started.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

GD_Common::GD_Common() : UTCOffset(FormatUTCOffset(engine::Clock::Current().StandardOffset())) {
    IApplicationState::SetProvider(&quitState);
}

// The provider points at a member of this object, so it is withdrawn before that member dies,
// unless another provider has taken its place.
GD_Common::~GD_Common() {
    if (IApplicationState::Provider() == &quitState) IApplicationState::SetProvider(nullptr);
}

bool GD_Common::QuitState::IsApplicationQuitting() const {
    if (common_.IsApplicationQuitting) return true;
    // The engine's quit request is the platform's quitting notice.
    return engine::Application::HasCurrent() && engine::Application::Current().quitRequested();
}

void GD_Common::LoadFromDb() {
    DiskData::GameSettingDAO dao;
    auto row = dao.GetFirstOrDefault();
    if (!row) return;
    CountClickCancelRateApp = row->CountClickCancelRateApp;
    IsClickOKRateApp = row->IsClickOKRateApp;
}

void GD_Common::UpdateIsClickOKRateApp(bool isClickOKRateApp) {
    IsClickOKRateApp = isClickOKRateApp;
    DiskData::GameSettingDAO dao;
    dao.UpdateIsClickOKRateApp(isClickOKRateApp);
}

void GD_Common::IncreaseCountClickCancelRateApp() {
    CountClickCancelRateApp += 1;
    DiskData::GameSettingDAO dao;
    dao.UpdateCountClickCancelRateApp(CountClickCancelRateApp);
}

void GD_Common::GetAppVersion() {
    GetAppVersion(engine::ApplicationVersion());
}

// With "1.2" stored and "1.3" running, the previous version becomes 1.2; with equal versions or
// nothing stored it stays empty.
void GD_Common::GetAppVersion(const std::string& appVersionText) {
    CurrentAppVersion = AppVersion::Parse(appVersionText);
    const std::string stored =
        engine::Preferences::Instance().GetString(Define::PreferenceKey::AppVersionKey);
    PrevAppVersion.reset();
    if (stored.empty()) return;
    auto previous = AppVersion::TryParse(stored);
    if (!previous) {
        engine::Log::Error("Stored app version '{}' is not a version", stored);
        return;
    }
    if (*previous != CurrentAppVersion) PrevAppVersion = previous;
}

void GD_Common::SetAppVersion() {
    SetAppVersion(engine::ApplicationVersion());
}

// Clears the previous version as well, so code that needs it must read it before this call.
void GD_Common::SetAppVersion(const std::string& appVersionText) {
    PrevAppVersion.reset();
    engine::Preferences::Instance().SetString(Define::PreferenceKey::AppVersionKey, appVersionText);
}

engine::Task<bool> GD_Common::CheckAutualHaveInternetConnect() {
    bool result = false;
    if (Helper::HaveInternetReach()) result = co_await CheckInternetConnection();
    // Written on both paths, so losing the network also clears an earlier true.
    HaveInternetConnect = result;
    co_return result;
}

engine::Task<bool> GD_Common::CheckInternetConnection() {
    try {
        const std::string url = engine::Settings::Instance().GetString(ProbeUrlSetting);
        InitCurlOnce();
        // The address and time-out are copied into the lambda, so the worker does not touch this
        // object.
        return engine::Application::Current().RunOnWorker<bool>(
            [url, timeout = ConnectivityTimeout] { return ProbeGet(url, timeout); });
    } catch (const std::exception& e) {
        engine::Log::Error("Connectivity check not started: {}", e.what());
        return engine::Task<bool>::FromResult(false);
    }
}

// from_chars ignores the locale but accepts neither leading blanks nor a plus sign, so both are
// removed first: " +1.5" gives 1.5. The whole text must be used up, so "1,5" and "1.5x" throw, as
// does blank text.
float GD_Common::ToFloatWoCulture(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t");
    size_t end = text.find_last_not_of(" \t");
    std::string trimmed =
        begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
    if (!trimmed.empty() && trimmed[0] == '+') trimmed.erase(0, 1);
    float value = 0;
    auto [stop, ec] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (trimmed.empty() || ec != std::errc() || stop != trimmed.data() + trimmed.size())
        throw FormatException("'" + text + "' is not a number");
    return value;
}

// The sign is taken before the split so that both parts are positive: -210 minutes gives 3 and 30,
// hence "UTC-03:30". Seconds are cut off.
std::string GD_Common::FormatUTCOffset(engine::TimeSpan offset) {
    const int64_t minutes = offset.Ticks() / (engine::TimeSpan::TicksPerSecond * 60);
    const int64_t absolute = std::llabs(minutes);
    const int64_t hours = absolute / 60;
    const int64_t rest = absolute % 60;
    std::string text = minutes >= 0 ? "UTC+" : "UTC-";
    text += (hours < 10 ? "0" : "") + std::to_string(hours) + ":";
    text += (rest < 10 ? "0" : "") + std::to_string(rest);
    return text;
}

}  // namespace ramparion
