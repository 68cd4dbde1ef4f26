/*
 * Exercises the platform services: machine description, network reachability, opening links, and
 * the device and install ids. Each group replaces the outside world with something controlled,
 * such as a forced value, a handler, a launcher script or a machine id file in a temporary folder.
 * These overrides are process-wide, so the fixtures undo them in TearDown. Log capture is used to
 * check that refusals and bad input are reported as well as handled.
 */
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/ScopedEnv.h"
#include "engine/core/Settings.h"
#include "engine/core/TempDir.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

using engine::testing::ScopedEnv;
using engine::testing::TempDir;

TEST(PlatformTest, DescribesTheMachine) {
    EXPECT_EQ(ApplicationVersion(), RAMPARION_VERSION);
    EXPECT_FALSE(DeviceModel().empty());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(OperatingSystem().rfind("Linux ", 0), 0u) << OperatingSystem();
}

class ReachabilityTest : public ::testing::Test {
  protected:
    // A value inherited from the shell that runs the tests would otherwise take part in the
    // result.
    void SetUp() override { env.Unset("RAMPARION_INTERNET_REACHABLE"); }
    void TearDown() override {
        SetReachabilityForTest(std::nullopt);
        Settings::Instance().ResetForTest();
    }
    ScopedEnv env;
};

TEST_F(ReachabilityTest, TestValueThenSettingThenProbe) {
    // The forced value and the setting disagree on purpose, so the result shows which one wins.
    // Clearing the forced value lets the setting decide, and clearing the setting lets the
    // environment variable decide.
    SetReachabilityForTest(NetworkReachability::ReachableViaCarrierDataNetwork);
    Settings::Instance().SetForTest("internet_reachable", false);
    EXPECT_EQ(Reachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    SetReachabilityForTest(std::nullopt);
    EXPECT_EQ(Reachability(), NetworkReachability::NotReachable);
    Settings::Instance().ResetForTest();
    env.Set("RAMPARION_INTERNET_REACHABLE", "false");
    EXPECT_EQ(Reachability(), NetworkReachability::NotReachable);
}

TEST_F(ReachabilityTest, BadSettingIsLoggedOnceAndTheProbeDecides) {
    env.Set("RAMPARION_INTERNET_REACHABLE", "maybe");
    SetReachabilityForTest(std::nullopt);
    LogCapture capture;
    // The probe's answer depends on the machine, so it is not compared with a fixed value. The
    // second call must agree with the first and add no second error.
    NetworkReachability first = Reachability();
    EXPECT_EQ(Reachability(), first);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "internet_reachable"));
}

class OpenUrlTest : public ::testing::Test {
  protected:
    void TearDown() override { SetOpenUrlHandlerForTest({}); }
    TempDir dir;
};

TEST_F(OpenUrlTest, OnlyPlainWebLinksAreOpened) {
    std::vector<std::string> opened;
    // With a handler in place no browser is started; the list records what got past the checks.
    SetOpenUrlHandlerForTest([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        const char* url;
        bool accepted;
    };
    // The scheme is matched without regard to case, and the query may hold shell characters.
    // Refused are other schemes, an option-like string, a missing host, spaces or line breaks, and
    // empty text.
    const Case cases[] = {
        {"https://store.ramparion.invalid/app", true},
        {"HTTP://support.ramparion.invalid/?a=1&b=$(id)", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://", false},
        {"https://a b", false},
        {"https://a\n--x", false},
        {"ftp://x.invalid", false},
        {"", false},
    };
    LogCapture capture;
    for (const auto& c : cases) EXPECT_EQ(OpenURL(c.url), c.accepted) << c.url;
    EXPECT_EQ(opened, (std::vector<std::string>{"https://store.ramparion.invalid/app",
                                                "HTTP://support.ramparion.invalid/?a=1&b=$(id)"}));
    // One error for each of the eight refused addresses and none for the two accepted ones.
    EXPECT_EQ(capture.Count(LogLevel::Error), 8u);
}

TEST_F(OpenUrlTest, PassesTheAddressAsOneArgumentWithoutAShell) {
    // A stand-in xdg-open that records its arguments.
    auto out = dir / "args.txt";
    // The script writes to a temporary name and then renames it, so the waiting loop below cannot
    // read a half-written file.
    dir.Write("xdg-open", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" +
                              (dir / "args.tmp").string() + "\" && mv \"" +
                              (dir / "args.tmp").string() + "\" \"" + out.string() + "\"\n");
    std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
    // The script's folder comes first so that it is found before an installed xdg-open. The system
    // folders stay because the script needs mv.
    ScopedEnv env("PATH", dir.Path().string() + ":/usr/bin:/bin");
    const std::string url = "https://x.invalid/?q=1;touch${IFS}pwned&r=$(id)`id`";
    ASSERT_TRUE(OpenURL(url));
    // OpenURL does not wait for the launcher to finish, so the test polls for up to 500 times 10
    // ms, or five seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The count must be 1 and the text unchanged; a shell in between would have split or expanded
    // it.
    EXPECT_EQ(dir.Read("args.txt"), "1|" + url);
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
}

TEST_F(OpenUrlTest, MissingLauncherIsAnError) {
    // The only folder searched is empty, so the launcher cannot be found.
    ScopedEnv env("PATH", dir.Path().string());
    LogCapture capture;
    EXPECT_FALSE(OpenURL("https://store.ramparion.invalid/app"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Could not start xdg-open"));
}

class DeviceIdTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetDataDir(dir / "data");
        wasEditor_ = IsEditorOrTest();
        // Editor mode returns a fixed id from the settings, which would hide the derivation and
        // storage tested here. The previous mode is saved first for TearDown.
        SetEditorOrTest(false);
        SetMachineIdPathForTest(dir / "machine-id");
    }
    void TearDown() override {
        SetMachineIdPathForTest({});
        SetEditorOrTest(wasEditor_);
        SetDataDir({});
        Settings::Instance().ResetForTest();
    }
    TempDir dir;
    bool wasEditor_ = false;
};

TEST_F(DeviceIdTest, DerivedFromTheMachineId) {
    dir.Write("machine-id", "0123456789ABCDEF0123456789abcdef\n");
    // HMAC-SHA256 keyed with "ramparion-device-id", first 16 bytes.
    EXPECT_EQ(DeviceIdentifier(), "d64207258f8f5931c01110bceb2cfacc");
    // A derived id can be computed again at any time, so it is not written to disk.
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "device_id"));
    dir.Write("machine-id", "fedcba9876543210fedcba9876543210\n");
    // Setting the path again after changing the file is what makes the next call derive a new id.
    SetMachineIdPathForTest(dir / "machine-id");
    EXPECT_NE(DeviceIdentifier(), "d64207258f8f5931c01110bceb2cfacc");
}

