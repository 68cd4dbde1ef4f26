#pragma once
// A tab of the world map: names one map and turns yellow while that map is shown.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace ramparion {

class BtnSelectMap : public engine::Component {
  public:
    static constexpr engine::Color kSelected{1, 0.92156863f, 0.015686275f, 1};
    static constexpr engine::Color kNotSelected{0.5f, 0.5f, 0.5f, 1};

    int32_t mapId = 1;
    engine::Ref<engine::Text> txtMap;
    engine::Event<int32_t> OnClick;

    int32_t MapId() const { return mapId; }
    bool IsSelected() const { return isSelected; }
    void SetIsSelected(bool value);

  protected:
    void Awake() override;

  private:
    bool isSelected = false;
};

}  // namespace ramparion
