/*
 * Keeps interface texts as compile-time views, some of them with a numbered marker to be replaced
 * by a value. Since a constant serves as lookup key and English wording together, even a small
 * change of spelling or punctuation makes it a different key, and translations stored under the
 * old one no longer match.
 */
#pragma once
// Interface texts: each constant is the localisation key and its English text at once.
#include <string_view>

namespace ramparion::Define {

struct LocaleStringKey {
    static constexpr std::string_view LOADING = "Loading";
    static constexpr std::string_view LOADING_USER_DATA = "Loading user data";
    static constexpr std::string_view LOADING_GAME_ASSETS = "Loading game assets";
    static constexpr std::string_view INITIATING_THE_GAME = "Initiating the game";
    static constexpr std::string_view YoureConnectedWith = "You're connected with";
    // The marker in this text is written [0] with square brackets, whereas the other texts that
    // take a value use {0}.
    static constexpr std::string_view ConnectWithYourGameCenterToKeepYourProgress =
        "Connect with your [0] account to keep your progress.";
    static constexpr std::string_view ServerMaintain = "The server is under maintenance";
    static constexpr std::string_view CannotLoadAds = "Cannot load Ads";
    static constexpr std::string_view DONT_HAVE_ENOUGH_RESOURCES =
        "You don't have enough resources";
    // With the GOLD text in place of {0} this reads "You don't have enough Gold".
    static constexpr std::string_view DONT_HAVE_ENOUGH_ABC = "You don't have enough {0}";
    static constexpr std::string_view CASTLE = "Castle";
    static constexpr std::string_view TOWN = "Town";
    static constexpr std::string_view HEROES = "Heroes";
    static constexpr std::string_view LEADERS = "Leaders";
    static constexpr std::string_view TOWERS = "Towers";
    static constexpr std::string_view GOLD = "Gold";
    static constexpr std::string_view DIAMOND = "Diamond";
    static constexpr std::string_view BUY = "Buy";
    static constexpr std::string_view UPGRADE = "Upgrade";
    static constexpr std::string_view REQUIRED_KILL = "Required kill";
    // The marker stands at the end, so a value of 3 gives "Remained today: 3".
    static constexpr std::string_view REMAINED_TODAY = "Remained today: {0}";
    static constexpr std::string_view TEMPLE_POINT = "Temple Point";
    static constexpr std::string_view SKILL_POINT = "Skill Point";
    static constexpr std::string_view MAX_LEVEL_HAS_BEEN_REACHED = "Max level has been reached";
    static constexpr std::string_view GOLD_CAPACITY = "Gold Capacity: {0}";
};

}  // namespace ramparion::Define
