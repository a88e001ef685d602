#pragma once

#include "framework/events/BaseMono.h"

namespace Engine {
class InputField;
class UiText;
}  // namespace Engine

/// A socket stress tool for test scenes. While a test runs it opens one connection to the test server each frame, from
/// a thread of its own, and once it has opened as many as the field asks for it quits the program. The connections
/// last until the tool is destroyed, as it is when the program quits.
class Test : public Halvane::BaseMono {
public:
    static constexpr int Port = 16801;
    static constexpr int MostConnections = 100;

    Engine::Ref<Engine::UiText> buttonText;
    Engine::Ref<Engine::UiText> consoleText;
    Engine::Ref<Engine::InputField> limitText;

    /// Starts a test, or quits during one.
    void SocketTest();
    void UpdateButtonText(bool updateText);

    /// Keeps the field between 1 and `MostConnections`.
    void OnInputChanged();
    void Quit();

    void ListFields(Engine::FieldList& fields) override;
    void ListMethods(Engine::MethodList& methods) override;

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    class Connections;

    void OnFrame() override;
    int ReadLimit() const;

    Engine::Ref<Connections> _connections;
    bool _inTest = false;
    int _count = 0;
    int _limit = 0;
};
