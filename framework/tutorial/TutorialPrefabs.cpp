/*
 * Builds the four tutorial mask contents in code and registers their build functions with the
 * asset registry. Each build function creates an inactive root, adds the visuals and touch areas
 * as children, attaches the mask component, fills in its references and activates the root last.
 * The order in which children are created matters, because later siblings are drawn over earlier
 * ones and get touches first. Purely visual images have raycasts switched off so that touches pass
 * through to the buttons beneath them.
 */
#include "framework/tutorial/TutorialPrefabs.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/PictureBook.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/tutorial/TutorialUIDrag.h"
#include "framework/tutorial/TutorialUILineRenderer.h"
#include "framework/tutorial/TutorialUIMask.h"
#include "framework/tutorial/TutorialUIMask2.h"
#include "framework/tutorial/TutorialUIMask3.h"
#include "framework/ui/UiNodes.h"

namespace ramparion {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kClear{1, 1, 1, 0};
constexpr Color kHighlight{1, 0.85f, 0.2f, 1};
constexpr Color kTarget{1, 0.85f, 0.2f, 0.3f};
constexpr Color kHand{1, 0.95f, 0.85f, 1};
constexpr Color kPanel{0.08f, 0.1f, 0.16f, 0.92f};
constexpr Color kShade{0, 0, 0, 0.6f};
constexpr Color kArrow{1, 0.85f, 0.2f, 0.9f};

// Stays inactive until the builder's final SetActive(true), so the mask component becomes active
// with its references already set.
GameObject* InactiveRoot(const char* name, GameObject* parent) {
    GameObject* root = UiNodes::Stretched(name, parent)->gameObject();
    root->SetActive(false);
    return root;
}

engine::Image* Decoration(const char* name, GameObject* parent, Vector2 anchor, Vector2 position,
                          Vector2 size, Color color) {
    engine::Image* image = UiNodes::Panel(name, parent, anchor, position, size, color);
    // Without this the picture would catch touches meant for a button under it.
    image->SetRaycastTarget(false);
    return image;
}

// The pointing hand: its picture, or a plain patch without the picture font.
GameObject* Hand(GameObject* parent, Vector2 position, const char* picture) {
    engine::Image* hand = Decoration("Hand", parent, {0.5f, 0.5f}, position, {60, 60}, kHand);
    if (engine::SpritePtr sprite =
            engine::Application::Current().Service<engine::PictureBook>().Picture(picture)) {
        hand->SetSprite(std::move(sprite));
        // White leaves the picture in its own colours; the patch colour would tint it.
        hand->SetColor(Color::white());
    }
    return hand->gameObject();
}

engine::Image* StretchedDecoration(const char* name, GameObject* parent, Color color) {
    auto* image = UiNodes::Stretched(name, parent)->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// An invisible button that takes touches.
engine::Button* TouchArea(GameObject* go) {
    // The image is what a touch can hit, so it is needed although nothing of it is seen.
    go->AddComponent<engine::Image>()->SetColor(kClear);
    auto* button = go->AddComponent<engine::Button>();
    // No transition, so pressing or disabling the button does not tint the clear image.
    button->SetTransition(engine::Selectable::Transition::None);
    return button;
}

// On an axis where the anchors are apart, sizeDelta is added to the parent's size; where they
// coincide it is the size itself. EdgeLeft, with anchors {0, 0} to {0, 1} and size {4, 0}, is 4
// wide and exactly as tall as the hole, and stays so when the hole is resized.
engine::RectTransform* Edge(const char* name, GameObject* parent, Vector2 anchorMin,
                            Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta, Color color) {
    auto* rt = engine::RectTransform::Of(GameObject::Create(name, parent));
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(sizeDelta);
    rt->SetAnchoredPosition({0, 0});
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return rt;
}

// The hole's frame: a bright border on its edges and, for a spotlight, the screen's shade
// around it. Both are children, so they follow the hole and grow with it in the attention flash.
GameObject* HoleFrame(GameObject* parent, bool shadeAround) {
    GameObject* hold =
        UiNodes::Node("Hold", parent, {0.5f, 0.5f}, {0, 0}, {100, 100})->gameObject();
    if (shadeAround) {
        // Each shade has its pivot on the hole's edge and reaches 8000 units outwards. The left
        // and right ones are 16000 taller than the hole, so for a hole of 100 they are 16100 high
        // and cover the corners. The top and bottom ones are only as wide as the hole. The four
        // therefore meet without overlapping, which would show as darker areas because kShade is
        // translucent.
        constexpr float kFar = 8000;
        Edge("ShadeLeft", hold, {0, 0}, {0, 1}, {1, 0.5f}, {kFar, 2 * kFar}, kShade);
        Edge("ShadeRight", hold, {1, 0}, {1, 1}, {0, 0.5f}, {kFar, 2 * kFar}, kShade);
        Edge("ShadeTop", hold, {0, 1}, {1, 1}, {0.5f, 0}, {0, kFar}, kShade);
        Edge("ShadeBottom", hold, {0, 0}, {1, 0}, {0.5f, 1}, {0, kFar}, kShade);
    }
    // These pivots face the other way, so the border lies inside the hole's rectangle. The strips
    // overlap at the corners, which does not show because kHighlight is opaque.
    constexpr float kLine = 4;
    Edge("EdgeLeft", hold, {0, 0}, {0, 1}, {0, 0.5f}, {kLine, 0}, kHighlight);
    Edge("EdgeRight", hold, {1, 0}, {1, 1}, {1, 0.5f}, {kLine, 0}, kHighlight);
    Edge("EdgeTop", hold, {0, 1}, {1, 1}, {0.5f, 1}, {0, kLine}, kHighlight);
    Edge("EdgeBottom", hold, {0, 0}, {1, 0}, {0.5f, 0}, {0, kLine}, kHighlight);
    return hold;
}

struct Instruction {
    GameObject* panel;
    engine::Text* text;
};

Instruction InstructionPanel(GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* panel =
        Decoration("Instruction", parent, anchor, position, size, kPanel)->gameObject();
    panel->AddComponent<engine::CanvasGroup>();
    engine::Text* text = UiNodes::Label("Text", panel, "", 30, Color::white());
    return {panel, text};
}

// A speaker standing at the left end of the panel.
GameObject* Instructor(GameObject* parent) {
    // Being a child of the panel, the speaker moves and hides together with it.
    return Decoration("Instructor", parent, {0, 0.5f}, {70, 0}, {100, 140}, {0.9f, 0.75f, 0.55f, 1})
        ->gameObject();
}

// Shared by the second and third masks, which works because TutorialUIMask3 is also a
// TutorialUIMask2.
void WireInformation(TutorialUIMask2& mask, GameObject* root, Instruction instruction,
                     GameObject* instructor) {
    mask.gojInstruction = engine::Ref<GameObject>(instruction.panel);
    mask.gojInstructor = engine::Ref<GameObject>(instructor);
    mask.textMessage = engine::Ref<engine::Text>(instruction.text);
    // Covers the whole root and is created after the panels, so it lies on top and a touch on the
    // text closes the step too. Call this once the other children exist.
    auto* close = TouchArea(UiNodes::Stretched("BtnClose", root)->gameObject());
    mask.btnClose = engine::Ref<engine::Button>(close);
}

}  // namespace

void TutorialPrefabs::Register(engine::AssetRegistry& registry) {
    // Only the functions are handed over; nothing is built at registration.
    registry.RegisterPrefab(kTutorialUIMask, &BuildTutorialUIMask);
    registry.RegisterPrefab(kTutorialUIMask2, &BuildTutorialUIMask2);
    registry.RegisterPrefab(kTutorialUIMask3, &BuildTutorialUIMask3);
    registry.RegisterPrefab(kTutorialUIDrag, &BuildTutorialUIDrag);
}

GameObject* TutorialPrefabs::BuildTutorialUIMask(GameObject* parent) {
    GameObject* root = InactiveRoot("TutorialUIMask", parent);
    engine::Image* dimmed = StretchedDecoration("ImageDimed", root, kClear);
    // Created before BtnClose, so a touch within the close area goes to BtnClose and one elsewhere
    // falls to this background.
    engine::Button* bg = TouchArea(UiNodes::Stretched("ButtonBg", root)->gameObject());
    GameObject* hold = HoleFrame(root, true);
    // Starts with the same centre and size as the hole, 100 by 100, but as a sibling of it, so
    // scaling the hole's frame does not scale this touch area.
    auto* close =
        TouchArea(UiNodes::Node("BtnClose", root, {0.5f, 0.5f}, {0, 0}, {100, 100})->gameObject());
    GameObject* hand = Hand(root, {80, 0}, TutorialPrefabs::kHandPicture);
    Instruction instruction = InstructionPanel(root, {0.5f, 1}, {0, -100}, {900, 160});
    GameObject* instructor = Instructor(instruction.panel);

    auto* mask = root->AddComponent<TutorialUIMask>();
    mask->imageDimed = engine::Ref<engine::Image>(dimmed);
    mask->buttonBg = engine::Ref<engine::Button>(bg);
    mask->gojHold = engine::Ref<GameObject>(hold);
    // Refers to the same object as gojHold, through its RectTransform.
    mask->holdRectTrans = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(hold));
    mask->btnClose = engine::Ref<engine::Button>(close);
    mask->gojHand = engine::Ref<GameObject>(hand);
    mask->gojInstruction = engine::Ref<GameObject>(instruction.panel);
    mask->gojInstructor = engine::Ref<GameObject>(instructor);
    mask->textMessage = engine::Ref<engine::Text>(instruction.text);
    root->SetActive(true);
    return root;
}

