#pragma once

#include <optional>

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EngineEvent.h"
#include "framework/Prelude.h"

namespace Engine {
class UiText;
}

namespace Tovarin::Qor::UI {

/// The game's button: it announces clicks, long presses and each step of a press, and gives access to its label.
class ButtonEx : public Engine::Selectable {
public:
    class ButtonClickedEvent final : public Engine::EngineEvent<> {};

    /// Of the child "Text", or else of the first child; nothing without such a label.
    std::optional<std::string> GetText() const;
    void SetText(const std::string& text);

    bool IsDown() const { return _isPointerDown; }
    bool IsEnter() const { return _isPointerInside; }

    /// For a template to store as a listener.
    void PlaySound(const std::string& soundName);

    bool Takes(Engine::EventKind kind) const override;
    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent& event) override;
    void OnPointerEnter(Engine::PointerEvent& event) override;
    void OnPointerExit(Engine::PointerEvent& event) override;
    void OnPointerClick(Engine::PointerEvent& event) override;
    void OnSubmit(Engine::EventData& event) override;

    void ListFields(FieldList& fields) override;
    void ListMethods(MethodList& methods) override;

    /// Seconds of game time that a press is held before it is a long click.
    float onLongWaitTime = 0.5f;
    Ref<ButtonClickedEvent> onClick = Make<ButtonClickedEvent>();
    Ref<ButtonClickedEvent> onLongClick = Make<ButtonClickedEvent>();
    Ref<ButtonClickedEvent> onPointerDown = Make<ButtonClickedEvent>();
    Ref<ButtonClickedEvent> onPointerUp = Make<ButtonClickedEvent>();
    Ref<ButtonClickedEvent> onPointerEnter = Make<ButtonClickedEvent>();
    Ref<ButtonClickedEvent> onPointerExit = Make<ButtonClickedEvent>();

protected:
    void OnDisable() override;
    void Release() override;

private:
    void Press();
    void Down();
    Routine Grow();
    Ref<Engine::UiText> FindLabel() const;

    bool _isPointerDown = false;
    bool _isPointerInside = false;
    double _downTime = 0;
};

}  // namespace Tovarin::Qor::UI
