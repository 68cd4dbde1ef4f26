/*
 * Lists the fields of a skill row and derives its two asset addresses and its self-boost flag once
 * the row has been read.
 */
#include "data/config/tables/CharacterSkillSO.h"

#include <algorithm>
#include <array>

#include "data/config/converters/CharacterIdConverter.h"

namespace ramparion {

namespace {

constexpr std::array<int32_t, 6> kBoostsItsOwnCaster = {2, 31, 40, 114, 116, 118};

}  // namespace

// "CharacterName" fills CharacterId: CharacterIdConverter stands between the field and the numeric
// member.
const std::vector<RowField<CharacterSkillSORow>>& CharacterSkillSORow::Fields() {
    static const std::vector<RowField<CharacterSkillSORow>> fields = {
        Field("Id", &CharacterSkillSORow::Id),
        Field("CharacterType", &CharacterSkillSORow::CharacterType),
        Field("CharacterName", &CharacterSkillSORow::CharacterId, &CharacterIdConverter::ReadJson),
        Field("Name", &CharacterSkillSORow::Name),
        Field("Desc", &CharacterSkillSORow::Desc),
        Field("ActivateType", &CharacterSkillSORow::ActivateType),
        Field("ActivateSubType", &CharacterSkillSORow::ActivateSubType),
        Field("PassiveBoostImpactOnSelf", &CharacterSkillSORow::PassiveBoostImpactOnSelf),
        Field("DiamondUnlock", &CharacterSkillSORow::DiamondUnlock),
        Field("ImageAddress", &CharacterSkillSORow::ImageAddress),
        Field("PrfAddress", &CharacterSkillSORow::PrfAddress),
    };
    return fields;
}

// Name and Id must be read before this runs. All three results replace whatever was read for them.
void CharacterSkillSORow::OnDeserialized() {
    PrfAddress = "Assets/Prefabs/Effects/Skills/" + Name + ".prefab";
    ImageAddress = "Assets/Textures/GUI/Skills/" + Name + ".png";
    // Assigned both ways, unlike a flag that is only switched on: id 31 gives true and id 32 gives
    // false, whatever the row contained.
    PassiveBoostImpactOnSelf = std::find(kBoostsItsOwnCaster.begin(), kBoostsItsOwnCaster.end(),
                                         Id) != kBoostsItsOwnCaster.end();
}

}  // namespace ramparion
