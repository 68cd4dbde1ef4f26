#pragma once
// Content of the reward popup: one resource frame per reward and an optional message.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "state/records/Resource.h"

namespace ramparion {

class YouGotReward : public engine::Component {
  public:
    // Address of the frame template; its root carries a ResourceFrame.
    std::string prfResourceFrame;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::RectTransform> wrapper;
    engine::Ref<engine::Text> textMsg;

    // Throws std::runtime_error when the template has no ResourceFrame.
    void Init(const std::vector<GameData::Resource>& rewards);
    // As above; a non-empty message is shown under the rewards.
    void Init(const std::string& msg, const std::vector<GameData::Resource>& rewards);
    const std::vector<GameData::Resource>& Resources() const { return resources; }

  private:
    std::vector<GameData::Resource> resources;
};

}  // namespace ramparion
