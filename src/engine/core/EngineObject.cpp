/*
 * Takes an object from living through ending to destroyed, and drops its references last. Destroy
 * queues it in the shared Graveyard, FinishDestruction passes what is due to DestroyNow, and that
 * puts it on the destroyed list, whose entries are then released. The Refs in the graveyard keep
 * the memory until that step.
 */
#include "engine/core/EngineObject.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/FieldList.h"
#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"

namespace Engine {
namespace {

struct Graveyard {
    struct Doomed {
        Ref<EngineObject> object;
        double time;
    };

    /// Takes out the objects whose time has come, in the order they were asked for.
    std::vector<Ref<EngineObject>> TakeDue() {
        std::vector<Ref<EngineObject>> due;
        std::erase_if(doomed, [&](const Doomed& entry) {
            // An object that was destroyed in the meantime is taken out too, without waiting for
            // its time; DestroyNow then returns at once for it.
            if (!entry.object->IsDestroyed() && !Time::HasReached(entry.time)) return false;
            due.push_back(entry.object);
            return true;
        });
        return due;
    }

    std::vector<Doomed> doomed;
    std::vector<Ref<EngineObject>> destroyed;
};

std::int32_t NextId() {
    static std::uint32_t last = 0;
    return static_cast<std::int32_t>(++last);
}

}  // namespace

EngineObject::EngineObject(std::string name) : _name(std::move(name)), _id(NextId()) {}

void EngineObject::SetName(std::string name) {
    RequireAlive();
    _name = std::move(name);
}

void EngineObject::Destroy(float delay) {
    if (!IsEnding()) Lasting<Graveyard>().doomed.push_back({Share(this), Time::After(delay)});
}

void EngineObject::DestroyNow() {
    if (IsEnding()) return;
    const Ref<EngineObject> self = Share(this);
    // Set before TearDown, so that a nested Destroy or DestroyNow returns at once while
    // RequireAlive still passes.
    _life = Life::Ending;
    Guarded([this] { TearDown(); });
    _life = Life::Destroyed;
    Lasting<Graveyard>().destroyed.push_back(self);
}

std::string EngineObject::ToString() const {
    return IsDestroyed() ? "null" : fmt::format("{} ({})", GetName(), GetType().GetName());
}

void EngineObject::FinishDestruction() {
    Graveyard& graveyard = Lasting<Graveyard>();
    // Repeats because a teardown may ask for further objects that are already due.
    for (auto due = graveyard.TakeDue(); !due.empty(); due = graveyard.TakeDue())
        for (const auto& object : due) Guarded([&] { object->DestroyNow(); });
    // Emptying the list before the loop lets a Release destroy more objects without disturbing the
    // iteration; the next pass takes those.
    while (!graveyard.destroyed.empty())
        for (const auto& object : std::exchange(graveyard.destroyed, {})) Guarded([&] { object->Release(); });
}

void EngineObject::RequireAlive() const {
    if (IsDestroyed()) throw Error("this {} has been destroyed", GetType().GetShortName());
}

void EngineObject::Abandon() {
    // An object that is Ending is left to DestroyNow, which lists it itself, so it is not listed
    // twice.
    if (std::exchange(_life, Life::Destroyed) == Life::Living) Lasting<Graveyard>().destroyed.push_back(Share(this));
}

void EngineObject::Release() {
    FieldList::Of(*this).DropReferences();
}

}  // namespace Engine
