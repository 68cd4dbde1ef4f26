#pragma once
// Picks camera sizes for the screen's shape from a table of aspect-ratio classes, made for 16:9,
// and hands them to the cameras wired to its events.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace ramparion {

class AdaptiveResolution : public engine::Component {
  public:
    struct AdaptiveInfo {
        std::string name;
        float minAspect = 0;
        bool manualSetSize = false;
        float manualOrthoSize = 10;
        float manualPerspectiveSize = 60;
    };

    float _baseAspect = 1.7777778f;
    float _baseOrthoSize = 10;
    float _basePerspectiveSize = 60;
    bool _isInvert = false;
    std::vector<AdaptiveInfo> _adaptiveInfos = {{"IphoneX", 2}, {"Iphone8", 1.7f}, {"Ipad", 1.3f}};

    engine::Event<float> OnAdaptOrthoSize;
    engine::Event<float> OnAdaptPerspectiveSize;
    // Shared by every instance: (orthographic size, perspective size).
    static engine::Event<float, float>& OnAdapt();

    float CurAspect() const { return curAspect; }
    float AspectScale() const { return aspectScale; }
    float CurOrthoSize() const { return curOrthoSize; }
    float CurPerspectiveSize() const { return curPerspectiveSize; }
    // The row chosen last; empty when none fitted.
    const std::string& CurInfoName() const { return curInfoName; }

    // Adapts to a screen of that many pixels (either orientation).
    void Adapt(int width, int height);

  protected:
    // Adapts to the platform's screen.
    void Awake() override;

  private:
    float curAspect = 0;
    float aspectScale = 0;
    float curOrthoSize = 0;
    float curPerspectiveSize = 0;
    std::string curInfoName;
};

}  // namespace ramparion
