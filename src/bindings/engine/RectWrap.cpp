/*
 * Offers the rectangle to Lua as a value with no base class, with comparison and text supplied
 * through metamethods. The property setters rebuild the whole rectangle in place; `position`,
 * `size` and `center` keep the other quantities steady, while `min` and `max` move one corner and
 * hold the opposite one.
 */
#include "bindings/Unit.h"
#include "engine/core/Rect.h"
#include "engine/script/classes/BaseClasses.h"

namespace Bindings {
namespace {

// Moves the rectangle without resizing it. The setters of `position` and `center` both end here.
void Place(Rect& self, Vector2 position) {
    self = {position.x, position.y, self.width, self.height};
}

}  // namespace

// Take x 10, y 20, width 100, height 50. PointAt(0.5, 0.5) gives (60, 45). Setting `center` to (0,
// 0) places the corner at (-50, -25) and keeps the size, but setting `min` to (0, 0) keeps the far
// corner (110, 70), so the size becomes 110 by 70. Copy returns by value, so a script can change
// the result and leave the source alone.
BRASCA_UNIT(Engine_RectWrap) {
    lua.Class<Rect, void>("Rect")
        .Constructor(New<float, float, float, float>(), Names("x", "y", "width", "height"), Defaults(0, 0, 0, 0))
        .Function("__eq", AreEqual, Names("a", "b"))
        .Function("__tostring", TextOf, Names("value"))
        .Function("Between", &Rect::Between, Names("min", "max"))
        .Method("Contains", &Rect::Contains, Names("point"))
        .Method("Overlaps", &Rect::Overlaps, Names("other"))
        .Method("Intersection", &Rect::Intersection, Names("other"))
        .Method(
            "PointAt", [](const Rect& self, Vector2 share) { return self.Min() + self.Size() * share; }, Names("share"))
        .Method("Copy", [](const Rect& self) { return self; })
        .Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height)
        .Property("position", &Rect::Min, Place)
        .Property("size", &Rect::Size,
                  [](Rect& self, Vector2 size) {
                      self = {self.x, self.y, size.x, size.y};
                  })
        .Property("center", &Rect::Center, [](Rect& self, Vector2 center) { Place(self, center - self.Size() / 2.0f); })
        .Property("min", &Rect::Min, [](Rect& self, Vector2 min) { self = Rect::Between(min, self.Max()); })
        .Property("max", &Rect::Max, [](Rect& self, Vector2 max) { self = Rect::Between(self.Min(), max); })
        .Property("isEmpty", &Rect::IsEmpty);
}

}  // namespace Bindings
