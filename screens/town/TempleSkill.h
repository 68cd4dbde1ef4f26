#pragma once
// One skill tile of the temple screen: the skill's picture, its level and the selection frame;
// a tap raises OnClick with the skill's name. The player-skill tile is one too.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ramparion {

// The first row of a skill table with that name; a missing one is a data error.
template <class Table>
const typename Table::RowType& SkillRowNamed(const Table& table, const std::string& name) {
    for (const auto& row : table.Rows())
        if (row.Name == name) return row;
    throw std::runtime_error("Sequence contains no matching element");
}

class TempleSkill : public engine::Component {
  public:
    static constexpr float kSize = 150;

    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::GameObject> imgFocus;
    engine::Ref<engine::Button> button;
    engine::Event<std::string> OnClick;

    // Throws the table's error for a name without a row.
    virtual void Init(const std::string& skillName, int32_t level);

    const std::string& SkillName() const { return skillName_; }
    int32_t Level() const { return level; }
    void SetLevel(int32_t value);
    bool IsFocus() const { return isFocus; }
    void SetIsFocus(bool value);

    // A tile with a component of type T (TempleSkill or a kind of it).
    template <class T>
    static engine::GameObject* Build(engine::GameObject* parent) {
        auto* root = BuildFace(parent);
        Wire(*root->AddComponent<T>(), *root);
        return root;
    }

  protected:
    // Everything Init does, with the picture's address.
    void Setup(const std::string& skillName, int32_t level, const std::string& picture);
    void OnDestroy() override;

  private:
    static engine::GameObject* BuildFace(engine::GameObject* parent);
    static void Wire(TempleSkill& tile, engine::GameObject& root);

    std::string skillName_;
    int32_t level = 0;
    bool isFocus = false;
    bool wired_ = false;
    engine::AssetHandle<engine::Sprite> oloadImgSkill;
};

}  // namespace ramparion
