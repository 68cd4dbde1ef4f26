#pragma once
// Content of "PopupInnovationHouseFeatureDetails.prefab": a feature's text and icon, and, when the
// tree allows it, its unlock for the layer's price in diamonds and rock.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/buttons/ButtonWithManyResources.h"
#include "screens/town/FeatureFrame.h"
#include "state/records/Resource.h"

namespace ramparion {

class FeatureNodeDetails : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupInnovationHouseFeatureDetails.prefab";

    int32_t featureId = 0;
    engine::Ref<engine::Text> txtDesc;
    engine::Ref<FeatureFrame> featureFrame;
    // Its parent object is the unlock panel.
    engine::Ref<ButtonWithManyResources> btnUnlock;
    engine::Event<int32_t> OnUnlockSuccess;

    void Init(int32_t feature, bool showBtnUnlock);
    // Pays and unlocks in one transaction; without enough of every price, nothing happens.
    void OnBtnUnlockClick();

    // [diamonds, rock] of a town-configuration pair, both listed even when 0.
    static std::vector<GameData::Resource> Price(const std::string& diamondKey,
                                                 const std::string& rockKey);
    // A price button with a fixed frame for diamonds and one for rock.
    static ButtonWithManyResources* BuildPriceButton(engine::GameObject* parent,
                                                     const std::string& name);
    static engine::GameObject* Build(engine::GameObject* parent);

  private:
    bool wired_ = false;
};

}  // namespace ramparion
