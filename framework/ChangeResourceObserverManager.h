#pragma once
// Observers told of changes of several resources at once.
#include <vector>

#include "framework/BaseObserversManager.h"
#include "framework/IChangeResource.h"

namespace ramparion {

class ChangeResourceObserverManager : public BaseObserversManager<IChangeResource> {
  public:
    void Notify(const std::vector<GameData::Resource>& resources) {
        ForEach([&](IChangeResource& o) { o.OnResourcesChange(resources); });
    }
};

}  // namespace ramparion
