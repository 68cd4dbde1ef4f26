#pragma once
// The popup fixture plus a screen canvas to build widgets on and a resource table whose rows
// name their pictures, as the resource widgets look them up.
#include <string>

#include "../popups/PopupFixture.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/ui/Canvas.h"

namespace ramparion::test {

class WidgetFixture : public PopupFixture {
  protected:
    WidgetFixture() {
        tables = engine::GameObject::Create("[DatabaseConfigManager]")
                     ->AddComponent<DatabaseConfigManager>();
        tables->ResourceSO.SetRows({Row(1, "Diamond"), Row(2, "Gold"), Row(3, "Rock"),
                                    Row(4, "Auto Battle Second"), Row(5, "X3 Speed Second")});
        screen = engine::GameObject::Create("Screen");
        screen->AddComponent<engine::Canvas>();
    }

    static std::string PictureOf(int id) {
        return "Assets/Textures/GUI/Resource" + std::to_string(id) + ".png";
    }

    template <class T>
    T* Build(const char* address) {
        engine::GameObject* go = registry().Instantiate(address, screen);
        Layout();
        T* component = go->GetComponentInChildren<T>(true);
        EXPECT_NE(component, nullptr) << address;
        return component;
    }

    DatabaseConfigManager* tables = nullptr;
    engine::GameObject* screen = nullptr;

  private:
    static ResourceSO::Row Row(int id, std::string name) {
        ResourceSO::Row row;
        row.Id = id;
        row.Name = std::move(name);
        row.Image = PictureOf(id);
        return row;
    }
};

}  // namespace ramparion::test
