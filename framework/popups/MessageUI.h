#pragma once
// Content of the short message popup: a panel that slides up with one line of text.
#include <string>

#include "engine/anim/TweenHandle.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace ramparion {

class MessageUI : public engine::Component {
  public:
    static constexpr float kSlideDistance = 150.0f;
    static constexpr float kSlideSeconds = 0.5f;

    engine::Ref<engine::Text> textMessage;
    engine::Ref<engine::GameObject> contentGO;

    const std::string& Message() const { return message; }
    void SetMessage(std::string value);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    std::string message;
    engine::TweenHandle slide;
};

}  // namespace ramparion
