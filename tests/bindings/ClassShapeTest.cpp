/*
 * Checks how bound classes relate to each other: which base a class has, which members it
 * inherits, and which concrete type New makes for an abstract one. Bases are looked up in the C++
 * class registry, the rest through Lua.
 */
#include <gmock/gmock.h>

#include "bindings/system/MapMembers.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Rect.h"
#include "engine/script/binding/ClassRegistry.h"
#include "support/BoundLuaTest.h"
#include "widgets/sprites/SpriteAsset.h"

namespace Bindings {
namespace {

struct ClassShape : Testing::BoundLuaTest {
    ClassShape() { Import({"Engine", "Engine.Experimental.Director", "System.Collections.Generic", "Tovarin.Qor.UI"}); }

    // A class without a base gives "none", so value types can be compared as text too.
    std::string BaseOf(const Type& type) const {
        const BoundClass* base = lua->GetClasses().Nearest(type).GetBase();
        return base ? base->GetName() : "none";
    }
};

// Value types compare by content, so two separately made rects are equal. Having no base, they
// offer no GetType or Equals. A nil value prints as nothing, hence "[a, ]".
TEST_F(ClassShape, ValueTypesHaveNoBaseAndASpriteSheetIsADataAsset) {
    EXPECT_EQ(BaseOf(TypeOf<Boxed<Rect>>()), "none");
    EXPECT_EQ(BaseOf(TypeOf<Boxed<Pair>>()), "none");
    EXPECT_EQ(BaseOf(TypeOf<Tovarin::Qor::UI::SpriteAsset>()), "Engine.DataAsset");
    ExpectResults({
        {"local r = Rect.New(0, 0, 2, 1); return r == Rect.New(0, 0, 2, 1), r == Rect.New(), tostring(r), r.GetType",
         "true, false, (x:0.00, y:0.00, width:2.00, height:1.00), nil"},
        {"local p = Pair_string_Halvane_Data.New('a', nil); return p.Key, p == Pair_string_Halvane_Data.New('a', nil), "
         "tostring(p), p:ToString(), p.Equals",
         "a, true, [a, ], [a, ], nil"},
        {"DataAsset.CreateInstance('Tovarin.Qor.UI.SpriteAsset').Count, type(SpriteAsset.CreateInstance)",
         "0, function"},
    });
}

// GetComponent is asked for the abstract class and must find the concrete component that New added
// to the node.
TEST_F(ClassShape, TheAbstractEngineClassesMakeTheirPlainKind) {
    lua->Run("node = SceneObject.New('node')");
    ExpectResults({
        {"local t = Texture.New(4, 2); return t.width, t.height, t:GetType().name", "4, 2, Engine.PictureTexture"},
        {"local r = Renderer.New(node); return r:GetType().name, node:GetComponent(Renderer) == r",
         "Engine.MeshRenderer, true"},
        {"local p = DirectorPlayer.New(node); return p:GetType().name, node:GetComponent(DirectorPlayer) == p",
         "Engine.AnimationController, true"},
    });
    ExpectErrors({
        {"Texture.New(0, 2)", "a picture cannot be 0x2"},
        {"Texture.New(4)", "invalid arguments to ctor method: Engine.Texture.New"},
        {"Renderer.New(nil)", "bad argument #1"},
    });
}

}  // namespace
}  // namespace Bindings
