/*
 * Names the numbers the server sends in an error answer and gives each its text form through
 * EnumInfo. Clients list these names to choose which 400 answers show no message, and the request
 * code compares them as plain integers with the received code.
 */
#pragma once
// The game server's error codes, carried in the `code` of an error answer.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/config/EnumNames.h"

namespace ramparion::Define {

// The values are what the server sends, so renumbering one would make it match the wrong answers.
// They run in blocks: 1000 for System, 1100 to 1113 for Account, 1202 and 1203 for Assets. A
// received number need not appear here, which is why ErrorResponse keeps a plain int32_t.
enum class ErrorCode : int32_t {
    System_InvalidRequestParams = 1000,
    Account_InvalidRequestParams = 1100,
    Account_DeactivatedUser = 1101,
    Account_NotExistedUser = 1102,
    Account_InvalidExternalToken = 1103,
    Account_InvalidGuestToken = 1104,
    Account_NotSupportedProvider = 1105,
    Account_InvalidDeviceInfo = 1106,
    Account_AccountLinkedToOtherUser = 1107,
    Account_NoSuchLinkedAccount = 1108,
    Account_InvalidAppVersion = 1109,
    Account_InvalidUTCTimeOffset = 1110,
    Account_NoSuchLinkedUser = 1111,
    Account_UserLinkedToOtherAccount = 1112,
    Account_SameAccountAndUserLinked = 1113,
    Assets_NoBackupFound = 1202,
    Assets_NoRankFound = 1203,
};

}  // namespace ramparion::Define

namespace ramparion {

// Stands in the outer namespace because a specialization must be declared in a namespace enclosing
// its template.
template <>
struct EnumInfo<Define::ErrorCode> {
    using E = Define::ErrorCode;
    static constexpr std::string_view TypeName = "ErrorCode";
    // A new code needs its enumerator, its row here and a higher count: too many rows do not
    // compile, and too few would leave value-initialized entries at the end.
    static constexpr std::array<EnumMember<E>, 17> Members = {{
        {E::System_InvalidRequestParams, "System_InvalidRequestParams"},
        {E::Account_InvalidRequestParams, "Account_InvalidRequestParams"},
        {E::Account_DeactivatedUser, "Account_DeactivatedUser"},
        {E::Account_NotExistedUser, "Account_NotExistedUser"},
        {E::Account_InvalidExternalToken, "Account_InvalidExternalToken"},
        {E::Account_InvalidGuestToken, "Account_InvalidGuestToken"},
        {E::Account_NotSupportedProvider, "Account_NotSupportedProvider"},
        {E::Account_InvalidDeviceInfo, "Account_InvalidDeviceInfo"},
        {E::Account_AccountLinkedToOtherUser, "Account_AccountLinkedToOtherUser"},
        {E::Account_NoSuchLinkedAccount, "Account_NoSuchLinkedAccount"},
        {E::Account_InvalidAppVersion, "Account_InvalidAppVersion"},
        {E::Account_InvalidUTCTimeOffset, "Account_InvalidUTCTimeOffset"},
        {E::Account_NoSuchLinkedUser, "Account_NoSuchLinkedUser"},
        {E::Account_UserLinkedToOtherAccount, "Account_UserLinkedToOtherAccount"},
        {E::Account_SameAccountAndUserLinked, "Account_SameAccountAndUserLinked"},
        {E::Assets_NoBackupFound, "Assets_NoBackupFound"},
        {E::Assets_NoRankFound, "Assets_NoRankFound"},
    }};
};

}  // namespace ramparion