GameObject* TutorialPrefabs::BuildTutorialUIMask2(GameObject* parent) {
    GameObject* root = InactiveRoot("TutorialUIMask2", parent);
    Instruction instruction = InstructionPanel(root, {0.5f, 0.5f}, {0, 0}, {800, 260});
    GameObject* instructor = Instructor(instruction.panel);
    auto* mask = root->AddComponent<TutorialUIMask2>();
    WireInformation(*mask, root, instruction, instructor);
    root->SetActive(true);
    return root;
}

GameObject* TutorialPrefabs::BuildTutorialUIMask3(GameObject* parent) {
    GameObject* root = InactiveRoot("TutorialUIMask3", parent);
    // Holds both the avatar and the instruction, so the CanvasGroup added here can fade them as
    // one.
    GameObject* panel =
        UiNodes::Node("Panel", root, {0.5f, 0.3f}, {0, 0}, {1000, 300})->gameObject();
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    engine::Image* avatar =
        Decoration("Avatar", panel, {0, 0.5f}, {120, 40}, {200, 260}, Color::white());
    Instruction instruction = InstructionPanel(panel, {0.5f, 0.5f}, {100, 0}, {760, 220});
    auto* mask = root->AddComponent<TutorialUIMask3>();
    // The avatar fills the instructor's role here, so gojInstructor and imageAvatar refer to the
    // same object.
    WireInformation(*mask, root, instruction, avatar->gameObject());
    mask->imageAvatar = engine::Ref<engine::Image>(avatar);
    mask->gojPanel = engine::Ref<GameObject>(panel);
    mask->canvasGroup = engine::Ref<engine::CanvasGroup>(group);
    root->SetActive(true);
    return root;
}

