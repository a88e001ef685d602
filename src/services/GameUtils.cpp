#include "services/GameUtils.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/graphics/scene/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/system/codecs/Base64.h"
#include "engine/system/codecs/Md5.h"
#include "engine/system/input/Input.h"
#include "engine/text/NumberPattern.h"
#include "engine/text/Strings.h"
#include "engine/ui/controls/Selectable.h"
#include "framework/Utils.h"
#include "framework/time/CoroutineProvider.h"
#include "resources/LanguageManager.h"
#include "services/constants/AppConst.h"

namespace Tovarin::Qor {
namespace {

using Engine::Split;

constexpr std::string_view SizeUnits[] = {"B", "KB", "MB", "GB", "TB", "PB"};
constexpr double SizeStep = 1024;
constexpr std::pair<char, float> NumberFormatUnits[] = {{'M', 1'000'000}, {'K', 1000}};

/// The milliseconds in a hundredth, a second, a minute, an hour and a day: the parts by their level.
constexpr std::int64_t TimeParts[] = {10, 1000, 60'000, 3'600'000, 86'400'000};
constexpr int DayLevel = 4;

Ref<Data> ReadReward(std::string_view type, std::string_view text, const Ref<Data>& param) {
    const auto pieces = Split(Split(text, '=')[0], '_');
    const std::string value = param ? Engine::FormatNumber(Utils::CountFormula(std::string(pieces[0]), param), "####")
                                    : std::string(Engine::Trim(pieces[0]));
    Ref<Data> reward = Data::Of({{"Type", type}, {"Value", value}});
    if (pieces.size() > 1) reward->Set("Parameter", pieces[1]);
    return reward;
}

}  // namespace

std::string GameUtils::FormatFilesize(std::int64_t size) {
    auto amount = static_cast<double>(size);
    size_t unit = 0;
    for (; amount >= SizeStep && unit + 1 < std::size(SizeUnits); ++unit) amount /= SizeStep;
    return Engine::FormatNumber(amount, "#.##").append(SizeUnits[unit]);
}

std::string GameUtils::FormatNumber(float number) {
    for (const auto& [suffix, divisor] : NumberFormatUnits)
        if (divisor * 10 <= number) return ScientificNotation(number / divisor) + suffix;
    return ScientificNotation(number);
}

std::string GameUtils::ScientificNotation(double number) {
    return Engine::FormatNumber(number, "N0");
}

std::string GameUtils::FormatDateAs(std::string_view format, std::int64_t timeStamp, bool utc) {
    const auto seconds = static_cast<double>(timeStamp == 0 ? Utils::CurrentTime() : timeStamp);
    const auto milliseconds = Truncate<std::int64_t>(seconds * 1000);
    const auto date = utc ? Utils::GetDateTimeUTC(milliseconds) : Utils::GetDateTime(milliseconds);
    return format.empty() ? date.ToString() : date.Format(format);
}

std::string GameUtils::FormatDate(std::int64_t timeStamp) {
    return FormatDateAs(LanguageManager::Instance()->Get("Date.DateFormat"), timeStamp);
}

std::string GameUtils::FormatTime(std::int64_t timeStamp) {
    return FormatDateAs(LanguageManager::Instance()->Get("Date.TimeFormat"), timeStamp);
}

std::string GameUtils::FormatDateTime(std::int64_t timeStamp) {
    return FormatDateAs(LanguageManager::Instance()->Get("Date.DateTimeFormat"), timeStamp);
}

std::string GameUtils::FormatTimeCounter(std::int64_t millSeconds, int minDetailLevel, int maxDetailLevel,
                                         std::string_view langKey, int padding) {
    int natural = DayLevel;
    while (natural > 1 && millSeconds < TimeParts[natural]) --natural;
    const int level = std::max(minDetailLevel, std::min(natural, maxDetailLevel));

    std::vector<Value> parts(std::size(TimeParts));
    for (int part = DayLevel; part >= 0; --part) {
        const std::int64_t count = part <= std::max(level, 1) ? millSeconds / TimeParts[part] : 0;
        millSeconds -= count * TimeParts[part];
        parts[part] = Engine::PadLeft(std::to_string(count), padding > 0 && part < DayLevel ? 2 : 0, '0');
    }
    return LanguageManager::Instance()->Get(fmt::format("{}.{}", langKey, level), parts);
}

Ref<DataList> GameUtils::RewardsToDataList(std::string_view rewards, const Ref<DataList>& listData,
                                           const Ref<Data>& param) {
    if (!listData) return nullptr;
    for (const std::string_view reward : Split(rewards, '|')) {
        const auto parts = Split(reward, ':');
        if (parts.size() < 2) continue;
        for (const std::string_view value : Split(parts[1], '&'))
            listData->push_back(ReadReward(parts[0], value, param));
    }
    return listData;
}

void GameUtils::SetPositionTo(Engine::UiRect& from, const Engine::UiRect& to) {
    const Vector2 shift = to.GetSize() * (from.GetPivot() - to.GetPivot());
    from.SetPosition({Vector2(to.GetPosition()), 0});
    if (shift != Vector2()) from.SetLocalPosition({Vector2(from.GetLocalPosition()) + shift, 0});
}

Ref<Engine::SceneObject> GameUtils::GetHitGameObject() {
    const Engine::Camera* camera = Engine::Camera::GetMain();
    return camera ? GetHitGameObject(*camera) : nullptr;
}

Ref<Engine::SceneObject> GameUtils::GetHitGameObject(const Engine::Camera& camera) {
    const auto hit = Engine::Physics::Raycast(camera.ScreenPointToRay(Engine::Input::GetMousePosition()));
    return hit ? Share(&hit->GetSceneObject()) : nullptr;
}

Ref<Engine::SceneObject> GameUtils::GetHitGameObject2D() {
    const auto hit = Engine::Physics2D::Raycast(Engine::Input::GetMousePosition(), {0, -1});
    return hit ? Share(&hit->GetSceneObject()) : nullptr;
}

void GameUtils::AvoidRepetition(Engine::Selectable& target, float lockTime) {
    target.SetInteractable(false);
    CoroutineProvider::Instance()->CallLater({&target, [&target] { target.SetInteractable(true); }}, lockTime);
}

std::string GameUtils::Base64Encode(std::string_view str) {
    return Engine::Base64::Encode(AsBytes(str));
}

std::string GameUtils::Md5Encode(std::string_view str) {
    return Engine::Md5(AsBytes(str));
}

std::string GameUtils::MakeSign(std::string_view str) {
    return Md5Encode(std::string(str) + AppConst::ApiSignKey);
}

void GameUtils::WarnNoCallback(std::string_view key, const Value& value) {
    Engine::Log::Warning(fmt::format("\"{}\" holds {}, which is no callback of the kind it takes, so none is called",
                                     key, value.ToString()));
}

}  // namespace Tovarin::Qor
