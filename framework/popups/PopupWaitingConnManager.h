#pragma once
// A counted overlay shown while a server reply is late; visible while shows outnumber hides.
#include <cstdint>

#include "framework/MonoSingleton.h"

namespace ramparion {

class PopupWaitingConnManager : public MonoSingleton<PopupWaitingConnManager> {
  public:
    void Show();
    void Hide();
    bool IsShow() const { return requestShowCount > 0; }
    int32_t RequestShowCount() const { return requestShowCount; }

  protected:
    void Awake() override;

  private:
    int32_t requestShowCount = 0;
};

}  // namespace ramparion
