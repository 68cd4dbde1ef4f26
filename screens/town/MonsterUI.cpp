/*
 * Builds a monster tile, loads its picture and turns a tap into an OnClick event that carries the
 * monster id.
 */
#include "screens/town/MonsterUI.h"

#include "framework/Helper.h"
#include "framework/buttons/KlButton.h"
#include "framework/ui/UiNodes.h"

namespace ramparion {

void MonsterUI::Init(int32_t id, const std::string& avatarAddress) {
    monsterId = id;
    if (oloadImg.IsValid()) oloadImg.Release();
    if (img && !avatarAddress.empty()) oloadImg = Helper::LoadImage(*img, avatarAddress);
    // Wired once even if Init runs again. The listener reads monsterId at the time of the tap, so
    // it reports the latest monster.
    if (!wired_ && button) {
        wired_ = true;
        button->onClick().Add([this] { OnClick.Invoke(monsterId); }, this);
    }
}

void MonsterUI::OnDestroy() {
    if (oloadImg.IsValid()) oloadImg.Release();
}

engine::GameObject* MonsterUI::Build(engine::GameObject* parent) {
    auto* face = UiNodes::Panel("Monster", parent, {0.5f, 0.5f}, {0, 0}, {kSize, kSize},
                                {0.3f, 0.22f, 0.25f, 1});
    auto* root = face->gameObject();
    auto* avatar = UiNodes::Panel("Img", root, {0.5f, 0.5f}, {0, 0}, {kSize - 20, kSize - 20},
                                  engine::Color::white());
    // Lets taps pass through the picture to the face behind it, which is the button's target.
    avatar->SetRaycastTarget(false);
    auto* tile = root->AddComponent<MonsterUI>();
    tile->img = avatar;
    auto* button = root->AddComponent<KlButton>();
    button->SetTargetGraphic(face);
    tile->button = button;
    return root;
}

}  // namespace ramparion
