#pragma once
// Content of "PopupPauseGame.prefab", opened by the battle's pause button: the battle stands
// still until continue (back at the chosen speed) or give-up (the battle ends as GiveUp).
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Button.h"

namespace ramparion {

class PopupPauseGame : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupPauseGame.prefab";

    // Set by the content's builder.
    engine::Ref<engine::Button> btnContinue;
    engine::Ref<engine::Button> btnExit;

    void OnBtnContinueClick();
    void OnBtnExitClick();
    // The give-up running or done; faulted leaves the popup open.
    const std::optional<engine::Task<void>>& exiting() const { return exiting_; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Task<void> ExitAsync();
    void Close();

    std::optional<engine::Task<void>> exiting_;
    bool wired_ = false;
};

}  // namespace ramparion
