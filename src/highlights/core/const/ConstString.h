#pragma once

namespace Tovarin::Qor::Highlights::Core::Const {

/// The blackboard's keys, shared by the tracker that writes them and the controllers that read them.
class ConstString {
public:
    static constexpr char Speed[] = "Speed";
    static constexpr char Action[] = "Action";
    static constexpr char ActionMirror[] = "Mirror";
    static constexpr char ActionDeltaTime[] = "ActionDeltaTime";
    /// The call by which a tracker hands its blackboard to the controllers on its object.
    static constexpr char SetTarget[] = "SetTarget";
};

}  // namespace Tovarin::Qor::Highlights::Core::Const
