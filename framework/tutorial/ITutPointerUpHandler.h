#pragma once
// A drag hint's host that wants to know whether the pointer came up near the destination.
namespace engine {
class PointerEventData;
}

namespace ramparion {

class ITutPointerUpHandler {
  public:
    virtual ~ITutPointerUpHandler() = default;
    virtual void OnPointerUp(engine::PointerEventData& e, bool isNearbyDestination) = 0;
};

}  // namespace ramparion
