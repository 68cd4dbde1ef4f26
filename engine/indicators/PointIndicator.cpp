/*
 * Places the indicator at the manager's ground point through one shared helper, called on showing
 * and on every update.
 */
#include "engine/indicators/PointIndicator.h"

#include "engine/indicators/SpellIndicatorManager.h"

namespace engine {

void PointIndicator::Update() {
    FollowPointer();
}

void PointIndicator::OnShow() {
    FollowPointer();
}

void PointIndicator::FollowPointer() {
    if (SpellIndicatorManager* manager = Manager.get())
        transform().SetPosition(manager->Get3DMousePosition());
}

}  // namespace engine
