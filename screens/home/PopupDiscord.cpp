/*
 * Reads the invite link from the settings, checks how it begins and passes it to the platform to
 * open.
 */
#include "screens/home/PopupDiscord.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/platform/Platform.h"

namespace ramparion {

void PopupDiscord::Start() {
    if (wired_) return;
    wired_ = true;
    if (engine::Button* b = btnGet.get()) b->onClick().Add([this] { OnBtnGetClick(); }, this);
}

bool PopupDiscord::OpenInvite() {
    std::string url;
    try {
        url = engine::Settings::Instance().GetString(kInviteUrlSetting);
    } catch (const std::exception& e) {
        engine::Log::Error("Cannot open the community invite: {}", e.what());
        return false;
    }
    // The setting can come from the environment: never hand the browser anything but https.
    if (url.rfind("https://", 0) != 0) {
        engine::Log::Error("Cannot open the community invite: the link is not an https address");
        return false;
    }
    return engine::OpenURL(url);
}

}  // namespace ramparion
