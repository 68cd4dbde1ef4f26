/*
 * Registers a local default for remote keys once the base class has done its own Init; the two
 * AppUpdate_ keys are not given one here.
 */
#include "data/config/GameConfig.h"

namespace ramparion {

void GameConfig::Init(IRemoteConfig* remoteConfig) {
    BaseGameConfigCore::Init(remoteConfig);
    namespace K = GameConfigKey;
    // A default holds text, int32_t or bool, so the type written with each number selects the
    // 32-bit alternative, while a plain true or false selects the bool one.
    defaultValues_.Add(K::LeaderboarMaxWaveForFirstGenerate, int32_t{400});
    defaultValues_.Add(K::InterstitalStartAt, int32_t{2000000});
    defaultValues_.Add(K::InterstitalFrequency, int32_t{2});
    defaultValues_.Add(K::PopupRateUsStarAt, int32_t{7});
    defaultValues_.Add(K::PopupRateUsFrequency, int32_t{5});
    defaultValues_.Add(K::PopupRateUsMaxShow, int32_t{30});
    defaultValues_.Add(K::IsShowInternalPopupRateApp, true);
    defaultValues_.Add(K::MinStarToShowInAppReview, int32_t{5});
    defaultValues_.Add(K::MaxShowIARWhenPickedLowStar, int32_t{2});
    defaultValues_.Add(K::EnableTut_TouchTheSlot, false);
    defaultValues_.Add(K::AB_TheFirstUnlockHero, int32_t{0});
    defaultValues_.Add(K::AB_New3DMODEL, int32_t{1});
    defaultValues_.Add(K::AB_WaveGenerator, int32_t{1});
    defaultValues_.Add(K::AB_GoldToUnlockHero, int32_t{0});
}

}  // namespace ramparion
