/*
 * Gives every UI event its own one-method interface, so a component takes just the events it
 * derives from. ExecuteEvents finds the handlers by dynamic_cast and EventSystem decides which
 * object gets each call.
 */
#pragma once
// The pointer and selection callbacks a component can take from the event system: derive from
// the ones it needs next to Component.
namespace engine {

class PointerEventData;

class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Raised at the press, before any movement, on the object whose IDragHandler would take the drag;
// without an IDragHandler there, it is not raised.
class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
// Raised on release for what lies under the pointer, not for the dragged object, and ahead of
// OnEndDrag.
class IDropHandler {
  public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};
// Takes a pointer, not a reference, because a selection made from code may carry no event data;
// check for null.
class ISelectHandler {
  public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(PointerEventData* e) = 0;
};
class IDeselectHandler {
  public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(PointerEventData* e) = 0;
};

}  // namespace engine
