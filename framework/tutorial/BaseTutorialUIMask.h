#pragma once
// Base of a tutorial step's popup content: the target's close button, the instruction panel and
// the ids of the step it shows.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace ramparion {

class BaseTutorialUIMask : public engine::Component {
  public:
    enum class InstructionPlace { None = 0, LeftBot = 1, RightBot = 2 };

    // Wired by the content's builder.
    engine::Ref<engine::GameObject> gojInstruction;
    engine::Ref<engine::GameObject> gojInstructor;
    engine::Ref<engine::Button> btnClose;

    // Raised by the first click on btnClose (or a forced close); never twice.
    engine::Event<> OnBtnCloseClickEvent;

    float scaleFactor = 1.0f;
    engine::Ref<engine::Canvas> canvasWrp;
    int32_t TutorialId = 0;
    int32_t StepId = 0;

    // Width of the instruction panel; LeftBot and RightBot also pin it to that bottom corner.
    void SetInstructionSizeNPlace(float width, InstructionPlace place);
    void InitTutorialId(int32_t tutorialId, int32_t stepId);
    // Closes as a click on btnClose would; nothing when already closed.
    void ForceClose();
    bool IsClosed() const { return closed_; }

  protected:
    // Created: caches the enclosing canvas and its scale factor.
    void Awake() override;
    // First active: listens to btnClose.
    void Start() override;

  private:
    void Close();

    bool closed_ = false;
};

}  // namespace ramparion
