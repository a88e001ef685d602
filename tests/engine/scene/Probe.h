#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/scene/ScriptComponent.h"

namespace Engine {

/// Writes each callback it hears into a shared trace, as "name.callback", and then does what the test set for it.
class Probe : public ScriptComponent {
public:
    /// A probe on a new object.
    static Ref<Probe> On(std::string name, SceneObject* parent = nullptr) {
        return SceneObject::Create(std::move(name), parent)->AddComponent<Probe>();
    }

    static std::string TakeTrace() { return std::exchange(_trace, {}); }
    static void Note(const std::string& entry) { _trace += (_trace.empty() ? "" : " ") + entry; }

    SceneObject* Owner() const { return &GetSceneObject(); }

    /// Each runs once.
    std::map<std::string, Action> reactions;

protected:
    void Hear(const std::string& callback) {
        Note(GetName() + "." + callback);
        std::exchange(reactions[callback], {})();
    }

    void OnCreate() override { Hear("create"); }
    void OnEnable() override { Hear("enable"); }
    void Start() override { Hear("start"); }
    void OnDisable() override { Hear("disable"); }
    void OnDestroy() override { Hear("destroy"); }

private:
    static inline std::string _trace;
};

class BusyProbe : public Probe {
    void OnFixedStep() override { Hear("fixed"); }
    void OnFrame() override { Hear("frame"); }
    void OnLateFrame() override { Hear("late"); }
};

}  // namespace Engine
