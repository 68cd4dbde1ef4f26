/*
 * Passes a click on the tab's button on as OnClick with the mapId of that moment, and recolours
 * the label on selection.
 */
#include "screens/home/BtnSelectMap.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace ramparion {

void BtnSelectMap::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick().Add([this] { OnClick.Invoke(mapId); }, this);
}

void BtnSelectMap::SetIsSelected(bool value) {
    isSelected = value;
    if (txtMap) txtMap->SetColor(value ? kSelected : kNotSelected);
}

}  // namespace ramparion
