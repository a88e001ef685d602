#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace Engine {

class FieldList;

/// A scene object, component or asset: a thing that is destroyed apart from being freed. Main thread only.
///
/// A destroyed object stays safe to hold, `Alive` is false for it, and using it throws. Its memory and its references
/// last until the frame ends, so code that a callback destroys the object under can run to its end.
class EngineObject : public Object {
public:
    virtual const std::string& GetName() const { return _name; }
    virtual void SetName(std::string name);

    /// Unique in the run.
    std::int32_t GetId() const { return _id; }

    /// At the end of this frame, or of the first that is `delay` seconds of game time away.
    void Destroy(float delay = 0);
    virtual void DestroyNow();
    bool IsDestroyed() const final { return _life == Life::Destroyed; }

    /// True from the first destruction callback on.
    bool IsEnding() const { return _life != Life::Living; }

    /// Lists the stored fields, after the base's. The one list serves loading, copying and animating the object.
    virtual void ListFields(FieldList&) {}

    /// Stored fields were written from outside: what was derived from them is stale.
    virtual void OnFieldsChanged() {}

    std::string ToString() const override;

    /// The last step of a frame: destroys what is due, and releases what has been destroyed.
    static void FinishDestruction();

protected:
    explicit EngineObject(std::string name = {});

    void RequireAlive() const;

    /// The destruction itself. It runs once, while the object is still usable.
    virtual void TearDown() {}

    /// Runs once at the end of the frame of destruction, also for a component that was never created. Drops whatever
    /// could close a cycle; the base drops the references among the stored fields.
    virtual void Release();

    /// For an owner that is freed without having been destroyed: its parts end with it, without callbacks.
    void Abandon();

private:
    enum class Life : std::uint8_t { Living, Ending, Destroyed };

    std::string _name;
    std::int32_t _id;
    Life _life = Life::Living;
};

}  // namespace Engine
