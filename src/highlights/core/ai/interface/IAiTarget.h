/*
 * Joins the code that steers an actor to the code that reads its orders, which share one object
 * and meet through its pose, clock and named values. Writers set and readers poll: the interface
 * gives no notice of a change.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Maths.h"
#include "framework/Prelude.h"
#include "framework/time/IClock.h"

namespace Tovarin::Qor::Highlights::Core::Ai::Interface {

/// An actor's blackboard: the pose and clock it should have, and named parameters.
class IAiTarget {
public:
    virtual ~IAiTarget() = default;

    virtual const Ref<IClock>& GetClock() const = 0;
    virtual void SetClock(const Ref<IClock>& clock) = 0;
    virtual Vector3 GetPosition() const = 0;
    virtual void SetPosition(Vector3 position) = 0;
    virtual Engine::Rotation GetRotation() const = 0;
    virtual void SetRotation(Engine::Rotation rotation) = 0;

    /// Missing names read as "", 0, 0 and false.
    virtual const std::string& GetString(std::string_view name) const = 0;
    // Taken by value, so that a caller may move its text in.
    virtual void SetString(std::string_view name, std::string value) = 0;
    // A zero can be a stored zero or a missing name; the interface offers no way to tell them
    // apart.
    virtual int GetInt(std::string_view name) const = 0;
    virtual void SetInt(std::string_view name, int value) = 0;
    virtual float GetFloat(std::string_view name) const = 0;
    virtual void SetFloat(std::string_view name, float value) = 0;
    virtual bool GetBool(std::string_view name) const = 0;
    virtual void SetBool(std::string_view name, bool value) = 0;
};

}  // namespace Tovarin::Qor::Highlights::Core::Ai::Interface
