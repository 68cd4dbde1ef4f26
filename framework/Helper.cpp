/*
 * Static helpers for number and time text, hashing and escaping, random picks, device state and UI
 * positions. They keep no state of their own: formulas go to the calling thread's FormulaCache,
 * and random draws advance the engine's default generator. GetSaltIndicies and GetSalts work as a
 * pair, the first choosing positions and the second turning them into text. LoadImage finishes
 * later, in a callback that passes the image to DoFadeImage.
 */
#include "framework/Helper.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "data/config/Define/Color.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "framework/FormatException.h"
#include "framework/FormulaCache.h"
#include "framework/IAccountState.h"
#include "framework/Utf8Text.h"

namespace ramparion {

namespace {

// A comma goes in before a digit when the count of digits left, itself included, is a multiple of
// three: for 1234567 that is at 6 and at 3, giving "1,234,567".
std::string Grouped(int64_t value) {
    // Work on the magnitude as unsigned so the smallest int64 has a magnitude too.
    const bool negative = value < 0;
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) out.push_back('-');
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

}  // namespace

double Helper::EvaluationString(const std::string& formula,
                                const std::map<std::string, double>& parameters) {
    return FormulaCache::ForThisThread().Evaluate(formula, parameters);
}

// Integer division drops the rest without rounding: 1,999,999 gives "1,999K", and 1,000,000,000
// gives "1,000M". Negative values pass the first test, so they are written in full without a
// suffix.
std::string Helper::ConvertNumberToStr(int64_t val) {
    if (val < 1'000'000) return Grouped(val);
    if (val < 1'000'000'000) return Grouped(val / 1'000) + "K";
    if (val < 1'000'000'000'000) return Grouped(val / 1'000'000) + "M";
    return Grouped(val / 1'000'000'000) + "B";
}

std::string Helper::ConvertSecondToStr(int64_t totalSec) {
    if (totalSec < 60) return fmt::format("{}s", totalSec);
    const int64_t seconds = totalSec % 60;
    if (totalSec < 3600) {
        const int64_t minutes = totalSec / 60;
        return seconds != 0 ? fmt::format("{}m{}s", minutes, seconds) : fmt::format("{}m", minutes);
    }
    const int64_t hours = totalSec / 3600;
    const int64_t minutes = totalSec % 3600 / 60;
    // Zero minutes are still written when seconds follow: 3605 gives "1h0m5s", while 3600 gives
    // "1h".
    if (seconds != 0) return fmt::format("{}h{}m{}s", hours, minutes, seconds);
    if (minutes != 0) return fmt::format("{}h{}m", hours, minutes);
    return fmt::format("{}h", hours);
}

// The digest covers the text Utf8Text returns, not the raw input, so inputs it maps to the same
// text share a digest. The result is 32 lower-case hex digits.
std::string Helper::CreateMD5(const std::string& input) {
    const std::string ascii = Utf8Text::ToAsciiWithQuestionMarks(input);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(ascii.data(), ascii.size(), digest.data(), &length, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 digest failed");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0x0F]);
    }
    return out;
}

// Works byte by byte, so a UTF-8 character outside ASCII becomes one escape per byte, and a space
// becomes "%20" rather than "+". Slashes and colons are escaped too, so pass a single component,
// not a whole address.
std::string Helper::MyEscapeURL(const std::string& url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(url.size() * 3);
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' ||
                                byte == '.' || byte == '~';
        if (unreserved) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    return out;
}

bool Helper::IsMailAddress(std::string_view address) {
    const size_t at = address.find('@');
    if (at == 0 || at == std::string_view::npos || address.find('@', at + 1) != address.npos)
        return false;
    const std::string_view host = address.substr(at + 1);
    const size_t dot = host.find('.');
    if (dot == 0 || dot == host.npos || host.back() == '.') return false;
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte >= 0x7f) return false;
        if (std::string_view("?&#/:%<>\"\\").find(c) != std::string_view::npos) return false;
    }
    return true;
}

std::vector<int32_t> Helper::GetRandom(int32_t minInclusive, int32_t maxInclusive, int32_t count) {
    // Counted in 64 bits, since the span of two int32 values can exceed int32; the loop below also
    // counts in 64 bits, so it ends even when maxInclusive is the largest int32.
    const int64_t size = int64_t{maxInclusive} - minInclusive + 1;
    if (size < count) throw std::invalid_argument("");
    std::vector<int32_t> range;
    range.reserve(static_cast<size_t>(std::max<int64_t>(size, 0)));
    for (int64_t v = minInclusive; v <= maxInclusive; ++v) range.push_back(static_cast<int32_t>(v));
    // Asking for the whole range returns it in ascending order, without drawing.
    if (size == count) return range;

    std::vector<int32_t> result;
    result.reserve(static_cast<size_t>(std::max(count, 0)));
    auto& random = engine::Random::Default();
    for (int32_t i = 0; i < count; ++i) {
        const int32_t index = random.Range(0, static_cast<int32_t>(range.size()));
        result.push_back(range[static_cast<size_t>(index)]);
        // Removing the drawn value keeps the result free of repeats.
        range.erase(range.begin() + index);
    }
    return result;
}

