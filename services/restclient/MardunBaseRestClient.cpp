/*
 * Implements the steps that HttpGet and HttpPost run in order: BeforeWebRequest snapshots the
 * client and raises the overlays, SendWithTries talks to the server, and AfterWebRequest lowers
 * the overlays and reacts to the status. A RequestScope carries the state between them. Its
 * cancelled flag is shared with the detached timer for the waiting popup, which may wake long
 * after the request has ended.
 */
#include "services/restclient/MardunBaseRestClient.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Canvas.h"
#include "framework/popups/AlertPopupBuilder.h"
#include "framework/popups/AlertUI.h"
#include "framework/popups/MessagePopupBuilder.h"
#include "framework/popups/PopupPreventClickManager.h"
#include "framework/popups/PopupUICtrl.h"
#include "framework/popups/PopupWaitingConnManager.h"
#include "state/GD_Account.h"

namespace ramparion::RestClient {
namespace {

constexpr int kLoadingSceneBuildIndex = 0;

// substr cuts at the end of the text, so a text shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

template <class C>
bool Contains(const C& list, const typename C::value_type& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void LoadLoadingScene() {
    engine::Application::Current().scenes().LoadScene(kLoadingSceneBuildIndex);
}

// The scene loads only when the player presses the button, not when the alert appears.
void ShowReloadAlert() {
    PopupUICtrl* popup = AlertPopupBuilder()
                             .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
                             .SetActive_Btn1(true)
                             .SetText_Title("Oops!")
                             .SetText_Info("Something went wrong. App will be reloaded.")
                             .SetText_Btn1("OK")
                             .Show();
    if (!popup) return;
    auto* alert = popup->ContentGO()->GetComponent<AlertUI>();
    if (!alert) return;
    // The handler tests the reference at the click, as the popup may be gone by then.
    engine::Ref<PopupUICtrl> ref(popup);
    alert->OnBtn1ClickEvent.Add([ref] {
        if (ref) ref->DestroyPopup();
        LoadLoadingScene();
    });
}

}  // namespace

const std::vector<Define::ErrorCode> MardunBaseRestClient::ErrorCodesIgnoreToAlertOnUI = {};

// The comparison is case-sensitive, so a scheme in capitals is refused.
bool MardunBaseRestClient::IsAllowedBaseUrl(std::string_view url) {
    if (url.empty() || url.back() != '/') return false;
    std::string_view rest;
    if (StartsWith(url, "https://"))
        rest = url.substr(8);
    else if (StartsWith(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    const size_t end = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, end);
    if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
    if (StartsWith(url, "https://")) return true;
    // Plain HTTP only where nothing leaves the machine.
    for (std::string_view host : {"127.0.0.1", "localhost", "[::1]"}) {
        if (authority == host) return true;
        // Equality was ruled out above, so the authority is longer than the host and the index is
        // in range. "localhost:8080" passes; "localhostx" does not, as "x" is not a colon.
        if (StartsWith(authority, host) && authority[host.size()] == ':') return true;
    }
    return false;
}

// Accepts one or more token characters followed by nothing but "=" signs. For "abc==" the first
// loop stops at 3 and the second at 5, the full length. "ab=c" stops at 3 of 4 and fails, and "="
// alone fails because no token character precedes it.
bool MardunBaseRestClient::IsBearerToken(std::string_view token) {
    if (token.empty()) return false;
    size_t i = 0;
    auto isTokenChar = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '.' || c == '_' || c == '~' || c == '+' || c == '/';
    };
    while (i < token.size() && isTokenChar(token[i])) ++i;
    if (i == 0) return false;
    while (i < token.size() && token[i] == '=') ++i;
    return i == token.size();
}

// Read again for each request. A bad setting throws before any overlay is up, and inside HttpGet
// or HttpPost that faults the task.
std::string MardunBaseRestClient::BaseUrl() const {
    std::string url = engine::Settings::Instance().GetString(kBaseUrlSetting);
    if (!IsAllowedBaseUrl(url))
        throw std::runtime_error(
            "Setting server_base_address must be an https address ending with \"/\"");
    return url;
}

RequestHeaders MardunBaseRestClient::GetRequestHeaders() const {
    const std::string& token = GD_Account::Instance().Token;
    if (token.empty()) return std::nullopt;
    if (!IsBearerToken(token)) {
        // The log line leaves out the token itself.
        engine::Log::Error("The account token is not a bearer token; the request goes without it");
        return std::nullopt;
    }
    return std::vector<RequestHeader>{{"Authorization", "Bearer " + token}};
}

MardunBaseRestClient::RequestScope::RequestScope(RequestScope&& other) noexcept
    : relativeUrl(std::move(other.relativeUrl)),
      fullUrl(std::move(other.fullUrl)),
      post(other.post),
      body(std::move(other.body)),
      timeout(other.timeout),
      headers(std::move(other.headers)),
      silent(other.silent),
      blocksClicks(other.blocksClicks),
      codesWithoutMessage(std::move(other.codesWithoutMessage)),
      cancelled(other.cancelled),
      released(other.released) {
    // The moved-from scope must give nothing back: otherwise its destructor would lift the click
    // blocker while the request is still running. The cancelled pointer is copied, so both scopes
    // and the timer share one flag.
    other.released = true;
}

MardunBaseRestClient::RequestScope::~RequestScope() {
    Release();
}

// Runs its steps once: AfterWebRequest calls it early, and the destructor's later call returns at
// the first test.
void MardunBaseRestClient::RequestScope::Release() {
    if (released) return;
    released = true;
    if (silent) return;
    if (blocksClicks && PopupPreventClickManager::HasInstance())
        PopupPreventClickManager::Instance().Hide();
    *cancelled = true;
    // The flag stops a timer that is still waiting; if the timer has already fired, the popup is
    // up and must be hidden here.
    if (PopupWaitingConnManager::HasInstance() && PopupWaitingConnManager::Instance().IsShow())
        PopupWaitingConnManager::Instance().Hide();
}

MardunBaseRestClient::RequestScope MardunBaseRestClient::BeforeWebRequest(std::string relativeUrl,
                                                                          bool post,
                                                                          std::string body) const {
    RequestScope scope;
    // Everything read from the client now: it may be gone before the answer comes.
    scope.fullUrl = GetFullUrl(relativeUrl);
    scope.timeout = Timeout();
    // Fixed for all tries: a token changed in the meantime counts only from the next request.
    scope.headers = GetRequestHeaders();
    scope.post = post;
    scope.body = std::move(body);
    scope.silent = relativeUrl == URL_REPORT_CLIENT_BUG;
    for (Define::ErrorCode code : ErrorCodesIgnoreToAlertOnUI)
        scope.codesWithoutMessage.push_back(static_cast<int32_t>(code));
    // Adds the client's own codes to the shared ones. AccountRestClient adds 1107 this way.
    for (Define::ErrorCode code : GetErrorCodeIgnoreToAlertOnUI())
        scope.codesWithoutMessage.push_back(static_cast<int32_t>(code));
    const bool blockingIgnored =
        Contains(GetURLIgnoreToPreventClickUntilResponseConn(), relativeUrl);
    // Moved only now, because the silent test and the blocker lookup above still read it.
    scope.relativeUrl = std::move(relativeUrl);
    if (scope.silent) {
        scope.released = true;  // holds nothing
        return scope;
    }
    if (!blockingIgnored) {
        PopupPreventClickManager::Instance().Show();
        scope.blocksClicks = true;
    }
    // Runs detached and holds only the flag, so it may outlive both the scope and the client.
    TimerForShowPopupWaitingConnection(TimeoutShowPopupWaitingConn, scope.cancelled).Forget();
    return scope;
}

// The scope is held by reference and must outlive the task; HttpGet and HttpPost keep it while
// they wait. With a time-out of 10 seconds, a GET that never gets an answer can take three tries
// and three half-second pauses, about 31.5 seconds.
engine::Task<RawResponse> MardunBaseRestClient::SendWithTries(const RequestScope& scope) {
    CoreRestClient& core = CoreRestClient::Instance();
    RawResponse raw;
    for (int tries = 0; tries < kMaxTries;) {
        // Two statements: g++ 12 miscompiles a co_await inside a conditional expression.
        if (scope.post)
            raw = co_await core.HttpPost(scope.fullUrl, scope.timeout, scope.body, scope.headers);
        else
            raw = co_await core.HttpGet(scope.fullUrl, scope.timeout, scope.headers);
        ++tries;
        if (scope.silent) break;
        // Only status 0 and 408 are worth another try; any other status is the server's answer.
        if (raw.HttpStatusCode != 0 && raw.HttpStatusCode != 408) break;
        // The server may have applied a POST that reached it; sending it again could repeat it.
        if (scope.post && raw.RequestSent) break;
        // An answer too long to keep would be as long the next time.
        if (raw.RawResult == engine::HttpResultName(engine::HttpResult::DataProcessingError)) break;
        co_await engine::WaitForSecondsRealtime(kRetryPauseSeconds);
    }
    co_return raw;
}

void MardunBaseRestClient::AfterWebRequest(RequestScope& scope, int32_t status,
                                           const std::optional<ErrorResponse>& error) {
    if (scope.silent) return;
    // Comes first, so that a message, alert or scene change does not meet the click blocker.
    scope.Release();
    // Also reached by a 200 with an unreadable body, which carries an Error but gets no popup;
    // callers must test Data.
    if (status == 200) return;
    switch (status) {
        case 503:
            LoadLoadingScene();
            break;
        case 500:
            ShowReloadAlert();
            break;
        case 401:
            if (engine::Application::Current().scenes().activeSceneIndex() !=
                kLoadingSceneBuildIndex)
                engine::Log::Error("HttpStatusCode Unauthorized. URL = {}. user_code = {}",
                                   scope.relativeUrl, GD_Account::Instance().Code);
            break;
        case 400: {
            // Without an error the code is 0. For an AccountRestClient, 1107 ends here silently,
            // while 1101 shows the server's message.
            const int32_t code = error ? error->code : 0;
            if (!Contains(scope.codesWithoutMessage, code))
                MessagePopupBuilder().SetMessage(error ? error->message : std::string()).Show();
            break;
        }
        // Other statuses, including 0 after the last try, show nothing; the caller finds them in
        // the response.
        default:
            break;
    }
}

// Both parameters are copies held by the coroutine. With 4 seconds, an answer after 1 second sets
// the flag, and the timer wakes at 4 and does nothing.
engine::Task<void> MardunBaseRestClient::TimerForShowPopupWaitingConnection(
    float seconds, std::shared_ptr<bool> cancelled) {
    co_await engine::WaitForSecondsRealtime(seconds);
    if (!*cancelled) PopupWaitingConnManager::Instance().Show();
}

// Logs the path but not the body that failed to parse.
void MardunBaseRestClient::LogInvalidBody(const std::string& relativeUrl) {
    engine::Log::Error("The answer of {} is not the expected record", relativeUrl);
}

}  // namespace ramparion::RestClient
