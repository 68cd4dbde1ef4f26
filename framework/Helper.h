#pragma once
// Shared stateless helpers: level formulas, number and duration texts, random picks, MD5, dates,
// URL escaping and reachability.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/ui/RaycastResult.h"
#include "framework/AESEncrypt.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace ramparion {

class Helper {
  public:
    // Evaluates a table formula, reading "," as "." (so "1,5*level" is 1.5 * level). Each text is
    // parsed once per thread and cached. Throws FormulaError when the text does not parse or uses
    // a name that `parameters` lacks.
    static double EvaluationString(const std::string& formula,
                                   const std::map<std::string, double>& parameters);

    // Whole number with "," group separators; from 1,000,000 on in thousands "K", millions "M"
    // or billions "B" (integer division), e.g. 2,500,000,000 -> "2,500M".
    static std::string ConvertNumberToStr(int64_t val);
    // Compact duration: "59s", "1m", "1m1s", "1h", "1h0m5s", "1h1m"; hours are not split into days.
    static std::string ConvertSecondToStr(int64_t totalSec);

    // MD5 of the text as 32 lower-case hex digits. Each UTF-16 code unit outside ASCII counts as
    // one "?" byte, as on the server, so signatures made here match the peer's.
    static std::string CreateMD5(const std::string& input);
    // Positions for a request signature: n drawn from 5 to the list's length (both included),
    // then 0 .. n-1 each once, in random order.
    static std::vector<int32_t> GetSaltIndicies(const std::vector<std::string>& listSalt);
    // The salts at those positions, in the positions' order. Throws std::out_of_range for a
    // position outside the list.
    static std::vector<std::string> GetSalts(const std::vector<std::string>& listSalt,
                                             const std::vector<int32_t>& saltIndicies);
    // Escapes a text for a URL component; a space becomes "%20".
    static std::string MyEscapeURL(const std::string& url);
    // One "@" between a non-empty local part and a host with a dot, no spaces or URL
    // delimiters: safe to put after "mailto:".
    static bool IsMailAddress(std::string_view address);

    // `count` distinct integers of [minInclusive, maxInclusive] in draw order (the whole range in
    // ascending order when it holds exactly `count`). Throws std::invalid_argument when the range
    // is smaller than `count`.
    static std::vector<int32_t> GetRandom(int32_t minInclusive, int32_t maxInclusive,
                                          int32_t count);
    // `count` distinct elements of `arr`, kept in array order. Throws std::invalid_argument
    // "count must be less than arr length" when `arr` is shorter than `count`.
    static std::vector<int32_t> GetRandom(const std::vector<int32_t>& arr, int32_t count);

    // "yyyy-MM-ddTHH:mm:ss": no fraction, no zone.
    static std::string Datetime_ToString(const engine::DateTime& dateTime);
    // Reads exactly that pattern; anything else throws FormatException.
    static engine::DateTime Datetime_ParseFromString(const std::string& text);

    // Decrypts AESEncrypt's byte form and reads the text as JSON into a T (nlohmann's from_json).
    // Decryption errors, JSON syntax errors and type mismatches reach the caller.
    template <class T>
    static T ParseFromEncryptedData(const std::vector<uint8_t>& encryptedData) {
        return nlohmann::json::parse(AESEncrypt::DecryptFromByte(encryptedData)).get<T>();
    }

    // Whether the platform reports any network reachability; no server is contacted.
    static bool HaveInternetReach();
    // Also needs a signed-in account (a non-empty token).
    static bool HaveInternetReachAndToken();

    // Width in canvas units of each side bar of a screen wider than 16:9: 0 at 16:9 (the ratio
    // rounded to 4 decimals), negative on narrower screens.
    static float GetLeftWidthOverlayAspectRatio(float scaleFactor);
    static float GetLeftWidthOverlayAspectRatio(float scaleFactor, int32_t screenWidth,
                                                int32_t screenHeight);

    // Makes the image transparent white at once and loads the sprite; when the load succeeds
    // while the image still exists, sets it and fades it in. The caller owns the handle and
    // releases it when the image's owner goes; a failed load leaves the image transparent.
    static engine::AssetHandle<engine::Sprite> LoadImage(engine::Image& image,
                                                         const std::string& address);
    // Fades each image to opaque over 0.3 s of real time; a fade dies with its image's object.
    static void DoFadeImage(const std::vector<engine::Image*>& images);

    static void ScrollViewCenter(engine::ScrollRect& scrollRect);
    // Scrolls so that the target sits at the viewport's centre, clamped to the content unless
    // the scroll view is unrestricted.
    static void ScrollViewCenterOnItem(engine::ScrollRect& scrollRect,
                                       engine::RectTransform& target);

    // Projects the point through the main camera, ray-casts the UI there and returns the world
    // position of the first hit named `uiImageName`. Throws std::runtime_error
    // "Cannot get word position" when nothing of that name is hit (or there is no main camera).
    static engine::Vector3 GetWordPositionOnUIImage(engine::Vector3 wordPosition,
                                                    const std::string& uiImageName);
    // Every UI hit at the pointer's last position, topmost first.
    static std::vector<engine::RaycastResult> UIRayCastWithCurrentMousePosition();
    static bool CheckUIRayCast(const engine::GameObject* object);

    // This device's identifier (32 lower-case hex digits, stable across runs).
    static std::string GetDeviceUUID();
};

}  // namespace ramparion
