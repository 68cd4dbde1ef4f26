/*
 * Reduces a pixel size to an aspect ratio that ignores orientation, picks a row of the table and
 * publishes two camera sizes, first on the event shared by all instances, then on the instance's
 * own. The getters are updated before an event fires, so listeners may read them.
 */
#include "framework/ui/AdaptiveResolution.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace ramparion {

engine::Event<float, float>& AdaptiveResolution::OnAdapt() {
    static engine::Event<float, float> event;
    return event;
}

void AdaptiveResolution::Awake() {
    const auto screen = engine::ScreenSize();
    Adapt(screen.width, screen.height);
}

void AdaptiveResolution::Adapt(int width, int height) {
    // With the largest minAspect first, the search below stops at the closest row: 16:9 (1.778)
    // passes over 2 and takes 1.7.
    std::stable_sort(
        _adaptiveInfos.begin(), _adaptiveInfos.end(),
        [](const AdaptiveInfo& a, const AdaptiveInfo& b) { return a.minAspect > b.minAspect; });
    const float longSide = static_cast<float>(std::max(width, height));
    const float shortSide = static_cast<float>(std::min(width, height));
    const float aspect = longSide / shortSide;
    if (aspect == curAspect) return;
    // Stored before the search, so an aspect without a row is not searched again on a repeated
    // call; the sizes then keep their previous values and no event fires.
    curAspect = aspect;
    // An aspect of 2 gives 2 / 1.7778 = 1.125, so an orthographic size of 10 becomes 11.25;
    // inverted, it is 0.889 and 8.89.
    aspectScale = _isInvert ? _baseAspect / aspect : aspect / _baseAspect;

    auto row = std::find_if(_adaptiveInfos.begin(), _adaptiveInfos.end(),
                            [aspect](const AdaptiveInfo& info) { return info.minAspect < aspect; });
    if (row == _adaptiveInfos.end()) {
        curInfoName.clear();
        engine::Log::Error("{}: Cannot GetAdaptiveInfo({})", gameObject()->name(), aspect);
        return;
    }
    curInfoName = row->name;
    if (row->manualSetSize) {
        curOrthoSize = row->manualOrthoSize;
        curPerspectiveSize = row->manualPerspectiveSize;
    } else {
        curOrthoSize = _baseOrthoSize * aspectScale;
        curPerspectiveSize = _basePerspectiveSize * aspectScale;
    }
    if (!OnAdapt().Empty()) OnAdapt().Invoke(curOrthoSize, curPerspectiveSize);
    OnAdaptOrthoSize.Invoke(curOrthoSize);
    OnAdaptPerspectiveSize.Invoke(curPerspectiveSize);
}

}  // namespace ramparion
