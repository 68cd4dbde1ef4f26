/*
 * Collects prefab addresses as compile-time text, so callers write a constant such as
 * AssetKey::Victory instead of repeating the literal. The views point at string literals, which
 * live for the whole run, so copying or keeping one needs no allocation and no owner. An address
 * cannot be worked out from the constant's name, because several names and texts differ; go by the
 * text on the right. A mistyped address still compiles, since nothing here compares the texts with
 * real assets.
 */
#pragma once
// Addresses of the popup and interface templates loaded by address.
#include <string_view>

namespace ramparion::Define {

// Holds only static constexpr members, so no object is needed. Such members are implicitly inline,
// which lets many source files include the header without duplicate definitions.
struct AssetKey {
    // The view's length is taken from the literal at compile time and leaves out the closing zero:
    // this one is 19 characters, 12 for the name and 7 for ".prefab".
    static constexpr std::string_view PopupWrapper = "PopupWrapper.prefab";
    static constexpr std::string_view Unauthorized = "Unauthorized.prefab";
    static constexpr std::string_view PleaseCheckInternet = "PleaseCheckInternet.prefab";
    // The text carries a "Popup" prefix that the constant's name lacks.
    static constexpr std::string_view Alert = "PopupAlert.prefab";
    static constexpr std::string_view Message = "Message.prefab";
    static constexpr std::string_view PopupLoading = "PopupLoading.prefab";
    // Here too the prefix is only in the text: UpdatePanel gives "PopupUpdatePanel.prefab".
    static constexpr std::string_view UpdatePanel = "PopupUpdatePanel.prefab";
    static constexpr std::string_view PopupVisualRewardFx = "PopupVisualRewardFx.prefab";
    // The one-m spelling is part of the address, so changing it here alone would ask for a
    // different asset.
    static constexpr std::string_view PopupDimed = "PopupDimed.prefab";
    // The reverse case: the name has the "Popup" prefix and the address does not.
    static constexpr std::string_view PopupTutorialUIMask2 = "TutorialUIMask2.prefab";
    static constexpr std::string_view Victory = "Victory.prefab";
    static constexpr std::string_view Defeat = "Defeat.prefab";
    static constexpr std::string_view PopupGotReward = "PopupGotReward.prefab";
    // The "UI" ending belongs to the constant only; the address stops at "PopupBattleLoading".
    static constexpr std::string_view PopupBattleLoadingUI = "PopupBattleLoading.prefab";
    static constexpr std::string_view PopupBattleSetting = "PopupBattleSetting.prefab";
    static constexpr std::string_view PopupChooseLang = "PopupChooseLang.prefab";
    static constexpr std::string_view PopupSetting = "PopupSetting.prefab";
    static constexpr std::string_view PopupShop = "PopupShop.prefab";
    static constexpr std::string_view PopupChangePlayerNamePanel =
        "PopupChangePlayerNamePanel.prefab";
    static constexpr std::string_view PopupCharacterDetails = "PopupCharacterDetails.prefab";
    static constexpr std::string_view PopupListCharacter = "PopupListCharacter.prefab";
    static constexpr std::string_view PopupListBuildings = "PopupListBuildings.prefab";
    static constexpr std::string_view PopupBuildingDetails = "PopupBuildingDetails.prefab";
    static constexpr std::string_view PopupGoldMine = "PopupGoldMine.prefab";
    static constexpr std::string_view PopupBuildingStorage = "PopupBuildingStorage.prefab";
    static constexpr std::string_view PopupMonsterLab = "PopupMonsterLab.prefab";
    static constexpr std::string_view PopupMonsterDetails = "PopupMonsterDetails.prefab";
    static constexpr std::string_view PopupTemple = "PopupTemple.prefab";
    static constexpr std::string_view PopupPlayerSkill = "PopupPlayerSkill.prefab";
    static constexpr std::string_view PopupMap = "PopupMap.prefab";
    static constexpr std::string_view PopupCharacterSkill = "PopupCharacterSkill.prefab";
    static constexpr std::string_view PopupInnovationHouse = "PopupInnovationHouse.prefab";
    static constexpr std::string_view PopupInnovationHouseFeatureDetails =
        "PopupInnovationHouseFeatureDetails.prefab";
    static constexpr std::string_view PopupColonyDetails = "PopupColonyDetails.prefab";
    static constexpr std::string_view PopupLuckyWheel = "PopupLuckyWheel.prefab";
    static constexpr std::string_view PopupAdsChain = "PopupAdsChain.prefab";
    static constexpr std::string_view PopupElementalDetails = "PopupElementalDetails.prefab";
    static constexpr std::string_view PopupPauseGame = "PopupPauseGame.prefab";
    static constexpr std::string_view PopupCancelAuto = "PopupCancelAuto.prefab";
    static constexpr std::string_view PopupStartAuto = "PopupStartAuto.prefab";
    static constexpr std::string_view PopupDynamicAds = "PopupDynamicAds.prefab";
    static constexpr std::string_view PopupDailyReward = "PopupDailyReward.prefab";
    static constexpr std::string_view PopupLeaderboard = "PopupLeaderboard.prefab";
    static constexpr std::string_view PopupSelfRank = "PopupSelfRank.prefab";
    static constexpr std::string_view PopupWaveSkip = "PopupWaveSkip.prefab";
    // Loaded once at start-up and kept, so the asset system is never unloaded.
    static constexpr std::string_view DummyForKeepAddressables = "DummyForKeepAddressables.prefab";
};

}  // namespace ramparion::Define
