#pragma once
// Client of the game server's account paths. A link refused with 1107 shows no message: the
// caller reads the code.
#include "services/restclient/MardunBaseRestClient.h"

namespace ramparion::RestClient {

class AccountRestClient : public MardunBaseRestClient {
  public:
    static constexpr const char* URL_REGISTER_USER = "api/v1.0/account/register_user";
    static constexpr const char* UrlRenewToken = "api/v1.0/account/renew_token";
    static constexpr const char* UrlForceRenewToken = "api/v1.0/account/force_renew_token";
    static constexpr const char* UrlGetAccountInfo = "api/v1.0/account/get_account";
    static constexpr const char* URL_LINK_ACCOUNT = "api/v1.0/account/link_account";
    static constexpr const char* URL_SWITCH_USER = "api/v1.0/account/switch_user";

    AccountRestClient() { TimeoutShowPopupWaitingConn = 4; }

    std::vector<Define::ErrorCode> GetErrorCodeIgnoreToAlertOnUI() const override {
        return {Define::ErrorCode::Account_AccountLinkedToOtherUser};
    }
    std::vector<Define::ErrorCode> GetErrorCodeIgnoreToReportServerBug() const override {
        return {Define::ErrorCode::Account_AccountLinkedToOtherUser};
    }
};

}  // namespace ramparion::RestClient
