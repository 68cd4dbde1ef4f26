#pragma once
// A drag hint's host that wants to know whether the drop landed near the destination.
namespace engine {
class PointerEventData;
}

namespace ramparion {

class ITutDropHandler {
  public:
    virtual ~ITutDropHandler() = default;
    virtual void OnDrop(engine::PointerEventData& e, bool isNearbyDestination) = 0;
};

}  // namespace ramparion