std::vector<int32_t> Helper::GetRandom(const std::vector<int32_t>& arr, int32_t count) {
    if (static_cast<int64_t>(arr.size()) < count)
        throw std::invalid_argument("count must be less than arr length");
    // Positions are drawn instead of values, and sorting them keeps the picks in the order of arr:
    // positions 2 and 0 of {7, 7, 9} give {7, 9}. An empty arr with count 0 asks for the range 0
    // to -1, whose size is 0, and gets an empty list.
    std::vector<int32_t> indices = GetRandom(0, static_cast<int32_t>(arr.size()) - 1, count);
    std::sort(indices.begin(), indices.end());
    std::vector<int32_t> result;
    result.reserve(indices.size());
    for (const int32_t i : indices) result.push_back(arr[static_cast<size_t>(i)]);
    return result;
}

std::vector<int32_t> Helper::GetSaltIndicies(const std::vector<std::string>& listSalt) {
    engine::Random& random = engine::Random::Default();
    const auto length = static_cast<int32_t>(listSalt.size());
    // Picks how many of the leading entries take part, from 5 up to the whole list, so the list
    // needs at least five. With n = 6 the result holds 0 to 5, each once, in random order.
    const int32_t n = random.Range(5, length + 1);
    std::vector<int32_t> candidates;
    for (int32_t i = 0; i < n; ++i) candidates.push_back(i);
    std::vector<int32_t> result;
    result.reserve(candidates.size());
    while (!candidates.empty()) {
        const int32_t at = random.Range(0, static_cast<int32_t>(candidates.size()));
        result.push_back(candidates[static_cast<size_t>(at)]);
        candidates.erase(candidates.begin() + at);
    }
    return result;
}

std::vector<std::string> Helper::GetSalts(const std::vector<std::string>& listSalt,
                                          const std::vector<int32_t>& saltIndicies) {
    std::vector<std::string> salts;
    salts.reserve(saltIndicies.size());
    for (const int32_t i : saltIndicies) {
        if (i < 0 || static_cast<size_t>(i) >= listSalt.size())
            throw std::out_of_range("salt index " + std::to_string(i) + " is outside the list");
        salts.push_back(listSalt[static_cast<size_t>(i)]);
    }
    return salts;
}

namespace {
// The quoted parts are literal separators. There is no field for fractions of a second or a time
// zone, so text written with this pattern carries neither.
constexpr const char* kDateTimePattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
}  // namespace

std::string Helper::Datetime_ToString(const engine::DateTime& dateTime) {
    return dateTime.ToString(kDateTimePattern);
}

engine::DateTime Helper::Datetime_ParseFromString(const std::string& text) {
    auto parsed = engine::DateTime::TryParseExact(text, kDateTimePattern);
    if (!parsed)
        throw FormatException("String '" + text + "' was not recognized as a valid DateTime.");
    return *parsed;
}

bool Helper::HaveInternetReach() {
    return engine::Reachability() != engine::NetworkReachability::NotReachable;
}

bool Helper::HaveInternetReachAndToken() {
    return HaveInternetReach() && !IAccountState::CurrentToken().empty();
}

float Helper::GetLeftWidthOverlayAspectRatio(float scaleFactor) {
    const auto screen = engine::ScreenSize();
    return GetLeftWidthOverlayAspectRatio(scaleFactor, screen.width, screen.height);
}

std::string Helper::GetDeviceUUID() {
    return engine::DeviceIdentifier();
}

float Helper::GetLeftWidthOverlayAspectRatio(float scaleFactor, int32_t screenWidth,
                                             int32_t screenHeight) {
    const float ratio = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // Halves to even, as the default rounding mode does.
    const double rounded = std::nearbyint(static_cast<double>(ratio) * 10000.0) / 10000.0;
    // 16:9 is about 1.77778, which rounds to 1.7778, so 1920x1080 returns 0 here.
    if (rounded == 1.7778) return 0;
    // Half the width beyond 16:9, plus one pixel, divided by the scale factor: 2400x1080 at scale
    // 2 gives (2400 - 1920.024) * 0.5 + 1 = 240.988, then about 120.5. A screen narrower than 16:9
    // can give a negative result.
    return ((static_cast<float>(screenWidth) - static_cast<float>(screenHeight) * 1.7778f) * 0.5f +
            1) /
           scaleFactor;
}

