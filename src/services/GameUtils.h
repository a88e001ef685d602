#pragma once

#include <cstdint>
#include <string>

#include "engine/script/ScriptDelegate.h"
#include "framework/data/Data.h"

namespace Engine {
class Camera;
class SceneObject;
class Selectable;
class UiRect;
}  // namespace Engine

namespace Tovarin::Qor {

/// The scripts' toolkit. Time stamps are Unix seconds, and 0 is now.
class GameUtils {
public:
    static constexpr char DefaultCounterKey[] = "Time.Counter";

    /// "1.5KB"
    static std::string FormatFilesize(std::int64_t size);

    /// "9,999", "15K", "12M"
    static std::string FormatNumber(float number);

    /// Whole, with thousands separators.
    static std::string ScientificNotation(double number);

    /// Unless `utc`, at UTC+8, as the next three are, whose patterns come from the language table.
    static std::string FormatDateAs(std::string_view format, std::int64_t timeStamp = 0, bool utc = false);
    static std::string FormatDate(std::int64_t timeStamp);
    static std::string FormatTime(std::int64_t timeStamp);
    static std::string FormatDateTime(std::int64_t timeStamp);

    /// A duration, by the language's text "<langKey>.<level>". The level is that of the largest part, from 1 for
    /// seconds to 4 for days; {0} is the hundredths, and {1} to {4} the parts by their level.
    static std::string FormatTimeCounter(std::int64_t millSeconds, int minDetailLevel = 1, int maxDetailLevel = 4,
                                         std::string_view langKey = DefaultCounterKey, int padding = 2);

    /// Appends a record of "Type", "Value" and perhaps "Parameter" for each reward in "gold:100|item:5_3&7_2". With
    /// `param`, each value is a formula over that record.
    static Ref<DataList> RewardsToDataList(std::string_view rewards, const Ref<DataList>& listData,
                                           const Ref<Data>& param = {});

    /// Lays one rectangle over another, whatever their pivots.
    static void SetPositionTo(Engine::UiRect& from, const Engine::UiRect& to);

    /// The object of the first 3D collider under the pointer, seen through the main camera or `camera`, on the default
    /// layers; null when there is none, or no main camera.
    static Ref<Engine::SceneObject> GetHitGameObject();
    static Ref<Engine::SceneObject> GetHitGameObject(const Engine::Camera& camera);

    /// The object of the 2D collider met by a ray from the pointer's screen position, taken as a world point, downward.
    static Ref<Engine::SceneObject> GetHitGameObject2D();

    /// Locks the control for a while.
    static void AvoidRepetition(Engine::Selectable& target, float lockTime = 2);

    /// A script function, or a delegate of these parameters made by any of the scripts' constructors, as such an
    /// action; anything else gives none.
    template <class... Parameters>
    static Delegate<void(Parameters...)> AsAction(const Value& action) {
        using Result = Delegate<void(Parameters...)>;
        if (const auto function = action.As<Engine::ScriptFunction>())
            return Engine::ScriptDelegate<Result>::Around(function);
        const auto box = action.As<Engine::DelegateBox<void(Parameters...)>>();
        return box ? box->GetDelegate() : Result();
    }

    /// The callback at `key` of the record, as `AsAction` reads it. Anything there that is no such callback gives none
    /// and a warning that names the key, since the button it was meant for then does nothing.
    template <class... Parameters>
    static Delegate<void(Parameters...)> ReadAction(const IData& record, std::string_view key) {
        const Value value = record.Get(key);
        auto action = AsAction<Parameters...>(value);
        if (!action && !value.IsNone()) WarnNoCallback(key, value);
        return action;
    }

    static std::string Base64Encode(std::string_view str);
    static std::string Md5Encode(std::string_view str);
    static std::string MakeSign(std::string_view str);

private:
    static void WarnNoCallback(std::string_view key, const Value& value);
};

}  // namespace Tovarin::Qor
