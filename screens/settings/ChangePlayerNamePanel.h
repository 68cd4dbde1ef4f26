#pragma once
// Content of "PopupChangePlayerNamePanel.prefab": the name editor. A name of 4 to 16 UTF-16
// units (untrimmed) is stored locally and reported; any other length shows the warning and the
// editor stays open.
#include <cstddef>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace ramparion {

class ChangePlayerNamePanel : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupChangePlayerNamePanel.prefab";
    static constexpr int MIN_PLAYER_NAME_LENGTH = 4;
    static constexpr int MAX_PLAYER_NAME_LENGTH = 16;

    // Set by the content's builder.
    engine::Ref<engine::Button> btnAccept;
    engine::Ref<engine::InputField> inputFieldUserName;
    engine::Ref<engine::Text> textWarning;
    engine::Ref<engine::Button> btnClose;

    engine::Event<const std::string&> OnChangePlayerNameSuccessEvent;

    bool CanClose() const { return canClose; }
    void SetCanClose(bool value);
    std::string GetWarningMess() const;
    void OnBtnAcceptClick();

    // Length as the name's UTF-16 code units: a character beyond the basic plane counts 2.
    static size_t Utf16Length(const std::string& utf8);

  protected:
    void Start() override;
    void OnDestroy() override { OnChangePlayerNameSuccessEvent.Clear(); }

  private:
    bool canClose = true;
    bool wired_ = false;
};

}  // namespace ramparion
