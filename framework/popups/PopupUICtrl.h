#pragma once
// The root component of a popup shell: holds its canvas, background overlay and loaded content,
// runs its show and hide animations and tells listeners when it is gone.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/popups/IPopupUIAnimationCtrl.h"

namespace ramparion {

class PopupUICtrl : public engine::Component {
  public:
    using OnDestroyDelegate = std::function<void(PopupUICtrl*)>;
    using OnAnimShowedCompletedDelegate = std::function<void(PopupUICtrl*)>;

    static constexpr float kUnsetPlaneDistance = std::numeric_limits<float>::max();
    static constexpr int32_t kUnsetSortingOrder = std::numeric_limits<int32_t>::min();
    static constexpr double kAutoCloseSeconds = 2.0;

    // Wired by the shell's builder.
    engine::Ref<engine::GameObject> gojContentWrap;
    engine::Ref<engine::GameObject> gojBgOverlay;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Canvas> popupCanvas;
    engine::Ref<engine::AudioSource> audioSource;

    engine::Event<PopupUICtrl*> OnDestroyEvent;
    engine::Event<PopupUICtrl*> OnAnimShowedCompletedEvent;

    // Copied from the builder by Show.
    bool isAutoClose = false;
    engine::Ref<engine::Camera> canvasCamera;
    std::string canvasSortingLayerName;
    float canvasPlaneDistance = kUnsetPlaneDistance;
    int32_t canvasSortingOrder = kUnsetSortingOrder;
    engine::RenderMode canvasRenderMode = engine::RenderMode::ScreenSpaceOverlay;
    bool preventClickOutside = true;

    // Plays the hide animation once, then destroys the popup; while the application quits it
    // destroys at once, every call.
    void DestroyPopup();

    engine::HandlerId AddListenOnDestroy(OnDestroyDelegate onDestroy, const void* owner = nullptr,
                                         std::string key = {});
    // Takes out the last callback added with this owner and key; nothing when there is none.
    void RemoveListenOnDestroy(const void* owner, std::string_view key = {});
    void RemoveListenOnDestroy(engine::HandlerId id);
    engine::HandlerId AddListenOnAnimShowedCompleted(OnAnimShowedCompletedDelegate cb,
                                                     const void* owner = nullptr,
                                                     std::string key = {});
    void RemoveListenOnAnimShowedCompleted(const void* owner, std::string_view key = {});
    void RemoveListenOnAnimShowedCompleted(engine::HandlerId id);

    engine::GameObject* ContentGO() const { return contentGO_.get(); }
    engine::GameObject* GojBgOverlay() const { return gojBgOverlay.get(); }
    engine::Canvas* PopupCanvas() const { return popupCanvas.get(); }
    const std::shared_ptr<IPopupUIAnimationCtrl>& PopupUISetting() const { return popupUISetting_; }
    bool IsDestroying() const { return isDestroying_; }

    bool IsCloseOnClickOutside() const { return isCloseOnClickOutside_; }
    // True also makes a click on the background overlay close the popup (once).
    void SetIsCloseOnClickOutside(bool value);

    // The steps of PopupUIBuilder::Show.
    void InitUI(std::shared_ptr<IPopupUIAnimationCtrl> popupUISetting);
    void LoadContent(const std::string& address);
    void PlayAnimationShow();

    // The nearest popup at or above `go`; null outside any popup.
    static PopupUICtrl* Enclosing(engine::GameObject* go);

  protected:
    void OnDestroy() override;

  private:
    engine::Routine AutoCloseRt();

    engine::AssetHandle<engine::GameObject> oloadContent;
    std::shared_ptr<IPopupUIAnimationCtrl> popupUISetting_;
    engine::Ref<engine::GameObject> contentGO_;
    bool isDestroying_ = false;
    bool isCloseOnClickOutside_ = false;
    bool bgCloseWired_ = false;
};

}  // namespace ramparion
