#pragma once

#include <vector>

#include "engine/core/FieldList.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// An asset with a format and options: a ".pic" file. Each word in it is also a part.
struct Picture final : EngineObject {
    void ListFields(FieldList& fields) override { fields.Add("border", border); }

    Vector4 border;
};

/// The second format of a ".pic" file.
struct Cutout final : EngineObject {
    Ref<Picture> picture;
};

/// An asset that is nothing but stored fields.
struct Paint final : EngineObject {
    void ListFields(FieldList& fields) override { fields.Add("color", color).Add("picture", picture); }

    Color color;
    Ref<Picture> picture;
};

enum class Side { Home, Away = 5 };
std::span<const EnumEntry> EnumEntries(Side);

struct Stop {
    void ListFields(FieldList& fields) { fields.Add("at", at).Add("marker", marker); }

    Vector2 at;
    Ref<Transform> marker;
};

struct Gadget final : Behaviour {
    void ListFields(FieldList& fields) override {
        Behaviour::ListFields(fields);
        fields.Add("count", count).Add("big", big).Add("speed", speed).Add("label", label).Add("area", area);
        fields.Add("side", side).Add("stops", stops).Add("paint", paint).Add("object", object).Add("peer", peer);
    }

    void OnCreate() override { hadPeerWhenCreated = Alive(peer); }

    int count = 7;
    std::int64_t big = 0;
    float speed = 0;
    std::string label;
    Rect area;
    Side side = Side::Home;
    std::vector<Stop> stops;
    Ref<Paint> paint;
    Ref<SceneObject> object;
    Ref<Gadget> peer;
    bool hadPeerWhenCreated = false;
};

struct Frame final : Transform {};

struct Needy final : Component {
    std::vector<const Type*> GetRequiredComponents() const override { return {&TypeOf<Gadget>(), &TypeOf<Frame>()}; }
};

}  // namespace Engine
