#pragma once
// A worker tile of the gold-mine screen: the worker with the resource it digs once unlocked, a
// lock before; a tap on the worker raises OnClick with the tile's index.
#include <cstdint>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ramparion::GoldMines {

class Worker : public engine::Component {
  public:
    static constexpr const char* kAddress = "GoldMineWorker.prefab";

    engine::Ref<engine::Image> imgWorker;
    engine::Ref<engine::Image> imgLock;
    engine::Ref<engine::Image> imgResource;
    engine::Event<int32_t> OnClick;

    bool Unlocked() const { return unlocked; }
    void SetUnlocked(bool value);
    int32_t ResourceId() const { return resourceId; }
    // Loads the resource's picture from the resource table into imgResource.
    void SetResourceId(int32_t value);
    int32_t Index() const { return index_; }
    void Init(bool unlocked, int32_t resourceId, int32_t index);

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void OnDestroy() override;

  private:
    bool unlocked = false;
    int32_t resourceId = 0;
    int32_t index_ = 0;
    bool wired_ = false;
    engine::AssetHandle<engine::Sprite> oloadImgResource;
};

}  // namespace ramparion::GoldMines
