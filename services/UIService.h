#pragma once
// Opens the update panel, forced (no way out but the store) or optional (with "maybe later").
#include "framework/Singleton.h"
#include "services/IUIService.h"

namespace ramparion {

class UIService : public IUIService, public Singleton<UIService> {
  public:
    void ShowPopupForceUpdate() override;
    void ShowPopupUpdate() override;

  private:
    friend Singleton<UIService>;
    UIService() = default;
};

}  // namespace ramparion
