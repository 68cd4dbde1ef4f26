/*
 * Builds and runs one skill tile with its picture, its level and a gold border while selected.
 * BuildFace creates the nodes and Wire connects a tile to them; Setup then fills in the skill. A
 * tap does not select anything here: it raises OnClick with the skill's name and leaves the choice
 * to the listener.
 */
#include "screens/town/TempleSkill.h"

#include "data/config/DatabaseConfigManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/Helper.h"
#include "framework/buttons/KlButton.h"
#include "framework/ui/UiNodes.h"

namespace ramparion {

void TempleSkill::Init(const std::string& skillName, int32_t value) {
    Setup(skillName, value,
          SkillRowNamed(DatabaseConfigManager::Instance().TempleSkillSO, skillName).ImageAddress);
}

void TempleSkill::Setup(const std::string& skillName, int32_t value, const std::string& picture) {
    skillName_ = skillName;
    // Setup can run again on the same tile, so the earlier picture is released before its handle
    // is overwritten. An empty address loads nothing.
    if (oloadImgSkill.IsValid()) oloadImgSkill.Release();
    if (img && !picture.empty()) oloadImgSkill = Helper::LoadImage(*img, picture);
    SetIsFocus(false);
    SetLevel(value);
    // One handler is enough for repeated setups: it reads skillName_ at the time of the tap and so
    // reports the current skill.
    if (!wired_ && button) {
        wired_ = true;
        button->onClick().Add([this] { OnClick.Invoke(skillName_); }, this);
    }
}

void TempleSkill::SetLevel(int32_t value) {
    level = value;
    if (txtLevel) txtLevel->SetText(std::to_string(value));
}

void TempleSkill::SetIsFocus(bool value) {
    isFocus = value;
    if (imgFocus) imgFocus->SetActive(value);
}

void TempleSkill::OnDestroy() {
    if (oloadImgSkill.IsValid()) oloadImgSkill.Release();
}

engine::GameObject* TempleSkill::BuildFace(engine::GameObject* parent) {
    auto* face = UiNodes::Panel("Skill", parent, {0.5f, 0.5f}, {0, 0}, {kSize, kSize},
                                {0.22f, 0.27f, 0.4f, 1});
    auto* root = face->gameObject();
    // The frame sits behind the picture and shows as a gold border round it.
    auto* focus =
        UiNodes::Panel("ImgFocus", root, {0.5f, 0.5f}, {0, 0}, {kSize, kSize}, {1, 0.8f, 0.2f, 1});
    focus->SetRaycastTarget(false);
    // The picture is 30 narrower and 46 lower than the tile and sits 8 above the centre. That
    // leaves a border of 15 at the sides and the top, and 31 at the foot for the level.
    auto* picture = UiNodes::Panel("Img", root, {0.5f, 0.5f}, {0, 8}, {kSize - 30, kSize - 46},
                                   engine::Color::white());
    picture->SetRaycastTarget(false);
    auto* levelNode = UiNodes::Node("TxtLevel", root, {0.5f, 0}, {0, 18}, {kSize, 34});
    UiNodes::Label("Text", levelNode->gameObject(), "0", 26, engine::Color::white());
    auto* button = root->AddComponent<KlButton>();
    button->SetTargetGraphic(face);
    return root;
}

// The paths must match the node names in BuildFace, since the results of Find are used without a
// check.
void TempleSkill::Wire(TempleSkill& tile, engine::GameObject& root) {
    tile.imgFocus =
        engine::Ref<engine::GameObject>(root.transform().Find("ImgFocus")->gameObject());
    tile.img = root.transform().Find("Img")->gameObject()->GetComponent<engine::Image>();
    tile.txtLevel =
        root.transform().Find("TxtLevel/Text")->gameObject()->GetComponent<engine::Text>();
    tile.button = root.GetComponent<engine::Button>();
    // BuildFace leaves the border visible, so it is hidden here until the tile is selected.
    tile.SetIsFocus(false);
}

}  // namespace ramparion
