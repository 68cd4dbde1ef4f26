#pragma once
// Content of "PopupUpdatePanel.prefab": asks the player to update, with "maybe later" only when
// the update is not forced. The update button opens the store page and leaves the panel open.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ramparion {

class UpdatePanel : public engine::Component {
  public:
    // The build setting holding the store page of the game.
    static constexpr const char* kStoreUrlSetting = "store_url";

    engine::Ref<engine::Button> btnMaybeLater;
    engine::Ref<engine::Button> btnUpdate;
    engine::Ref<engine::Text> textInfoForceUpdate;
    engine::Ref<engine::Text> textInfoUpdate;
    engine::Event<> OnMaybeLaterClickEvent;

    bool IsForce() const { return isForce; }
    void SetIsForce(bool value);

    // The store page through the platform's opener, which takes only web addresses.
    static void OpenStorePage();

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void Start() override;

  private:
    bool isForce = false;
    bool wired_ = false;
};

}  // namespace ramparion
