/*
 * Turns animation curves into writes on the fields of a scene tree. Binding resolves each curve to
 * a channel, a field's address with a weak reference to its owner, and bindings keep the channel's
 * index, so the list only grows. The sampling methods then mix clip values with the channel's
 * held, rest or current numbers and mark it sampled. Nothing reaches the tree until the final
 * write, which clears the marks and then tells the changed owners. Held values must be set before
 * a clip is sampled with a weight below 1.
 */
#include "engine/animation/controllers/Pose.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Overloaded.h"
#include "engine/scene/Component.h"

namespace Engine {
namespace {

// The types that are viewed as a row of floats. One may join only if it holds nothing but packed
// floats, since its size alone decides how many are read: a Vector3 of 12 bytes gives 3.
template <class T>
concept FloatGroup = std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4> ||
    std::same_as<T, Rotation> || std::same_as<T, Color> || std::same_as<T, Rect>;

/// The floats that a slot holds, in order; none for the other kinds.
std::span<float> FloatsOf(const Slot& slot) {
    return std::visit(Overloaded{
                          [](float* number) { return std::span(number, 1); },
                          []<FloatGroup T>(T* group) {
                              return std::span(reinterpret_cast<float*>(group), sizeof(T) / sizeof(float));
                          },
                          [](const auto&) { return std::span<float>(); },
                      },
                      slot);
}

const void* AddressOf(const Slot& slot) {
    if (const auto* flag = std::get_if<bool*>(&slot)) return *flag;
    if (const auto* integer = std::get_if<std::int32_t*>(&slot)) return *integer;
    return FloatsOf(slot).data();
}

Ref<EngineObject> FindOwner(const AnimationCurve& curve, std::string_view path, SceneObject& root) {
    const Ref<SceneObject> object = path.empty() ? Share(&root) : root.FindChild(path);
    if (!object || curve.component.empty()) return object;
    const Type* type = Type::Find(curve.component);
    return type ? object->GetComponent(*type) : nullptr;
}

std::optional<Slot> FindSlot(EngineObject& owner, std::string_view field) {
    const size_t dot = field.find('.');
    const FieldList fields = FieldList::Of(owner);
    const Slot* slot = fields.Find(field.substr(0, dot));
    if (!slot || !AddressOf(*slot)) return std::nullopt;
    if (dot == std::string_view::npos) return *slot;

    // One letter after the dot picks a float of the group: on a Vector3, "x" gives 0, while "w"
    // gives 3, which is past the end and fails. An unknown letter or a longer ending gives npos
    // and fails by the same test.
    const std::string_view letters = std::holds_alternative<Color*>(*slot) ? "rgba" : "xyzw";
    const size_t index = field.size() == dot + 2 ? letters.find(field.back()) : std::string_view::npos;
    if (index >= FloatsOf(*slot).size()) return std::nullopt;
    return &FloatsOf(*slot)[index];
}

/// The pairs of words and endings that name the two sides.
constexpr std::pair<std::string_view, std::string_view> SideWords[] = {{"Left", "Right"}, {"left", "right"}};
constexpr std::pair<std::string_view, std::string_view> SideEndings[] = {
    {".L", ".R"}, {"_L", "_R"}, {".l", ".r"}, {"_l", "_r"}};

// An ending decides alone: "LeftArm_L" becomes "LeftArm_R", with the word kept. Only without one
// are the words swapped.
std::string MirrorName(std::string_view name) {
    for (const auto& [left, right] : SideEndings)
        for (const auto& [from, to] : {std::pair{left, right}, {right, left}})
            if (name.ends_with(from)) return std::string(name.substr(0, name.size() - from.size())).append(to);
    std::string mirrored;
    for (size_t at = 0; at < name.size();) {
        const auto swapped = [&]() -> std::optional<std::pair<std::string_view, std::string_view>> {
            for (const auto& [left, right] : SideWords) {
                if (name.substr(at).starts_with(left)) return std::pair{left, right};
                if (name.substr(at).starts_with(right)) return std::pair{right, left};
            }
            return std::nullopt;
        }();
        if (!swapped) {
            mirrored += name[at++];
            continue;
        }
        mirrored += swapped->second;
        at += swapped->first.size();
    }
    return mirrored;
}

/// Reflecting across the YZ plane turns x the other way, and turns about y and z the other way round.
Vector4 MirrorSigns(const AnimationCurve& curve) {
    constexpr Vector4 Same(1);
    if (curve.path.empty() || curve.component != "Transform") return Same;
    if (curve.field == "position" || curve.field == "position.x") return {-1, 1, 1, 1};
    if (curve.field == "rotation") return {1, -1, -1, 1};
    // A curve of a single float carries its number in the first component, whichever axis it
    // drives, so the first sign flips here, while a whole rotation flips those of y and z.
    if (curve.field == "rotation.y" || curve.field == "rotation.z") return {-1, 1, 1, 1};
    return Same;
}

}  // namespace

Vector4 Pose::Channel::Read() const {
    if (const auto* flag = std::get_if<bool*>(&slot)) return {**flag, 0, 0, 0};
    if (const auto* integer = std::get_if<std::int32_t*>(&slot)) return {**integer, 0, 0, 0};
    Vector4 numbers;
    std::ranges::copy(FloatsOf(slot), &numbers.x);
    return numbers;
}

// A flag is on from the key that says 1 until the next key begins to lower it.
void Pose::Channel::Write(const Vector4& numbers) const {
    if (const auto* flag = std::get_if<bool*>(&slot)) **flag = numbers.x >= 1;
    if (const auto* integer = std::get_if<std::int32_t*>(&slot)) **integer = Truncate(numbers.x);
    const std::span<float> floats = FloatsOf(slot);
    std::copy_n(&numbers.x, floats.size(), floats.begin());
}

Vector4 Pose::Channel::Sample(const AnimationCurve& curve, float time) const {
    // Three numbers on a rotation are angles, which are sampled as plain numbers and made a
    // quaternion afterwards; otherwise the sample already is one.
    const bool isAngles = IsRotation() && curve.GetWidth() == 3;
    const Vector4 numbers = curve.Sample(time, IsRotation() && !isAngles);
    if (!isAngles) return numbers;
    const Rotation rotation = FromAngles(numbers);
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Pose::Binding Pose::Bind(const AnimationClip& clip, SceneObject& root, bool isMirrored) {
    Binding binding;
    for (const AnimationCurve& curve : clip.curves) {
        int channel = -1;
        if (isMirrored) {
            binding.signs.push_back(MirrorSigns(curve));
            channel = FindChannel(curve, MirrorPath(curve.path), root);
        }
        // Where the other side's bone is absent, the curve moves its own bone, still with the
        // mirrored signs.
        if (channel < 0) channel = FindChannel(curve, curve.path, root);
        // The index is stored even when it is -1, since the samplers pair channels with curves by
        // position.
        if (binding.channels.emplace_back(channel) >= 0) continue;
        Log::Warning(fmt::format(R"(the clip "{}" animates {}.{} at "{}", which "{}" lacks)", clip.GetName(),
                                 curve.component, curve.field, curve.path, root.GetPath()));
    }
    return binding;
}

std::string Pose::MirrorPath(std::string_view path) {
    std::string mirrored;
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        if (start > 0) mirrored += '/';
        mirrored += MirrorName(path.substr(start, end - start));
        start = end + 1;
    }
    return mirrored;
}

void Pose::Hold() {
    for (Channel& channel : _channels)
        if (Alive(channel.owner)) channel.held = channel.Read();
}

void Pose::SampleHeld(const AnimationClip& clip, const Binding& binding, float time) {
    // Sampled at full weight, so the old held values don't matter. The channels stay marked, so a
    // field that the incoming clip lacks still gets the outgoing clip's value.
    Sample(clip, binding, time);
    for (const int index : binding.channels)
        if (index >= 0) _channels[index].held = _channels[index].value;
}

void Pose::Sample(const AnimationClip& clip, const Binding& binding, float time, float weight) {
    for (size_t i = 0; i < std::min(binding.channels.size(), clip.curves.size()); ++i) {
        if (binding.channels[i] < 0) continue;
        Channel& channel = _channels[binding.channels[i]];
        const Vector4 sampled =
            channel.Sample(clip.curves[i], time) * (binding.signs.empty() ? Vector4(1) : binding.signs[i]);
        // A quaternion and its negation are the same turn. With a negative dot product a straight
        // mix would go the long way round, so the sample is negated first.
        const bool isLongWay = channel.IsRotation() && glm::dot(channel.held, sampled) < 0;
        channel.value = weight >= 1 ? sampled : glm::mix(channel.held, isLongWay ? -sampled : sampled, weight);
        channel.isSampled = true;
    }
}

// With A held, B sampled at 1/2, then this, then C sampled at 1/3, each clip ends with a third: (A
// + B) / 2 * 2/3 + C / 3.
void Pose::Settle() {
    for (Channel& channel : _channels)
        if (channel.isSampled) channel.held = channel.value;
}

void Pose::SampleAdded(const AnimationClip& clip, const Binding& binding, float time, float weight) {
    for (size_t i = 0; i < std::min(binding.channels.size(), clip.curves.size()); ++i) {
        if (binding.channels[i] < 0) continue;
        Channel& channel = _channels[binding.channels[i]];
        // Reading goes through a raw pointer into the owner, which must therefore be alive; a
        // value sampled earlier in the step needs no such read.
        if (!channel.isSampled && !Alive(channel.owner)) continue;
        const Vector4 base = channel.isSampled ? channel.value : channel.Read();
        const Vector4 from = channel.Sample(clip.curves[i], 0);
        const Vector4 to = channel.Sample(clip.curves[i], time);
        if (channel.IsRotation()) {
            // The turn that leads from the clip's start to now. The constructor takes w first,
            // while the vectors keep it last.
            const Rotation change =
                Rotation(to.w, to.x, to.y, to.z) * glm::inverse(Rotation(from.w, from.x, from.y, from.z));
            const Rotation added =
                glm::slerp(Rotation(1, 0, 0, 0), change, weight) * Rotation(base.w, base.x, base.y, base.z);
            channel.value = {added.x, added.y, added.z, added.w};
        } else {
            // With a base of 10, a clip going from 2 to 5 and a weight of 0.5, this gives 11.5.
            channel.value = base + (to - from) * weight;
        }
        channel.isSampled = true;
    }
}

void Pose::SampleOver(const AnimationClip& clip, const Binding& binding, float time, float weight) {
    for (size_t i = 0; i < std::min(binding.channels.size(), clip.curves.size()); ++i) {
        if (binding.channels[i] < 0) continue;
        Channel& channel = _channels[binding.channels[i]];
        // The present value would hold the last step's blend, and mixing with it would creep: from
        // rest 0, a clip at 10 with weight 0.5 stays at 5 each step instead of going on to 7.5.
        const Vector4 under = channel.isSampled ? channel.value : channel.rest;
        const Vector4 sampled = channel.Sample(clip.curves[i], time);
        const bool isLongWay = channel.IsRotation() && glm::dot(under, sampled) < 0;
        channel.value = weight >= 1 ? sampled : glm::mix(under, isLongWay ? -sampled : sampled, weight);
        channel.isSampled = true;
    }
}

void Pose::Capture(std::vector<Vector4>& into) const {
    // A dead owner still takes a place, filled with the channel's last value, so that positions in
    // the capture match the channels.
    for (const Channel& channel : _channels) into.push_back(Alive(channel.owner) ? channel.Read() : channel.value);
}

void Pose::SampleCaptured(std::span<const Vector4> from, std::span<const Vector4> to, float share) {
    for (size_t i = 0; i < std::min({_channels.size(), from.size(), to.size()}); ++i) {
        Channel& channel = _channels[i];
        const bool isLongWay = channel.IsRotation() && glm::dot(from[i], to[i]) < 0;
        channel.value = glm::mix(from[i], isLongWay ? -to[i] : to[i], share);
        channel.isSampled = true;
    }
}

void Pose::Write() {
    for (Channel& channel : _channels) {
        // Clears the mark even when the owner has died, so that the next step starts with nothing
        // sampled.
        if (!std::exchange(channel.isSampled, false)) continue;
        Ref<EngineObject> owner = channel.owner.lock();
        if (!Alive(owner)) continue;
        const Vector4 before = channel.Read();
        channel.Write(channel.value);
        // Only the last listed owner is checked, which merges neighbouring channels of one object.
        // The field is read back for the comparison, so a flag that is off and gets 0.4 counts as
        // unchanged.
        const bool isListed = !_changed.empty() && _changed.back() == owner;
        if (channel.Read() != before && !isListed) _changed.push_back(std::move(owner));
    }

    // Being told may run any code, also this again.
    while (!_changed.empty()) {
        // Taken off the list before the call, so that a nested write goes on with the remaining
        // owners and doesn't tell this one again for the same change.
        const Ref<EngineObject> owner = std::move(_changed.back());
        _changed.pop_back();
        if (Alive(owner)) Guarded([&] { owner->OnFieldsChanged(); });
    }
}

int Pose::FindChannel(const AnimationCurve& curve, std::string_view path, SceneObject& root) {
    const Ref<EngineObject> owner = FindOwner(curve, path, root);
    const std::optional<Slot> slot = owner ? FindSlot(*owner, curve.field) : std::nullopt;
    if (!slot) return -1;

    const auto found = std::ranges::find_if(_channels, [&](const Channel& channel) {
        // The address alone isn't enough: a group and its first float begin at the same place but
        // are separate channels. Both are written in list order, so the later one decides that
        // float.
        return channel.slot.index() == slot->index() && AddressOf(channel.slot) == AddressOf(*slot);
    });
    const auto index = static_cast<int>(found - _channels.begin());
    if (found == _channels.end()) {
        _channels.push_back({owner, *slot});
        _channels.back().rest = _channels.back().Read();
    }
    return index;
}

}  // namespace Engine
