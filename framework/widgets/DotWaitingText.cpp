#include "framework/widgets/DotWaitingText.h"

namespace ramparion {

void DotWaitingText::OnEnable() {
    if (!txt) return;
    if (text.empty()) text = txt->text();
    StartRoutine(DotsRt());
}

engine::Routine DotWaitingText::DotsRt() {
    int dots = 0;
    for (;;) {
        co_await engine::WaitForSeconds(0.5);
        dots = (dots + 1) % 4;
        if (txt) txt->SetText(text + std::string(static_cast<size_t>(dots), '.'));
    }
}

}  // namespace ramparion
