#pragma once
// One star of the rating popup: empty until it is lit.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ramparion {

class Star : public engine::Component {
  public:
    engine::Ref<engine::GameObject> _bg;
    engine::Ref<engine::GameObject> _front;

    void SetActiveStar();
    bool IsActive() const { return _front && _front->activeSelf(); }
    // What a new star shows: the empty one.
    void ShowEmpty();
};

}  // namespace ramparion
