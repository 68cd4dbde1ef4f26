/*
 * Fills the settings popup from the account, player, audio and localisation state and sends its
 * buttons to further popups, the mail program or the restore. Awake shows the language and version
 * and follows locale changes; Start fills the rest and wires the controls once. Callbacks given to
 * the child popups hold a Ref to this panel, since they may run after it is gone. The restore is a
 * coroutine that ends by loading the first scene, whatever came of the download.
 */
#include "screens/settings/SettingPanel.h"

#include <exception>

#include "data/storage/dao/AllDAO.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Platform.h"
#include "framework/Helper.h"
#include "framework/audio/AudioManager.h"
#include "framework/localization/LocalizedText.h"
#include "framework/popups/MessagePopupBuilder.h"
#include "framework/popups/PopupLoadingBuilder.h"
#include "framework/popups/PopupPreventClickManager.h"
#include "framework/popups/PopupUIBuilder.h"
#include "screens/home/PopupDiscord.h"
#include "screens/settings/ChangePlayerNamePanel.h"
#include "screens/settings/PopupChooseLang.h"
#include "services/AppLoading.h"
#include "services/restclient/PlayerRestClient.h"
#include "state/GD_Account.h"
#include "state/GD_Common.h"
#include "state/GD_Player.h"

namespace ramparion {
namespace {

constexpr int kLoadingSceneBuildIndex = 0;

// Null when there is no popup, no content or no such component, so callers test one pointer only.
template <class T>
T* ContentOf(PopupUICtrl* popup) {
    engine::GameObject* content = popup ? popup->ContentGO() : nullptr;
    return content ? content->GetComponent<T>() : nullptr;
}

}  // namespace

// The address goes in as it is and must be checked by the caller, while subject and body are
// escaped. With the label untranslated, code "A1" gives the body "Account id: A1" before escaping;
// an empty code leaves the text ending at "&body=".
std::string SettingPanel::SupportMailText(const std::string& address,
                                          const std::string& accountCode) {
    std::string text =
        "mailto:" + address + "?subject=" + Helper::MyEscapeURL(kSupportSubject) + "&body=";
    if (!accountCode.empty())
        text += Helper::MyEscapeURL(
            engine::Localization::Current().GetLocalizedString("Account id: ") + accountCode);
    return text;
}

void SettingPanel::Awake() {
    engine::Localization& localization = engine::Localization::Current();
    ShowLang(localization.selectedLocale());
    // A change from anywhere, not only from this popup's chooser.
    localization.selectedLocaleChanged().Add(
        [this](const engine::Locale& locale) { ShowLang(locale); }, this);
    if (engine::Text* t = textVersion.get())
        LocalizedText::Bind(t, kVersionKey, {GD_Common::Instance().CurrentAppVersion.ToString()});
}

void SettingPanel::OnDestroy() {
    // Localization is reached only while an application exists, as this may run during shutdown.
    if (engine::Application::HasCurrent())
        engine::Localization::Current().selectedLocaleChanged().RemoveAll(this);
}

void SettingPanel::ShowLang(const engine::Locale& locale) {
    if (engine::Text* t = textLang.get()) t->SetText(locale.nativeName());
}

void SettingPanel::Start() {
    if (engine::Text* t = playerName.get()) t->SetText(GD_Player::Instance().Name);
    const bool audio = AudioManager::HasInstance();
    // The switches take their current state before the listeners below are added, so on the first
    // Start this setup cannot come back as a change by the player.
    if (ToggleSwitchUI* m = music.get(); m && audio) m->Init(AudioManager::Instance().Music());
    if (ToggleSwitchUI* s = soundFx.get(); s && audio) s->Init(AudioManager::Instance().SoundFx());
    SetUIForLinkAccount();
    if (engine::Text* t = textAccountId.get()) {
        const std::string& code = GD_Account::Instance().Code;
        // An account without a code hides the whole line instead of showing an empty id.
        t->gameObject()->SetActive(!code.empty());
        if (!code.empty()) LocalizedText::Bind(t, "Account Id: {0}", {code});
    }
    // Everything above may run again to refresh the display; the listeners below must be added
    // only once, or one click would act twice.
    if (wired_) return;
    wired_ = true;
    if (engine::Button* b = btnEditPlayerName.get())
        b->onClick().Add([this] { OnClickChangePlayername(); }, this);
    if (ToggleSwitchUI* m = music.get())
        m->OnValueChangedEvent.Add([this](bool on) { Music_valueChanged(on); }, this);
    if (ToggleSwitchUI* s = soundFx.get())
        s->OnValueChangedEvent.Add([this](bool on) { SoundFx_valueChanged(on); }, this);
    if (engine::Button* b = btnSupport.get())
        b->onClick().Add([this] { OnBtnSupportClick(); }, this);
    if (engine::Button* b = btnLanguage.get())
        b->onClick().Add([this] { OnBtnLanguageClick(); }, this);
    if (engine::Button* b = btnBackup.get()) b->onClick().Add([this] { OnBtnBackupClick(); }, this);
    if (engine::Button* b = btnRestore.get())
        b->onClick().Add([this] { OnBtnRestoreClick(); }, this);
    if (engine::Button* b = btnDiscord.get())
        b->onClick().Add([this] { OnBtnDiscordClick(); }, this);
}

// Only the unlinked branch sets a click handler, because SetIsLinked(true) hides the link button.
void SettingPanel::SetUIForLinkAccount() {
    AccountLink* link = GoogleAccLink.get();
    if (!link) return;
    auto google = GD_Account::Instance().GetAccLinked(Define::ExternalLoginProvider::google);
    if (google) {
        link->SetIsLinked(true);
        link->SetAccName(google->Name);
    } else {
        link->SetIsLinked(false);
        link->OnBtnLinkClick = [this] { OnBtnGGSigninClick(); };
    }
}

PopupUICtrl* SettingPanel::OnClickChangePlayername() {
    PopupUICtrl* popup = PopupUIBuilder()
                             .SetContentPrefab(ChangePlayerNamePanel::kAddress)
                             .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
                             .SetPreventClickOutside(true)
                             .Show();
    if (auto* editor = ContentOf<ChangePlayerNamePanel>(popup)) {
        engine::Ref<SettingPanel> self(this);
        // The editor stores the name before it raises this event, so GD_Player already holds the
        // new one here.
        editor->OnChangePlayerNameSuccessEvent.Add([self](const std::string&) {
            if (!self) return;
            if (engine::Text* t = self->playerName.get()) t->SetText(GD_Player::Instance().Name);
            MessagePopupBuilder()
                .SetMessage(LocalizedText::Format("You have updated your name", {}))
                .Show();
        });
    }
    return popup;
}

PopupUICtrl* SettingPanel::OnBtnLanguageClick() {
    PopupUICtrl* popup = PopupUIBuilder()
                             .SetContentPrefab(PopupChooseLang::kAddress)
                             .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
                             .Show();
    if (auto* chooser = ContentOf<PopupChooseLang>(popup)) {
        engine::Ref<SettingPanel> self(this);
        // Runs before the chooser closes itself. The listener from Awake shows the same name, so
        // setting it here again changes nothing.
        chooser->OnChangeLang = [self](const engine::Locale& locale) {
            if (self) self->ShowLang(locale);
        };
    }
    return popup;
}

void SettingPanel::Music_valueChanged(bool on) {
    if (AudioManager::HasInstance()) AudioManager::Instance().SetMusic(on);
}

void SettingPanel::SoundFx_valueChanged(bool on) {
    if (AudioManager::HasInstance()) AudioManager::Instance().SetSoundFx(on);
}

bool SettingPanel::OnBtnSupportClick() {
    std::string address;
    // A setting that cannot be read is logged and reported as false, like an address that fails
    // the check below.
    try {
        address = engine::Settings::Instance().GetString(kSupportMailSetting);
    } catch (const std::exception& e) {
        engine::Log::Error("Cannot open the support mail: {}", e.what());
        return false;
    }
    // The setting can come from the environment: only a plain address goes after "mailto:".
    if (!Helper::IsMailAddress(address)) {
        engine::Log::Error("Cannot open the support mail: the address is not a mail address");
        return false;
    }
    return engine::OpenURL(SupportMailText(address, GD_Account::Instance().Code));
}

void SettingPanel::OnBtnDiscordClick() {
    PopupDiscord::OpenInvite();
}

void SettingPanel::OnBtnRestoreClick() {
    // A second press while a restore runs is ignored. RestoreData sets the flag and does not clear
    // it, since it ends by leaving this scene.
    if (restoring_) return;
    RestoreData().Forget();
}

engine::Task<void> SettingPanel::BackupData() {
    co_await engine::Yield();
}

engine::Task<void> SettingPanel::RestoreData() {
    // The only use of a panel member in this coroutine. After the download it works with locals
    // and singletons alone, so the panel may be destroyed during the wait.
    restoring_ = true;
    PopupUICtrl* loadingPopup = PopupLoadingBuilder()
                                    .SetMessage(LocalizedText::Format(
                                        "Restore is in progress... Please wait for a moment!", {}))
                                    .Show();
    // The popup may be gone by the time the download ends, so it is held by Ref and tested before
    // it is closed.
    engine::Ref<PopupUICtrl> loading(loadingPopup);
    std::optional<std::string> data;
    try {
        RestClient::PlayerRestClient client;
        auto res = co_await client.DownloadBackup();
        // Data is kept only from a 200 answer that carries a payload. Any other answer or an
        // exception leaves it empty, and the restore step is skipped.
        if (res.HttpStatusCode == 200 && res.Data && res.Data->data) data = res.Data->data;
    } catch (const std::exception& e) {
        engine::Log::Error("The backup could not be downloaded: {}", e.what());
    }
    if (data) {
        PopupPreventClickManager* blocker = PopupPreventClickManager::HasInstance()
                                                ? &PopupPreventClickManager::Instance()
                                                : nullptr;
        // Clicks are blocked while the stored data is replaced. The exception is caught before
        // Hide, so a refused backup does not leave the screen blocked.
        if (blocker) blocker->Show();
        try {
            // The same checked restore as a local backup: a bad one raises and changes nothing.
            DiskData::AllDAO::RestoreFromJsonBackup(*data);
        } catch (const std::exception& e) {
            engine::Log::Error("The server backup was not restored: {}", e.what());
        }
        if (blocker) blocker->Hide();
    }
    if (loading) loading->DestroyPopup();
    // Reached with or without restored data, so the game starts again from what is now stored.
    engine::Application::Current().scenes().LoadScene(kLoadingSceneBuildIndex);
}

}  // namespace ramparion
