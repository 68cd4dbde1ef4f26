/*
 * Fills the popup from a reward list; the overload with a message runs the plain one first and
 * then reveals the text.
 */
#include "framework/widgets/YouGotReward.h"

#include <stdexcept>

#include "engine/assets/AssetRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/resources/ResourceFrame.h"

namespace ramparion {

void YouGotReward::Init(const std::vector<GameData::Resource>& rewards) {
    resources = rewards;
    auto& registry = engine::AssetRegistry::Current();
    // Without a content object the frames go directly under this component's own object.
    engine::GameObject* parent = content ? content.get() : gameObject();
    for (const auto& reward : resources) {
        engine::GameObject* copy = registry.Instantiate(prfResourceFrame, parent);
        auto* frame = copy->GetComponent<ResourceFrame>();
        if (!frame) {
            // The faulty copy is released before the throw, so it does not stay in the scene.
            registry.ReleaseInstance(copy);
            throw std::runtime_error("The frame template has no ResourceFrame");
        }
        frame->Init(reward.ResourceId, reward.Amount);
    }
    // Hidden by default; the other overload switches it on again.
    if (textMsg) textMsg->gameObject()->SetActive(false);
    if (wrapper) engine::LayoutRebuilder::Rebuild(wrapper.get());
}

void YouGotReward::Init(const std::string& msg, const std::vector<GameData::Resource>& rewards) {
    Init(rewards);
    if (msg.empty() || !textMsg) return;
    textMsg->SetText(msg);
    textMsg->gameObject()->SetActive(true);
}

}  // namespace ramparion
