#pragma once
// Content of "PopupDiscord.prefab": one button that opens the invite link of the game's
// community chat (the "discord_invite_url" setting) in the system browser.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace ramparion {

class PopupDiscord : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupDiscord.prefab";
    static constexpr const char* kInviteUrlSetting = "discord_invite_url";

    // Set by the content's builder.
    engine::Ref<engine::Button> btnGet;

    // Only an https link is opened; anything else is logged and left.
    void OnBtnGetClick() { OpenInvite(); }
    // The same from any screen; false when nothing was opened.
    static bool OpenInvite();

  protected:
    void Start() override;

  private:
    bool wired_ = false;
};

}  // namespace ramparion
