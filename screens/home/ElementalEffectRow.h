#pragma once
// One team boost of an element in its details popup: the number of placed characters it needs
// and its text, bright when that many stand on the castle places now.
#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace ramparion {

class ElementalEffectRow : public engine::Component {
  public:
    static constexpr engine::Color kUnlocked{1, 1, 1, 1};
    static constexpr engine::Color kLocked{0.5f, 0.5f, 0.5f, 1};

    // Set by the template.
    engine::Ref<engine::Text> txtEntityCount;
    engine::Ref<engine::Text> txtDesc;

    // A row with the count of the row before it shows no count of its own.
    void Init(int32_t numOfEntity, const std::string& desc, bool isUnlock, bool hideEntityCount);
    int32_t numOfEntity() const { return numOfEntity_; }

    static engine::GameObject* Build(engine::GameObject* parent);

  private:
    int32_t numOfEntity_ = 0;
};

}  // namespace ramparion
