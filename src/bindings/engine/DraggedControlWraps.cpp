/*
 * Exposes the slider and the scroll view to scripts, the two controls here that offer tweens of
 * their own value or position. Values with rules attached go through getters and setters, while
 * the scroll view's tuning settings are bound as bare fields. Each control hands out its change
 * event as a property without a setter, so listeners are added to the existing event.
 */
#include "bindings/Unit.h"
#include "engine/animation/tweens/Tweener.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"

namespace Bindings {

BRASCA_UNIT(Engine_UI_SliderWrap) {
    // The value can be read and written in two forms, value and normalizedValue, each with its own
    // getter and setter on the same slider, so neither is a separate copy kept by the binding.
    lua.Class<Slider, Selectable>("Slider")
        .Method("TweenValue", &Slider::TweenValue, Names("end", "duration"))
        .Property("value", &Slider::GetValue, &Slider::SetValue)
        .Property("normalizedValue", &Slider::GetNormalizedValue, &Slider::SetNormalizedValue)
        .Property("minValue", &Slider::GetMinValue, &Slider::SetMinValue)
        .Property("maxValue", &Slider::GetMaxValue, &Slider::SetMaxValue)
        .Property("hasWholeNumbers", &Slider::HasWholeNumbers, &Slider::SetWholeNumbers)
        .Property("direction", &Slider::GetDirection, &Slider::SetDirection)
        .Property("fill", &Slider::GetFill, &Slider::SetFill)
        .Property("handle", &Slider::GetHandle, &Slider::SetHandle)
        .Property("onValueChanged", &Slider::onValueChanged);
    lua.Enumeration<Slider::Direction>("Slider.Direction");
}

BRASCA_UNIT(Engine_UI_Slider_ValueChangedEventWrap) {
    // Gives scripts a way to construct the slider's event type; its listener methods are those of
    // EngineEvent<float>, the base named here.
    lua.Class<Slider::ValueChangedEvent, EngineEvent<float>>("ValueChangedEvent").Constructor(New<>());
}

BRASCA_UNIT(Engine_UI_ScrollViewWrap) {
    // The getter of normalizedPosition is wrapped in a lambda whose deduced return type is never a
    // reference, so it returns the position by value. Content, viewport, velocity and the other
    // fields below are written directly, with no setter to react to the change.
    lua.Class<ScrollView, UiBehaviour>("ScrollView")
        .Method("StopMovement", &ScrollView::StopMovement)
        .Method("TweenPosition", &ScrollView::TweenPosition, Names("end", "duration"))
        .Method("TweenHorizontalPosition", &ScrollView::TweenHorizontalPosition, Names("end", "duration"))
        .Method("TweenVerticalPosition", &ScrollView::TweenVerticalPosition, Names("end", "duration"))
        .Method("Takes", &ScrollView::Takes, Names("kind"))
        .Method("Receive", &ScrollView::Receive, Names("kind", "event"))
        .Property(
            "normalizedPosition", [](const ScrollView& self) { return self.GetNormalizedPosition(); },
            &ScrollView::SetNormalizedPosition)
        .Property("horizontalPosition", &ScrollView::GetHorizontalPosition, &ScrollView::SetHorizontalPosition)
        .Property("verticalPosition", &ScrollView::GetVerticalPosition, &ScrollView::SetVerticalPosition)
        .Field("content", &ScrollView::content)
        .Field("viewport", &ScrollView::viewport)
        .Field("isHorizontal", &ScrollView::isHorizontal)
        .Field("isVertical", &ScrollView::isVertical)
        .Field("movement", &ScrollView::movement)
        .Field("elasticity", &ScrollView::elasticity)
        .Field("hasInertia", &ScrollView::hasInertia)
        .Field("glide", &ScrollView::glide)
        .Field("wheelStep", &ScrollView::wheelStep)
        .Field("velocity", &ScrollView::velocity)
        .Property("onValueChanged", &ScrollView::onValueChanged);
    lua.Enumeration<ScrollView::Movement>("ScrollView.Movement");
}

}  // namespace Bindings
