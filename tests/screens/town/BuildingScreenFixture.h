#pragma once
// Fixture of the town's building screens: the reward-popup fixture (popup shell, templates,
// 1920 x 1080 screen) with helpers to open a screen as the player does, read the short message
// it showed, make the next writes to a table fail, and restart the player state.
#include <gtest/gtest.h>

#include <string>

#include "framework/popups/MessageUI.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/ReferencePopup.h"
#include "services/ScreenPopupFixture.h"

namespace ramparion::test {

class BuildingScreenFixture : public ScreenPopupFixture {
  protected:
    template <class T>
    T* Open(const char* address) {
        ReferencePopup::Show(address);
        driver.StepFrames(2);
        return ReferencePopup::ContentOf<T>(PopupManager::Instance().Popups().back());
    }
    // A tap as the player makes it, then time for the button's click guard to pass.
    void Tap(const std::string& path) {
        ASSERT_TRUE(driver.CanTap(path))
            << path << ": " << driver.WhyNotTappable(driver.Find(path));
        driver.Tap(path);
        driver.StepSeconds(0.2);
    }
    // The newest short message on screen, or "".
    static std::string LastMessage() {
        std::string found;
        for (auto* popup : PopupManager::Instance().Popups())
            if (auto* message = ReferencePopup::ContentOf<MessageUI>(popup))
                found = message->Message();
        return found;
    }
    // Every later insert, update or delete on the stored table fails, as a full disk would.
    void FailWritesTo(const std::string& table) {
        Database db = Db();
        for (const char* op : {"INSERT", "UPDATE", "DELETE"})
            db.Session().Connection().Exec("CREATE TRIGGER fail_" + table + "_" + op + " BEFORE " +
                                           op + " ON \"" + table +
                                           "\" BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    }
    void StopFailingWritesTo(const std::string& table) {
        Database db = Db();
        for (const char* op : {"INSERT", "UPDATE", "DELETE"})
            db.Session().Connection().Exec("DROP TRIGGER fail_" + table + "_" + op);
    }
    static std::string TextOf(engine::Text* text) { return text ? text->text() : "<none>"; }
};

}  // namespace ramparion::test
