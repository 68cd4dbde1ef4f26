#pragma once
// One external login's row of the settings popup: the link button while not linked, the
// linked account's name while linked.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ramparion {

class AccountLink : public engine::Component {
  public:
    // Set by the content's builder.
    engine::Ref<engine::Button> btnLink;
    engine::Ref<engine::GameObject> gojWrapperLinkedInfo;
    engine::Ref<engine::Text> txtAccName;

    std::function<void()> OnBtnLinkClick;

    bool IsLinked() const { return isLinked; }
    void SetIsLinked(bool value);
    void SetAccName(const std::string& name);

  protected:
    void Start() override;

  private:
    bool isLinked = false;
    bool wired_ = false;
};

}  // namespace ramparion
