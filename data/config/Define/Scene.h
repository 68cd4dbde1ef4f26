/*
 * Numbers the scenes from 0 to 6 and names them for generic code, including those that are listed
 * but not loaded.
 */
#pragma once
// Scene ids of the original scene list; the game loads only 0 and 1.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/config/EnumNames.h"

namespace ramparion::Define {

enum class Scene : int32_t {
    // Zero is an actual scene, so a value-initialised Scene means AppLoading and cannot serve as
    // "no scene".
    AppLoading = 0,
    Home = 1,
    NormalWaitingRoom = 2,
    CustomWaitingRoom = 3,
    LockerRoom = 4,
    Battle = 5,
    Shop = 6,
};

}  // namespace ramparion::Define

namespace ramparion {

template <>
struct EnumInfo<Define::Scene> {
    static constexpr std::string_view TypeName = "Scene";
    // Seven rows for the values 0 to 6, so the last valid index is 6, Shop.
    static constexpr std::array<EnumMember<Define::Scene>, 7> Members = {{
        {Define::Scene::AppLoading, "AppLoading"},
        {Define::Scene::Home, "Home"},
        {Define::Scene::NormalWaitingRoom, "NormalWaitingRoom"},
        {Define::Scene::CustomWaitingRoom, "CustomWaitingRoom"},
        {Define::Scene::LockerRoom, "LockerRoom"},
        {Define::Scene::Battle, "Battle"},
        {Define::Scene::Shop, "Shop"},
    }};
};

}  // namespace ramparion
