#pragma once

#include <map>
#include <memory>

#include "highlights/core/ai/interface/IAiTarget.h"

namespace Tovarin::Qor::Highlights::Core::Ai {

/// The blackboard that a waypoint tracker writes and an actor controller reads. Keys are exact; the four maps are
/// apart, and each is made by its first write.
class AiTarget final : public Engine::Object, public virtual Interface::IAiTarget {
public:
    const Ref<IClock>& GetClock() const override { return clock; }
    void SetClock(const Ref<IClock>& value) override { clock = value; }
    Vector3 GetPosition() const override { return position; }
    void SetPosition(Vector3 value) override { position = value; }
    Engine::Rotation GetRotation() const override { return rotation; }
    void SetRotation(Engine::Rotation value) override { rotation = value; }

    const std::string& GetString(std::string_view name) const override;
    void SetString(std::string_view name, std::string value) override;
    int GetInt(std::string_view name) const override { return Read(_intParam, name); }
    void SetInt(std::string_view name, int value) override { Write(_intParam, name, value); }
    float GetFloat(std::string_view name) const override { return Read(_floatParam, name); }
    void SetFloat(std::string_view name, float value) override { Write(_floatParam, name, value); }
    bool GetBool(std::string_view name) const override { return Read(_boolParam, name); }
    void SetBool(std::string_view name, bool value) override { Write(_boolParam, name, value); }

    Vector3 position;
    /// Nothing writes it, and it stays all zeros.
    Engine::Rotation rotation{0, 0, 0, 0};
    Ref<IClock> clock;

private:
    template <class T>
    using Params = std::unique_ptr<std::map<std::string, T, std::less<>>>;

    template <class T>
    static T Read(const Params<T>& params, std::string_view name) {
        if (!params) return T{};
        const auto found = params->find(name);
        return found == params->end() ? T{} : found->second;
    }

    /// Writing an existing key allocates nothing, which the frame relies on.
    template <class T>
    static void Write(Params<T>& params, std::string_view name, T value) {
        if (!params) params = std::make_unique<std::map<std::string, T, std::less<>>>();
        if (const auto found = params->find(name); found != params->end())
            found->second = std::move(value);
        else
            params->emplace(std::string(name), std::move(value));
    }

    Params<std::string> _stringParam;
    Params<int> _intParam;
    Params<float> _floatParam;
    Params<bool> _boolParam;
};

}  // namespace Tovarin::Qor::Highlights::Core::Ai
