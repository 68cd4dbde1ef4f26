/*
 * Gives tutorial step builders their shared checks and text: a zero tutorial or step id throws,
 * and the step id alone selects the config row whose message is localized.
 */
#include "framework/tutorial/BasePopupTutorialBuilder.h"

#include <stdexcept>

#include "data/config/DatabaseConfigManager.h"
#include "engine/localization/Localization.h"

namespace ramparion {

void BasePopupTutorialBuilder::CheckIds() const {
    if (tutorialId == 0 || stepId == 0)
        throw std::invalid_argument("tutorial id = 0 | step id = 0");
}

std::string BasePopupTutorialBuilder::LocalizedMessage() const {
    const auto& row = DatabaseConfigManager::Instance().TutorialStepSO.GetById(stepId);
    // An empty message is never looked up.
    if (row.Message.empty()) return {};
    return engine::Localization::Current().GetLocalizedString(row.Message);
}

}  // namespace ramparion
