#pragma once
// Binding to the maker's common-functions plug-in.
#include <string>

namespace ramparion {

class CommonFunctionsBinder {
  public:
    static bool GetGDPRApplies();
    static std::string GetTCFString();
    static std::string GetIABTCF_PurposeConsents();
    // The plug-in's consent update for the analytics service.
    static void UpdateConsentFirebase();
};

}  // namespace ramparion
