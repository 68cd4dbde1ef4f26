#pragma once
// One hit of a UI ray cast: the object and graphic hit, its canvas and where it sorts.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Canvas;
class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    Vector2 screenPosition;
    Vector3 worldPosition;
    int sortingLayer = 0;
    int sortingOrder = 0;
    // 0 for the topmost hit, counting down the list.
    int index = 0;

    bool isValid() const { return static_cast<bool>(gameObject); }
    std::string name() const { return gameObject ? gameObject->name() : std::string(); }
};

}  // namespace engine
