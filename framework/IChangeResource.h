#pragma once
// Observer of changes of several resources at once.
#include <vector>

namespace ramparion {

namespace GameData {
struct Resource;
}

class IChangeResource {
  public:
    virtual ~IChangeResource() = default;
    virtual void OnResourcesChange(const std::vector<GameData::Resource>& resources) = 0;
};

}  // namespace ramparion