TEST_F(DeviceIdTest, WithoutAMachineIdARandomIdIsKept) {
    // The missing file has to come first, because the later rounds write one and do not remove it.
    // The cast gives the list a single element type.
    for (const char* machineId : {static_cast<const char*>(nullptr), "uninitialized\n",
                                  "00000000000000000000000000000000\n"}) {
        std::filesystem::remove(dir / "data" / "device_id");
        if (machineId) dir.Write("machine-id", machineId);
        ResetDeviceIdentifierForTest();
        std::string id = DeviceIdentifier();
        EXPECT_EQ(id.size(), 32u);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
        EXPECT_EQ(dir.Read("data/device_id"), id + "\n");
        // Forgetting the id in memory forces the next call to read the stored file, which shows
        // that the id survives a restart.
        ResetDeviceIdentifierForTest();
        EXPECT_EQ(DeviceIdentifier(), id);
    }
}

// A first run without a machine id keeps a random id; a machine id that appears later must not
// change the id the save's key was made from.
TEST_F(DeviceIdTest, AKeptIdWinsOverAMachineIdThatAppearsLater) {
    const std::string first = DeviceIdentifier();
    dir.Write("machine-id", "0123456789abcdef0123456789abcdef\n");
    SetMachineIdPathForTest(dir / "machine-id");
    EXPECT_EQ(DeviceIdentifier(), first);
    EXPECT_EQ(dir.Read("data/device_id"), first + "\n");
}

TEST_F(DeviceIdTest, DamagedStoredIdIsKeptAside) {
    std::filesystem::create_directories(dir / "data");
    dir.Write("data/device_id", "not-an-id");
    LogCapture capture;
    std::string id = DeviceIdentifier();
    EXPECT_EQ(id.size(), 32u);
    // The unreadable content is kept under another name, and a fresh 32-digit id takes its place.
    EXPECT_EQ(dir.Read("data/device_id.bad"), "not-an-id");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Damaged device id file"));
}

TEST_F(DeviceIdTest, InstallIdIsRandomKeptAndUnrelatedToTheDeviceId) {
    dir.Write("machine-id", "0123456789ABCDEF0123456789abcdef\n");
    // A usable machine id is present, yet the install id is still random and stored, and it
    // belongs to the data folder: switching folders gives another one.
    const std::string install = InstallIdentifier();
    EXPECT_EQ(install.size(), 32u);
    EXPECT_EQ(install.find_first_not_of("0123456789abcdef"), std::string::npos) << install;
    EXPECT_NE(install, DeviceIdentifier());
    EXPECT_EQ(dir.Read("data/install_id"), install + "\n");
    EXPECT_EQ(InstallIdentifier(), install);
    SetDataDir(dir / "other");
    EXPECT_NE(InstallIdentifier(), install) << "another install, another id";
}

TEST_F(DeviceIdTest, EditorUsesTheFixedSetting) {
    // The length of 42 sets it apart from the 32 digits of a derived or random id. The setting's
    // own default has the same length, as the last check shows.
    const std::string fixed(42, 'Q');
    Settings::Instance().SetForTest("editor_device_id", fixed);
    SetEditorOrTest(true);
    EXPECT_EQ(DeviceIdentifier(), fixed);
    Settings::Instance().ResetForTest();
    EXPECT_EQ(DeviceIdentifier().size(), 42u);
}

}  // namespace
}  // namespace engine
