/*
 * Switches one login row between its link button and its linked-account info, and passes button
 * clicks to a replaceable handler.
 */
#include "screens/settings/AccountLink.h"

namespace ramparion {

void AccountLink::Start() {
    if (wired_) return;
    wired_ = true;
    if (engine::Button* b = btnLink.get())
        b->onClick().Add(
            [this] {
                // Looked up at click time, so the handler may be assigned after Start.
                if (OnBtnLinkClick) OnBtnLinkClick();
            },
            this);
}

void AccountLink::SetIsLinked(bool value) {
    isLinked = value;
    if (engine::Button* b = btnLink.get()) b->gameObject()->SetActive(!value);
    if (engine::GameObject* info = gojWrapperLinkedInfo.get()) info->SetActive(value);
}

void AccountLink::SetAccName(const std::string& name) {
    if (engine::Text* t = txtAccName.get()) t->SetText(name);
}

}  // namespace ramparion
