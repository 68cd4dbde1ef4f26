/*
 * Drives the settings popup and the popups it opens by taps on real nodes, then compares what is
 * on screen with what was stored. A shared fixture puts a local game server, a counting loading
 * scene and a recorder for opened links in place of the real ones. Name, sound and language
 * changes are read back from the database or the preferences, and restores run against scripted
 * server answers. Because the workers and the server answer on their own threads, those tests step
 * frames until a condition holds instead of for a fixed count. A last test compares rendered
 * pictures in English and French.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "data/storage/dao/AllDAO.h"
#include "data/storage/records/Player.h"
#include "engine/core/Preferences.h"
#include "engine/core/Settings.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/ui/InputField.h"
#include "framework/audio/AudioManager.h"
#include "framework/popups/MessageUI.h"
#include "framework/popups/PopupLoadingUI.h"
#include "framework/popups/PopupUIBuilder.h"
#include "screens/settings/ChangePlayerNamePanel.h"
#include "screens/settings/PopupChooseLang.h"
#include "screens/settings/SettingPanel.h"
#include "screens/settings/SettingsPrefabs.h"
#include "services/ScreenPopupFixture.h"
#include "services/restclient/LocalGameServer.h"
#include "services/restclient/MardunBaseRestClient.h"
#include "services/restclient/PlayerRestClient.h"
#include "state/GD_Account.h"
#include "state/GD_Common.h"
#include "state/GD_Player.h"

namespace ramparion::test {
namespace {

// These three paths end in a slash, so a test appends the node it wants. The chooser names its
// entries by locale code, such as Lang_fr.
const std::string kSetting =
    std::string("PopupWrapper(Clone)/ContentWrap/") + "PopupSetting(Clone)/PopupPanel/";
const std::string kEditor = std::string("PopupWrapper(Clone)/ContentWrap/") +
                            "PopupChangePlayerNamePanel(Clone)/PopupPanel/";
const std::string kChooser = std::string("PopupWrapper(Clone)/ContentWrap/") +
                             "PopupChooseLang(Clone)/PopupPanel/ScrollView/Content/";

// Sets up what the settings popup reaches outside itself. The URL handler and the settings
// override outlive a single test, so the destructor has to undo them, and a new override added
// here needs the same treatment.
class SettingsScreensTest : public ScreenPopupFixture {
  protected:
    SettingsScreensTest() {
        SettingsPrefabs::Register(engine::AssetRegistry::Current());
        // Stands in for the loading scene and only counts its loads. Tests recognise a reload by
        // this counter.
        app.scenes().Register(0, "Loading", [this] { ++loadingSceneLoads; });
        app.scenes().Register(1, "Game", [] {});
        // Points the REST client at the local server. The server is a member, so it already exists
        // when the constructor body asks for its address.
        engine::Settings::Instance().SetForTest(RestClient::MardunBaseRestClient::kBaseUrlSetting,
                                                server.BaseUrl());
        // Records each link instead of opening it and returns true, as if it had been opened. The
        // handler captures this fixture and must be removed before the fixture goes away.
        engine::SetOpenUrlHandlerForTest([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        GD_Account::Instance().LoadFromDb();
        Database db = Db();
        db.Write([&] { DiskData::AllDAO::CreateNInsertNew_GameSetting(db); });
        // Comes after the game settings row has been inserted, because the audio manager reads its
        // switches from that row.
        AudioManager::Instance().LoadSettingFromDisk();
    }
    ~SettingsScreensTest() override {
        server.Release();
        engine::SetOpenUrlHandlerForTest({});
        engine::Settings::Instance().ResetForTest();
    }

    // Steps half a second before returning, so the popup has settled and can take taps. The panel
    // belongs to the popup, so the pointer is good only as long as that popup is open.
    SettingPanel* Open() {
        PopupUICtrl* popup = PopupUIBuilder()
                                 .SetContentPrefab(SettingPanel::kAddress)
                                 .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
                                 .Show();
        driver.StepSeconds(0.5);
        return popup->ContentGO()->GetComponent<SettingPanel>();
    }
    std::string TextAt(const std::string& path) { return driver.Get<engine::Text>(path)->text(); }
    // The short messages on screen.
    std::vector<std::string> Messages() {
        // Goes through the open popups and takes the text of those whose content is a MessageUI.
        // Other popups, such as the settings themselves, are passed over, so a test can compare
        // the whole list.
        std::vector<std::string> texts;
        for (PopupUICtrl* popup : PopupManager::Instance().Popups())
            if (auto* message = popup->ContentGO()->GetComponent<MessageUI>())
                texts.push_back(message->textMessage->text());
        return texts;
    }
    // The accept button stands for the whole editor: if it exists, the editor is open.
    bool EditorOpen() { return driver.Exists(kEditor + "BtnAccept"); }
    void TypeName(const std::string& name) {
        driver.Tap(kEditor + "InputFieldUserName");
        auto* field = driver.Get<engine::InputField>(kEditor + "InputFieldUserName");
        // Keys go to the focused field. Without focus the loop below would never empty the text
        // and would not end, so the helper returns here instead.
        ASSERT_TRUE(field->isFocused());
        // The field may open with the current name in it. Erasing it key by key leaves the typed
        // name as the full text.
        while (!field->text().empty())
            engine::InputField::PressKey(engine::InputField::Key::Backspace);
        engine::InputField::TypeText(name);
    }
    // Steps frames until `done` holds or 10 s of wall time pass: the workers and the local
    // server answer on threads of their own, which a loaded machine may run late.
    template <class Done>
    void StepUntil(Done done) {
        // Uses the steady clock, so a change of the system time cannot shorten or stretch the
        // limit. Running out of time is no failure in itself: the loop just ends, and the caller
        // has to check its condition afterwards.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            driver.StepFrames(1);
            // The short sleep gives the other threads time to run. Without it the loop would spin
            // through frames while the answer is still on its way.
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
    // Steps until the loading scene ran again.
    void UntilReloaded() {
        // Waits for any load but then demands exactly one, so a double reload already seen at that
        // point fails. The counter must be 0 before the action, which is why a test with several
        // reloads sets it back each time.
        StepUntil([&] { return loadingSceneLoads != 0; });
        ASSERT_EQ(loadingSceneLoads, 1);
    }
    // Reads the name from the player row in the database, not from memory. A missing row and a row
    // without a name both give an empty string.
    std::string StoredName() {
        auto rows = Db().All<DiskData::Player>();
        return rows.empty() ? std::string() : rows.front()->Name.value_or(std::string());
    }

    // Shared by the fixture and its tests: the fixture hands out the server's address, and the
    // restore tests script its answers.
    LocalGameServer server;
    std::vector<std::string> opened;
    int loadingSceneLoads = 0;
};

TEST_F(SettingsScreensTest, ShowsTheNameVersionAccountAndLinkOfThePlayer) {
    GD_Player::Instance().UpdateName("Robin");
    Open();
    EXPECT_EQ(TextAt(kSetting + "Name/PlayerName/Text"), "Robin");
    EXPECT_EQ(TextAt(kSetting + "TextVersion/Text"),
              "Version " + GD_Common::Instance().CurrentAppVersion.ToString());
    EXPECT_EQ(TextAt(kSetting + "Language/BtnLanguage/Text"), "English");
    // No account yet: no id line, and the link button instead of a linked name.
    EXPECT_FALSE(driver.Find(kSetting + "TextAccountId/Text")->activeInHierarchy());
    EXPECT_TRUE(driver.CanTap(kSetting + "Account/BtnLink"));
    EXPECT_FALSE(driver.Find(kSetting + "Account/LinkedInfo")->activeInHierarchy());
    // Clears the first popup, since the account data below is set directly in memory and is meant
    // to be read by a panel opened afterwards.
    PopupManager::Instance().ForceDestroyAll();
    driver.StepSeconds(1);
    ASSERT_EQ(OpenPopups(), 0u);

    GD_Account& account = GD_Account::Instance();
    account.Code = "AB12";
    GameData::AccLinked google;
    google.Provider = Define::ExternalLoginProvider::google;
    google.Name = "Ann G";
    account.LinkedAccounts = {google};
    // The closed popup's nodes may linger for a frame: read the new one through its panel.
    SettingPanel* panel = Open();
    EXPECT_TRUE(panel->textAccountId->gameObject()->activeInHierarchy());
    EXPECT_EQ(panel->textAccountId->text(), "Account Id: AB12");
    // The link button and the linked name take turns: with a Google account in the list the button
    // is hidden and the name is shown, the reverse of the first half of this test.
    EXPECT_FALSE(panel->GoogleAccLink->btnLink->gameObject()->activeInHierarchy());
    EXPECT_TRUE(panel->GoogleAccLink->gojWrapperLinkedInfo->activeInHierarchy());
    EXPECT_EQ(panel->GoogleAccLink->txtAccName->text(), "Ann G");
}

TEST_F(SettingsScreensTest, TheSwitchesApplyAndStoreMusicAndSound) {
    Open();
    ASSERT_TRUE(AudioManager::Instance().Music());
    // A second passes after each tap, so the first switch has finished before the next one is
    // touched.
    driver.Tap(kSetting + "Music/ToggleSwitchUI");
    driver.StepSeconds(1);
    driver.Tap(kSetting + "SoundFx/ToggleSwitchUI");
    driver.StepSeconds(1);
    EXPECT_FALSE(AudioManager::Instance().Music());
    EXPECT_FALSE(AudioManager::Instance().SoundFx());
    // Turns music on in memory only, so memory and disk now disagree. When the reload brings back
    // false, that value can only have come from the stored setting.
    AudioManager::Instance().SetMusicOnlyMem(true);
    AudioManager::Instance().LoadSettingFromDisk();
    EXPECT_FALSE(AudioManager::Instance().Music());
    EXPECT_FALSE(AudioManager::Instance().SoundFx());
}

TEST_F(SettingsScreensTest, NamesOf4To16Utf16UnitsAreTakenOthersRefused) {
    // The limits count UTF-16 units, not bytes or visible characters. Two letters and an emoji
    // make 2 + 2 = 4 and pass. Four letters, two of them accented, take 6 bytes in UTF-8 but count
    // as 4 units. Plain names of 16 and 17 letters sit on both sides of the upper limit.
    const struct {
        const char* name;
        bool taken;
    } cases[] = {{"Abc", false},
                 {"Abcd", true},
                 {"Abcdefghijklmnop", true},
                 {"Abcdefghijklmnopq", false},
                 {"Ab\xF0\x9F\x98\x80", true},                // an emoji counts 2
                 {"Abcdefghijklmno\xF0\x9F\x98\x80", false},  // 15 + 2
                 {"\xC3\xA9t\xC3\xA9s", true},                // accents count 1
                 {"    ", true}};                             // no trimming
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Kept so that a refused name can be shown to have left the stored one alone, whatever an
        // earlier case saved.
        const std::string before = StoredName();
        driver.Tap(kSetting + "Name/BtnEditPlayerName");
        driver.StepSeconds(0.5);
        ASSERT_TRUE(EditorOpen());
        EXPECT_EQ(TextAt(kEditor + "TextWarning/Text"),
                  "Please enter a name between 4 and 16 characters");
        TypeName(c.name);
        driver.Tap(kEditor + "BtnAccept");
        driver.StepSeconds(0.5);
        if (c.taken) {
            EXPECT_FALSE(EditorOpen());
            EXPECT_EQ(StoredName(), c.name);
            EXPECT_EQ(TextAt(kSetting + "Name/PlayerName/Text"), c.name);
            // The whole list is compared, so exactly one message may be open. That is why each
            // round ends with a wait that lets the message disappear.
            EXPECT_EQ(Messages(), std::vector<std::string>{"You have updated your name"});
        } else {
            EXPECT_TRUE(EditorOpen());
            EXPECT_EQ(StoredName(), before);
            EXPECT_EQ(Messages(),
                      std::vector<std::string>{"Please enter a name between 4 and 16 characters"});
            // A refused name leaves the editor open. It has to be closed by hand, or the next
            // round could not reach the edit button behind it.
            driver.Tap(kEditor + "BtnClose");
        }
        driver.StepSeconds(2.5);  // the message closes by itself
    }
}

TEST_F(SettingsScreensTest, TheChooserSwitchesOpenTextsAndStoresTheLocale) {
    Open();
    ASSERT_EQ(TextAt(kSetting + "Title/Text"), "Settings");
    driver.Tap(kSetting + "Language/BtnLanguage");
    driver.StepSeconds(0.5);
    // Every locale by its own name, in the localisation's order.
    EXPECT_EQ(TextAt(kChooser + "Lang_en/Text"), "English");
    EXPECT_EQ(TextAt(kChooser + "Lang_fr/Text"), "français");

    driver.Tap(kChooser + "Lang_en");
    driver.StepSeconds(0.5);
    // Tapping the language already in use does nothing: the chooser stays open, and no locale is
    // written to the preferences, which still return an empty string.
    EXPECT_TRUE(driver.Exists(kChooser + "Lang_en"));
    EXPECT_EQ(engine::Preferences::Instance().GetString("selected-locale"), "");

    driver.Tap(kChooser + "Lang_fr");
    driver.StepSeconds(0.5);
    // A real change closes the chooser, stores the code, switches the current locale and rewrites
    // the settings popup that has been open the whole time.
    EXPECT_FALSE(driver.Exists(kChooser + "Lang_fr"));
    EXPECT_EQ(engine::Preferences::Instance().GetString("selected-locale"), "fr");
    EXPECT_EQ(engine::Localization::Current().selectedLocale().code(), "fr");
    EXPECT_EQ(TextAt(kSetting + "Title/Text"), "Paramètres");
    EXPECT_EQ(TextAt(kSetting + "Music/Label/Text"), "Musique");
    EXPECT_EQ(TextAt(kSetting + "Language/BtnLanguage/Text"), "français");
    // The version line reads the same in French. The check shows that the number is still filled
    // in after the texts were replaced.
    EXPECT_EQ(TextAt(kSetting + "TextVersion/Text"),
              "Version " + GD_Common::Instance().CurrentAppVersion.ToString());

    // A popup opened afterwards starts in the new language.
    driver.Tap(kSetting + "Name/BtnEditPlayerName");
    driver.StepSeconds(0.5);
    EXPECT_EQ(TextAt(kEditor + "TextWarning/Text"), "Veuillez saisir un nom de 4 à 16 caractères");
}

TEST_F(SettingsScreensTest, TheSupportMailNamesTheGameAndTheAccount) {
    engine::Settings::Instance().SetForTest(SettingPanel::kSupportMailSetting,
                                            "help@ramparion.test");
    Open();
    // No account code is set yet, so the first mail has an empty body. The second is sent once a
    // code exists.
    driver.Tap(kSetting + "BtnSupport");
    driver.StepSeconds(1);
    // The space in the code shows that the value is percent-encoded: it becomes %20, the colon
    // before it %3A, and the brackets of the subject %5B and %5D.
    GD_Account::Instance().Code = "AB 12";
    driver.Tap(kSetting + "BtnSupport");
    driver.StepSeconds(1);
    EXPECT_EQ(opened, (std::vector<std::string>{
                          "mailto:help@ramparion.test?subject=%5BRamparion%5D%20Support&body=",
                          "mailto:help@ramparion.test?subject=%5BRamparion%5D%20Support&body="
                          "Account%20id%3A%20AB%2012"}));
    // An address from outside that could carry more than an address is not opened.
    opened.clear();
    // A question mark starts the header fields of a mailto link, so this setting would add a copy
    // recipient. The tap must open nothing at all.
    engine::Settings::Instance().SetForTest(SettingPanel::kSupportMailSetting,
                                            "x@y.z?cc=all@else.com");
    driver.Tap(kSetting + "BtnSupport");
    EXPECT_TRUE(opened.empty());
}

// Adds a complete stored game to the settings fixture. The restore tests compare the player's name
// in the database before and after, so they need a player row that is really there.
class SettingsRestoreTest : public SettingsScreensTest {
  protected:
    // A whole new game over the shipped tables, so its backup passes the restore's checks.
    void SetUp() override {
        // The full tables are loaded before the new game is created, because that game is built
        // over them.
        tables->LoadTables(engine::AssetsDir() / "config");
        auto made = DiskData::AllDAO().CreateNewCache();
        // The write starts once a worker has found the file's lock free: no fixed number of
        // frames is sure to last that long.
        StepUntil([&] { return made.IsCompleted(); });
        // StepUntil also returns when its time is up, so success is asserted here, with the fault
        // text for the case that the write failed.
        ASSERT_TRUE(made.IsCompletedSuccessfully()) << made.FaultMessage();
        // Follows the finished write, since only then is there a stored player to load.
        GD_Player::Instance().LoadFromDb();
    }
    // Wraps the backup in the answer format of the download address, with a source and a time
    // beside the data, and scripts it as one successful reply. Call it before the restore button
    // is tapped.
    void ServeBackup(const std::string& data) {
        nlohmann::json body = {
            {"upload_source", "dev"}, {"upload_time", "2026-03-01"}, {"data", data}};
        server.Script(RestClient::PlayerRestClient::URL_DOWNLOAD_BACKUP,
                      {LocalGameServer::Json(200, body.dump())});
    }
};

TEST_F(SettingsRestoreTest, ARestoreFromTheServerReloadsWithTheRestoredState) {
    GD_Player::Instance().UpdateName("Saved");
    // Taken between the two names, so the backup holds the first while the database holds the
    // second. The restore has to turn that around.
    const std::string backup = DiskData::AllDAO::GetJsonBackup();
    GD_Player::Instance().UpdateName("Changed");
    ServeBackup(backup);
    Open();
    driver.Tap(kSetting + "BtnRestore");
    UntilReloaded();
    EXPECT_EQ(StoredName(), "Saved");
    // One tap sends exactly one download request.
    EXPECT_EQ(server.Count(RestClient::PlayerRestClient::URL_DOWNLOAD_BACKUP), 1u);
    EXPECT_EQ(BlockerCount(), 0);
}

TEST_F(SettingsRestoreTest, ABadBackupOrNoBackupChangesNothingAndLeavesNoBlocker) {
    GD_Player::Instance().UpdateName("Kept");
    for (const std::string& data : {std::string("QUJD"), std::string("not base64 at all!")}) {
        SCOPED_TRACE(data);
        // UntilReloaded expects a count of exactly 1, so the load from the round before must be
        // cleared first.
        loadingSceneLoads = 0;
        ServeBackup(data);
        Open();
        driver.Tap(kSetting + "BtnRestore");
        // The game reloads after a failed restore as well. Failure therefore shows not in a
        // missing reload but in the name that stays as it was.
        UntilReloaded();
        EXPECT_EQ(StoredName(), "Kept");
        EXPECT_EQ(BlockerCount(), 0);
        // Removes whatever the round left open, so the next one taps the restore button of a new
        // popup.
        PopupManager::Instance().ForceDestroyAll();
        driver.StepSeconds(1);
    }
    loadingSceneLoads = 0;
    // The third way to fail: the server itself answers with an error instead of unusable data. The
    // outcome expected is the same as above.
    server.Script(RestClient::PlayerRestClient::URL_DOWNLOAD_BACKUP,
                  {LocalGameServer::Error400(1202, "No backup")});
    Open();
    driver.Tap(kSetting + "BtnRestore");
    UntilReloaded();
    EXPECT_EQ(StoredName(), "Kept");
    EXPECT_EQ(BlockerCount(), 0);
}

TEST_F(SettingsScreensTest, PictureOfTheSettingsPopupInBothLocales) {
    GD_Player::Instance().UpdateName("Robin");
    Open();
    // Measures how much of the title is drawn without reading its letters. It samples a strip 800
    // pixels wide and 40 high around the title's centre, every second row, which makes 800 * 20 =
    // 16000 reads, and accepts colours within 0.15 of the gold.
    auto titleInk = [&](const engine::SdlRenderer& target) {
        // Pixels of the title's gold over the title line.
        const engine::Vector2 c = driver.CenterOf(driver.Find(kSetting + "Title"));
        int ink = 0;
        for (int x = static_cast<int>(c.x) - 400; x < static_cast<int>(c.x) + 400; ++x)
            for (int y = static_cast<int>(c.y) - 20; y < static_cast<int>(c.y) + 20; y += 2)
                if (Near(target.ReadPixel(x, y), PopupPrefabs::kPanelEdge, 0.15f)) ++ink;
        return ink;
    };
    auto english = Render();
    // Without an off-screen renderer the test is skipped, not failed, since there is no picture to
    // compare.
    if (!english) GTEST_SKIP() << "no off-screen renderer";
    const engine::Vector2 panel = driver.CenterOf(driver.Find(kSetting + "Name"));
    EXPECT_TRUE(Near(english->ReadPixel(static_cast<int>(panel.x), static_cast<int>(panel.y) + 60),
                     PopupPrefabs::kPanel));
    const int englishInk = titleInk(*english);
    // Proves that a title was drawn at all. Otherwise the comparison with the French title below
    // could pass against an empty strip.
    EXPECT_GT(englishInk, 50);
    EXPECT_TRUE(english->SavePng(
        (std::filesystem::temp_directory_path() / "ramparion_settings_en.png").string()));

    // Switches the locale directly, without the chooser, while the popup stays open, so both
    // pictures show the same popup.
    engine::Localization::Current().SelectLocale("fr");
    EXPECT_EQ(TextAt(kSetting + "Language/BtnLanguage/Text"), "français");
    auto french = Render();
    ASSERT_TRUE(french);
    const int frenchInk = titleInk(*french);
    // "Paramètres" is longer than "Settings" at the same size.
    EXPECT_GT(frenchInk, englishInk + 20);
    EXPECT_TRUE(french->SavePng(
        (std::filesystem::temp_directory_path() / "ramparion_settings_fr.png").string()));
}

}  // namespace
}  // namespace ramparion::test