GameObject* TutorialPrefabs::BuildTutorialUIDrag(GameObject* parent) {
    GameObject* root = InactiveRoot("TutorialUIDrag", parent);
    // The whole mask takes the touches and decides which of them reach the screen below.
    engine::Button* bg = TouchArea(root);
    engine::Image* dimmed = StretchedDecoration("ImageDimed", root, kClear);
    // No shade around this hole: the drag ends somewhere outside it, and the shade would darken
    // that part of the screen as well.
    GameObject* hold = HoleFrame(root, false);
    engine::Image* destination =
        Decoration("Destination", root, {0.5f, 0.5f}, {0, 0}, {100, 100}, kTarget);
    // Created after the hole and the destination and before the hand, so the line is drawn over
    // the first two and under the hand.
    auto* line =
        UiNodes::Stretched("Line", root)->gameObject()->AddComponent<TutorialUILineRenderer>();
    line->SetColor(kArrow);
    line->SetRaycastTarget(false);
    GameObject* hand = Hand(root, {0, 0}, TutorialPrefabs::kDragHandPicture);
    Instruction instruction = InstructionPanel(root, {0.5f, 1}, {0, -100}, {900, 160});
    GameObject* instructor = Instructor(instruction.panel);

    auto* mask = root->AddComponent<TutorialUIDrag>();
    mask->buttonBg = engine::Ref<engine::Button>(bg);
    mask->imageDimed = engine::Ref<engine::Image>(dimmed);
    mask->gojHold = engine::Ref<GameObject>(hold);
    mask->imgDestination = engine::Ref<engine::Image>(destination);
    mask->gojHand = engine::Ref<GameObject>(hand);
    mask->gojInstruction = engine::Ref<GameObject>(instruction.panel);
    mask->gojInstructor = engine::Ref<GameObject>(instructor);
    mask->textMessage = engine::Ref<engine::Text>(instruction.text);
    root->SetActive(true);
    return root;
}

}  // namespace ramparion
