#pragma once
// Ready-made alerts.
namespace ramparion {

class PopupHelper {
  public:
    // "You must have internet connection." with an "OK" button that closes it.
    static void ShowPopupMustHaveConnection();
};

}  // namespace ramparion
