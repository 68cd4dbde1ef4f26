/*
 * Each static call forwards to the device plug-ins held by the SDK singleton and hands back their
 * answer unchanged; nothing is cached here, so every read asks the plug-in again.
 */
#include "services/CommonFunctionsBinder.h"

#include "engine/sdk/Sdk.h"

namespace ramparion {

bool CommonFunctionsBinder::GetGDPRApplies() {
    return engine::Sdk::Instance().devicePlugins().GetGdprApplies();
}

std::string CommonFunctionsBinder::GetTCFString() {
    return engine::Sdk::Instance().devicePlugins().GetTCFv2String();
}

std::string CommonFunctionsBinder::GetIABTCF_PurposeConsents() {
    return engine::Sdk::Instance().devicePlugins().GetIABTCF_PurposeConsents();
}

void CommonFunctionsBinder::UpdateConsentFirebase() {
    engine::Sdk::Instance().devicePlugins().UpdateConsentFirebase();
}

}  // namespace ramparion