namespace {

// Centre of a rectangle in world space: its pivot position moved to the middle.
engine::Vector3 WorldCentre(const engine::RectTransform& rt) {
    rt.SyncChain();
    const engine::Rect r = rt.rect();
    const engine::Vector2 pivot = rt.pivot();
    engine::Vector3 local = rt.transform().localPosition();
    // The pivot is a fraction of the size: with pivot.x 0 and width 200, the middle lies 100
    // further along x.
    local.x += (0.5f - pivot.x) * r.width;
    local.y += (0.5f - pivot.y) * r.height;
    const engine::Transform* parent = rt.transform().parent();
    // The local position is in the parent's space, so the parent's transform converts it.
    return parent ? parent->TransformPoint(local) : local;
}

}  // namespace

engine::AssetHandle<engine::Sprite> Helper::LoadImage(engine::Image& image,
                                                      const std::string& address) {
    constexpr auto transparent = Define::Color::WhiteTransparent;
    // Invisible until the sprite is there; if the load fails it stays so, because the callback
    // returns before the fade.
    image.SetColor(
        engine::Color::FromRgba32(transparent.r, transparent.g, transparent.b, transparent.a));
    auto handle = engine::AssetRegistry::Current().LoadAssetAsync<engine::Sprite>(address);
    // The image may be destroyed before the load ends; the Ref lets the callback test for that,
    // which a plain pointer could not.
    engine::Ref<engine::Image> target(&image);
    handle.Completed([target](const engine::AssetHandle<engine::Sprite>& done) {
        if (done.Status() != engine::AssetStatus::Succeeded || !target) return;
        target->SetSprite(done.Get());
        DoFadeImage({target.get()});
    });
    return handle;
}

void Helper::DoFadeImage(const std::vector<engine::Image*>& images) {
    for (engine::Image* image : images)
        if (image) engine::DoFade(*image, 1.0f, 0.3f).SetUnscaled();
}

void Helper::ScrollViewCenter(engine::ScrollRect& scrollRect) {
    scrollRect.SetNormalizedPosition({0.5f, 0.5f});
}

void Helper::ScrollViewCenterOnItem(engine::ScrollRect& scrollRect, engine::RectTransform& target) {
    auto* own = engine::RectTransform::Of(scrollRect.gameObject());
    engine::RectTransform* content = scrollRect.content();
    engine::RectTransform* viewport = scrollRect.viewport();
    if (!content || !viewport) return;
    const engine::Transform& space = own->transform();
    const engine::Vector3 viewCentre = space.InverseTransformPoint(WorldCentre(*viewport));
    const engine::Vector3 targetCentre = space.InverseTransformPoint(WorldCentre(target));
    const engine::Vector2 d{viewCentre.x - targetCentre.x, viewCentre.y - targetCentre.y};

    const engine::Vector2 contentSize = content->rect().size();
    const engine::Vector2 ownSize = own->rect().size();
    // Normalized position 0-1 covers the content size minus the scroll rect's own size. With
    // content 1000 wide, a rect of 400 and the target 150 right of the centre, d.x is -150 and
    // position.x rises by 150 / 600 = 0.25.
    engine::Vector2 position = scrollRect.normalizedPosition();
    // No room to scroll on an axis: dividing would only make infinities.
    if (scrollRect.horizontal() && contentSize.x != ownSize.x)
        position.x -= d.x / (contentSize.x - ownSize.x);
    if (scrollRect.vertical() && contentSize.y != ownSize.y)
        position.y -= d.y / (contentSize.y - ownSize.y);
    // An item near an edge may need a position outside 0-1 to be centred, so it stops at the
    // limit.
    if (scrollRect.movementType() != engine::ScrollRect::MovementType::Unrestricted) {
        position.x = std::clamp(position.x, 0.0f, 1.0f);
        position.y = std::clamp(position.y, 0.0f, 1.0f);
    }
    scrollRect.SetNormalizedPosition(position);
}

engine::Vector3 Helper::GetWordPositionOnUIImage(engine::Vector3 wordPosition,
                                                 const std::string& uiImageName) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) throw std::runtime_error("Cannot get word position");
    const engine::Vector3 screen = camera->WorldToScreenPoint(wordPosition);
    // The first hit with the name wins; without a main camera or such a hit the method throws, so
    // callers must expect an exception.
    for (const auto& hit : engine::EventSystem::Current().RaycastAll({screen.x, screen.y}))
        if (hit.isValid() && hit.gameObject->name() == uiImageName) return hit.worldPosition;
    throw std::runtime_error("Cannot get word position");
}

std::vector<engine::RaycastResult> Helper::UIRayCastWithCurrentMousePosition() {
    auto& events = engine::EventSystem::Current();
    return events.RaycastAll(events.pointerPosition());
}

bool Helper::CheckUIRayCast(const engine::GameObject* object) {
    if (!object) return false;
    // Looks through all hits, not just the first. A hit on a child object does not count, since
    // the pointers must be equal.
    for (const auto& hit : UIRayCastWithCurrentMousePosition())
        if (hit.gameObject.get() == object) return true;
    return false;
}

}  // namespace ramparion
