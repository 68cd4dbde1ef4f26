#pragma once
// A hint that shows how to drag from a source to a destination: a hand runs along an arrow, and
// the player's own drag on the source is passed through the mask to the screen's hosts.
#include <vector>

#include "engine/anim/TweenSequenceHandle.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "framework/tutorial/TutorialUILineRenderer.h"
#include "framework/tutorial/TutorialUIMask2.h"

namespace ramparion {

class TutorialUIDrag : public TutorialUIMask2,
                       public engine::IPointerDownHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public engine::IPointerUpHandler,
                       public engine::IDropHandler {
  public:
    // Squared screen distance (per unit of canvas scale) that counts as "at the destination".
    static constexpr float kNearbySqrDistance = 8000.0f;

    // Wired by the content's builder.
    engine::Ref<engine::GameObject> gojHand;
    engine::Ref<engine::GameObject> gojHold;
    engine::Ref<engine::Image> imageDimed;
    engine::Ref<engine::Button> buttonBg;
    engine::Ref<engine::Image> imgDestination;
    engine::Ref<TutorialUILineRenderer> tutorialUILineRenderer;

    std::vector<engine::Ref<engine::Component>> gojHostEventPointer;
    engine::Ref<engine::GameObject> gojRayCastForFireEvent;
    bool IsDrag = false;
    engine::Vector2 destination;
    engine::Vector2 desOffsetForCheckNearby;

    // Screen points and sizes of both ends; the hosts get the player's drag, in order of
    // preference, once it starts on `rayCastTarget`.
    void Init(std::vector<engine::Component*> hosts, engine::GameObject* rayCastTarget,
              engine::Vector2 source, engine::Vector2 des, engine::Vector2 sizeOfSource,
              engine::Vector2 sizeOfDes, engine::Vector2 desOffset);
    void Init(engine::Component* host, engine::GameObject* rayCastTarget, engine::Vector2 source,
              engine::Vector2 des, engine::Vector2 sizeOfSource, engine::Vector2 sizeOfDes,
              engine::Vector2 desOffset) {
        Init(std::vector<engine::Component*>{host}, rayCastTarget, source, des, sizeOfSource,
             sizeOfDes, desOffset);
    }
    bool IsNearbyDestination(engine::Vector2 pointer) const;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnDrop(engine::PointerEventData& e) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    template <class H, class F>
    void ForwardToFirst(F&& call);
    void PlayAttention();

    engine::TweenSequenceHandle handSeq_;
};

}  // namespace ramparion
