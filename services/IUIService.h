#pragma once
// The popups the update check asks for.
namespace ramparion {

class IUIService {
  public:
    virtual ~IUIService() = default;
    virtual void ShowPopupForceUpdate() = 0;
    virtual void ShowPopupUpdate() = 0;
};

}  // namespace ramparion
