#pragma once
// One link of a lightning chain as the lightning arrow drives it: a beam that follows two
// transforms and can hide the glow at its far end. Beam components on beam templates implement it.
namespace engine {
class Transform;
}

namespace ramparion {

class IBeamChainLink {
  public:
    virtual ~IBeamChainLink() = default;
    virtual void SetTransformsForChain(engine::Transform* start, engine::Transform* end) = 0;
    virtual void HideGlowEffectOnEnd() = 0;
};

}  // namespace ramparion
