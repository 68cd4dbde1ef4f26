#include "framework/widgets/ItemFrameFocus.h"

namespace ramparion {

void ItemFrameFocus::SetIsFocus(bool value) {
    isFocus = value;
    if (imageBgFocus) imageBgFocus->SetActive(value);
}

}  // namespace ramparion
