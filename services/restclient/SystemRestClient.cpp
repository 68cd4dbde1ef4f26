/*
 * Asks the server whether this app version is current and reports client errors to it. Both calls
 * gather device and app values, fill a request record and post it through the base client. A bug
 * report is also signed, over values that are read once and used for both the hash and the body.
 */
#include "services/restclient/SystemRestClient.h"

#include "engine/localization/Localization.h"
#include "engine/platform/Platform.h"
#include "framework/Helper.h"
#include "services/restclient/Request.h"
#include "services/restclient/RequestSignature.h"
#include "state/GD_Common.h"
#include "state/GD_Player.h"

namespace ramparion::RestClient {

std::string SystemRestClient::ClientOs() {
#if defined(__ANDROID__) || defined(_WIN32)
    // A Windows build reports itself as android too.
    return "android";
#elif defined(__APPLE__)
    // The macro is set on every Apple platform, macOS included.
    return "ios";
#else
    return "";
#endif
}

engine::Task<Response<Res::AppUpdate>> SystemRestClient::CheckUpdate() {
    Request::CheckUpdate body;
    body.app_version = engine::ApplicationVersion();
    body.client_os = ClientOs();
    co_return co_await HttpPost<Res::AppUpdate>(URL_CHECK_UPDATE, RecordJson::Serialize(body));
}

engine::Task<Response<Res::VoidResponse>> SystemRestClient::SendClientBug(std::string logType,
                                                                          std::string condition,
                                                                          std::string stackTrace) {
    // These three values are held in locals so that the signed text and the body cannot differ,
    // even if the player's id changes in between.
    const std::string appVersion = engine::ApplicationVersion();
    const std::string deviceUuid = Helper::GetDeviceUUID();
    const int32_t playerId = GD_Player::Instance().Id;
    // The order is id, version, device: for salts a and b, id 7, version 1.0 and device d the text
    // is "a,b:7:1.0:d".
    const RequestSignature sig =
        RequestSignature::Sign({std::to_string(playerId), appVersion, deviceUuid});
    const GD_Common& common = GD_Common::Instance();
    const engine::ScreenResolution screen = engine::ScreenSize();
    Request::ReportClientBug body;
    body.app_version = appVersion;
    body.salt_indices = sig.salt_indices;
    body.magic_hash = sig.magic_hash;
    // The three texts belong to this coroutine's frame, so they can be moved into the body.
    body.log_type = std::move(logType);
    body.condition = std::move(condition);
    body.stack_trace = std::move(stackTrace);
    body.device_uuid = deviceUuid;
    body.player_id = playerId;
    body.time_zone = common.UTCOffset;
    body.device_model = engine::DeviceModel();
    body.device_os = engine::OperatingSystem();
    body.device_language = common.DeviceLanguage;
    body.device_region = common.DeviceRegion;
    body.device_locale = engine::Localization::Current().selectedLocale().code();
    // Width comes first, as in "1920x1080".
    body.device_resolution = std::to_string(screen.width) + "x" + std::to_string(screen.height);
    co_return co_await HttpPost<Res::VoidResponse>(URL_REPORT_CLIENT_BUG,
                                                   RecordJson::Serialize(body));
}

engine::Task<void> SystemRestClient::ReportClientBug(const std::string& logType,
                                                     const std::string& condition,
                                                     const std::string& stackTrace) {
    // The texts are copied into SendClientBug's own parameters. Its answer is dropped, so a caller
    // cannot tell from the result whether the report arrived.
    co_await SendClientBug(logType, condition, stackTrace);
}

}  // namespace ramparion::RestClient
