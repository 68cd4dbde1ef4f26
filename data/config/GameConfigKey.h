/*
 * Gives each remote configuration key one constant whose text equals the constant's own name, so
 * that code naming a key shares a single spelling. GameConfig::Init uses these constants, apart
 * from the two AppUpdate_ ones, to register the local defaults.
 */
#pragma once
// Names of the remote configuration keys.
namespace ramparion::GameConfigKey {

inline constexpr const char* AppUpdate_MinVersionAndroid = "AppUpdate_MinVersionAndroid";
inline constexpr const char* AppUpdate_TargetVersionAndroid = "AppUpdate_TargetVersionAndroid";
// Keys are told apart by their text, so changing even one letter inside the quotes names a
// different key, and a value kept under the present spelling is no longer found.
inline constexpr const char* LeaderboarMaxWaveForFirstGenerate =
    "LeaderboarMaxWaveForFirstGenerate";
inline constexpr const char* InterstitalStartAt = "InterstitalStartAt";
inline constexpr const char* InterstitalFrequency = "InterstitalFrequency";
inline constexpr const char* PopupRateUsStarAt = "PopupRateUsStarAt";
inline constexpr const char* PopupRateUsFrequency = "PopupRateUsFrequency";
inline constexpr const char* PopupRateUsMaxShow = "PopupRateUsMaxShow";
inline constexpr const char* IsShowInternalPopupRateApp = "IsShowInternalPopupRateApp";
inline constexpr const char* MinStarToShowInAppReview = "MinStarToShowInAppReview";
inline constexpr const char* MaxShowIARWhenPickedLowStar = "MaxShowIARWhenPickedLowStar";
inline constexpr const char* EnableTut_TouchTheSlot = "EnableTut_TouchTheSlot";
inline constexpr const char* AB_TheFirstUnlockHero = "AB_TheFirstUnlockHero";
inline constexpr const char* AB_New3DMODEL = "AB_New3DMODEL";
inline constexpr const char* AB_WaveGenerator = "AB_WaveGenerator";
inline constexpr const char* AB_GoldToUnlockHero = "AB_GoldToUnlockHero";

}  // namespace ramparion::GameConfigKey
