#pragma once
// Content of "PopupSetting.prefab": the player's name with its editor, the music and sound
// switches, the language with its chooser, the version, the account id and the Google link,
// a support mail and the community link. The restore button downloads the server backup and
// restores it as a local backup is restored, then starts the game again.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/localization/Locale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/popups/PopupUICtrl.h"
#include "framework/widgets/ToggleSwitchUI.h"
#include "screens/settings/AccountLink.h"

namespace ramparion {

class SettingPanel : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupSetting.prefab";
    static constexpr const char* kSupportMailSetting = "support_email";
    static constexpr const char* kSupportSubject = "[Ramparion] Support";
    static constexpr const char* kVersionKey = "Version {0}";

    // Set by the content's builder.
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::Text> textLang;
    engine::Ref<engine::Text> textAccountId;
    engine::Ref<engine::Text> textVersion;
    engine::Ref<ToggleSwitchUI> music;
    engine::Ref<ToggleSwitchUI> soundFx;
    engine::Ref<engine::Button> btnSupport;
    engine::Ref<engine::Button> btnEditPlayerName;
    engine::Ref<engine::Button> btnLanguage;
    engine::Ref<engine::Button> btnBackup;
    engine::Ref<engine::Button> btnRestore;
    engine::Ref<engine::Button> btnDiscord;
    engine::Ref<AccountLink> GoogleAccLink;

    void SetUIForLinkAccount();
    PopupUICtrl* OnClickChangePlayername();
    PopupUICtrl* OnBtnLanguageClick();
    void Music_valueChanged(bool on);
    void SoundFx_valueChanged(bool on);
    void OnBtnGGSigninClick() {}
    void OnBtnBackupClick() {}
    void OnBtnRestoreClick();
    // Opens the support mail; false when the address setting is not a mail address.
    bool OnBtnSupportClick();
    void OnBtnDiscordClick();
    engine::Task<void> BackupData();
    // Whatever the download gives, the loading popup closes and the loading scene runs again;
    // a backup that fails the restore's checks changes nothing.
    engine::Task<void> RestoreData();

    // "mailto:<address>?subject=...&body=..." with the account id in the body when there is one.
    static std::string SupportMailText(const std::string& address, const std::string& accountCode);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void ShowLang(const engine::Locale& locale);
    bool wired_ = false;
    bool restoring_ = false;
};

}  // namespace ramparion
