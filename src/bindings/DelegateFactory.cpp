/*
 * A constant table pairs each delegate type that scripts may construct with a module, a name and
 * the functions of its `ScriptDelegate` specialization. Registration walks the whole table and
 * installs every type in a Lua state, while the constructor pass picks out the rows of one module,
 * so that they are bound while that module is the current one. Making a delegate at run time
 * searches the same table by type and hands the function and its self table to the maker in the
 * matching row.
 */
#include "bindings/DelegateFactory.h"

#include "bindings/Unit.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/scene/Camera.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/data/Data.h"
#include "framework/events/Event.h"
#include "resources/ProgressInfo.h"

namespace Bindings {
namespace {

using Text = const std::string&;
using Record = const Ref<IData>&;
using Node = const Ref<SceneObject>&;

/// One constructor function, each of its own type.
struct DelegateType {
    // Compared whole with the path given to `AddConstructors`, so it must match that path
    // character for character. A row whose module is never opened is passed over without an error,
    // though its type is still installed.
    std::string_view module;
    // Unique only together with the module: `Action` stands under both `Engine.Events` and
    // `System`, for two different types.
    const char* name;
    // The key that `CreateDelegate` searches by. Holding a reference is enough, since `type_info`
    // objects live until the program ends.
    const std::type_info& type;
    LuaState::DelegateMaker make;
    // Takes the name as an argument because the function is chosen by the type alone, which does
    // not carry it.
    void (*addConstructor)(LuaState&, const char* name);
    LuaState::Unit install;
};

/// A signature stands for the client's plain delegate of it.
template <class T>
using DelegateOf = std::conditional_t<std::is_function_v<T>, Delegate<T>, T>;

// Makes a row from a bare signature or from a delegate type. `Entry<void(int)>` has
// `Delegate<void(int)>` as its `D`, whereas `Entry<SystemAction<int>>` keeps the tagged type, so
// the two rows hold different `type_info` and do not answer for each other.
template <class T>
constexpr DelegateType Entry(std::string_view module, const char* name) {
    using D = DelegateOf<T>;
    // Filled by position, so the order here must follow the fields of `DelegateType`.
    return {module,
            name,
            typeid(D),
            ScriptDelegate<D>::Box,
            ScriptDelegate<D>::AddConstructor,
            ScriptDelegate<D>::Register};
}

template <class T>
using Tween = TweenDelegate<T>;
// A tag of its own keeps `Getter_Position` apart from `Getter_Engine_Vector3`, which has the same
// signature, `Vector3()`.
template <class T>
using Position = TaggedDelegate<Kinds::TweenPosition, T>;
template <class T>
using OfAudioClip = TaggedDelegate<Kinds::AudioClip, T>;

constexpr std::string_view TweenCore = "Tweening.Motion.Core";

// Each row needs a type of its own, since `CreateDelegate` stops at the first match and would
// never reach a second row of the same type. Where signatures coincide, the tag makes the
// difference: `void(int)` is listed plain, as a tween setter, as an audio clip's callback and as a
// system action, which gives four types.
constexpr DelegateType Types[]{
    Entry<Tween<void()>>("Tweening.Motion", "Callback"),
    Entry<Tween<float()>>(TweenCore, "Getter_float"),
    Entry<Tween<void(float)>>(TweenCore, "Setter_float"),
    Entry<Tween<double()>>(TweenCore, "Getter_double"),
    Entry<Tween<void(double)>>(TweenCore, "Setter_double"),
    Entry<Tween<std::int32_t()>>(TweenCore, "Getter_int"),
    Entry<Tween<void(std::int32_t)>>(TweenCore, "Setter_int"),
    Entry<Tween<std::uint32_t()>>(TweenCore, "Getter_uint"),
    Entry<Tween<void(std::uint32_t)>>(TweenCore, "Setter_uint"),
    Entry<Tween<std::int64_t()>>(TweenCore, "Getter_long"),
    Entry<Tween<void(std::int64_t)>>(TweenCore, "Setter_long"),
    Entry<Tween<std::uint64_t()>>(TweenCore, "Getter_ulong"),
    Entry<Tween<void(std::uint64_t)>>(TweenCore, "Setter_ulong"),
    Entry<Tween<std::string()>>(TweenCore, "Getter_string"),
    Entry<Tween<void(Text)>>(TweenCore, "Setter_string"),
    Entry<Tween<Vector2()>>(TweenCore, "Getter_Engine_Vector2"),
    Entry<Tween<void(Vector2)>>(TweenCore, "Setter_Engine_Vector2"),
    Entry<Tween<Vector3()>>(TweenCore, "Getter_Engine_Vector3"),
    Entry<Tween<void(Vector3)>>(TweenCore, "Setter_Engine_Vector3"),
    Entry<Tween<Vector4()>>(TweenCore, "Getter_Engine_Vector4"),
    Entry<Tween<void(Vector4)>>(TweenCore, "Setter_Engine_Vector4"),
    Entry<Tween<Rotation()>>(TweenCore, "Getter_Engine_Rotation"),
    Entry<Tween<void(Rotation)>>(TweenCore, "Setter_Engine_Rotation"),
    Entry<Tween<Color()>>(TweenCore, "Getter_Engine_Color"),
    Entry<Tween<void(Color)>>(TweenCore, "Setter_Engine_Color"),
    Entry<Tween<Rect()>>(TweenCore, "Getter_Engine_Rect"),
    Entry<Tween<void(Rect)>>(TweenCore, "Setter_Engine_Rect"),
    Entry<Tween<Padding()>>(TweenCore, "Getter_Engine_Padding"),
    Entry<Tween<void(Padding)>>(TweenCore, "Setter_Engine_Padding"),
    Entry<Position<Vector3()>>(TweenCore, "Getter_Position"),
    Entry<Position<void(Vector3)>>(TweenCore, "Setter_Position"),
    Entry<char16_t(Text, int, char16_t)>("Engine.UI.InputField", "Validator"),
    Entry<void()>("Engine.Events", "Action"),
    Entry<void(Record)>("Engine.Events", "Action_Halvane_IData"),
    Entry<void(float)>("Engine.Events", "Action_float"),
    Entry<void(int)>("Engine.Events", "Action_int"),
    Entry<void(Ref<EventData>)>("Engine.Events", "Action_Engine_EventData"),
    Entry<void(bool)>("Engine.Events", "Action_bool"),
    Entry<void(const Ref<Camera>&)>("Engine.Camera", "Callback"),
    Entry<void(const Ref<UiRect>&)>("Engine.UiRect", "ReapplyCallback"),
    Entry<void(Text, bool, Text)>("Engine.Application", "AdvertisingIdCallback"),
    Entry<void(Text, Text, LogType)>("Engine.Application", "LogCallback"),
    Entry<OfAudioClip<void(const Ref<List<float>>&)>>("Engine.AudioClip", "SampleReader"),
    Entry<OfAudioClip<void(int)>>("Engine.AudioClip", "PositionCallback"),
    Entry<SystemAction<>>("System", "Action"),
    Entry<bool(Record)>("System", "Function_Halvane_IData_bool"),
    Entry<SystemPredicate<int>>("System", "Predicate_int"),
    Entry<SystemAction<int>>("System", "Action_int"),
    Entry<int(int, int)>("System", "Comparison_int"),
    Entry<int(int)>("System", "Function_int_int"),
    Entry<Ref<Sprite>(Text)>("System", "Function_string_Engine_Sprite"),
    Entry<void(const Ref<UiImage>&, Text)>("System", "Action_Engine_UiImage_string"),
    Entry<void(const Ref<Data>&)>("System", "Action_Halvane_Data"),
    Entry<void(const Ref<AudioClip>&)>("System", "Action_Engine_AudioClip"),
    Entry<void(double, double)>("System", "Action_double_double"),
    Entry<SystemPredicate<Text>>("System", "Predicate_string"),
    Entry<SystemAction<Text>>("System", "Action_string"),
    Entry<int(Text, Text)>("System", "Comparison_string"),
    Entry<SystemPredicate<Record>>("System", "Predicate_Halvane_IData"),
    Entry<SystemAction<Record>>("System", "Action_Halvane_IData"),
    Entry<int(Record, Record)>("System", "Comparison_Halvane_IData"),
    Entry<SystemPredicate<Node>>("System", "Predicate_Engine_SceneObject"),
    Entry<SystemAction<Node>>("System", "Action_Engine_SceneObject"),
    Entry<int(Node, Node)>("System", "Comparison_Engine_SceneObject"),
    Entry<void(Node, Record, int)>("System", "Action_Engine_SceneObject_Halvane_IData_int"),
    Entry<void(Node, int)>("System", "Action_Engine_SceneObject_int"),
    Entry<std::string(const Ref<ProgressInfo>&)>("System", "Function_Halvane_ProgressInfo_string"),
    Entry<void(const Ref<IEvent>&)>("Halvane.EventListener", "Delegate"),
};

}  // namespace

// Module and name play no part here: every row is installed once per call.
void DelegateFactory::Register(LuaState& lua) {
    for (const DelegateType& entry : Types) entry.install(lua);
}

// The caller must have made the module current, since a row's function is given only the name. The
// comparison is exact, so `Engine` does not pick up the rows of `Engine.Events`, and a module
// without delegates simply matches nothing.
void DelegateFactory::AddConstructors(LuaState& lua, std::string_view module) {
    for (const DelegateType& entry : Types)
        if (entry.module == module) entry.addConstructor(lua, entry.name);
}

// Searches in table order. For the type `Delegate<void(bool)>` it passes the tween rows and the
// earlier event rows, stops at `Action_bool` and boxes the function with that row's maker.
Value DelegateFactory::CreateDelegate(const Type& type, const Function& function, const Ref<ScriptTable>& self) {
    for (const DelegateType& entry : Types)
        if (Type::Of(entry.type) == type) return entry.make(function, self);
    // Reached once every row has been compared. A type that shares its signature with a row but
    // has another tag ends here too.
    throw Error("Delegate {} not register", type.GetName());
}

}  // namespace Bindings
