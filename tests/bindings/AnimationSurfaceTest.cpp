/*
 * Runs short Lua snippets against the bound animation, bundle, data asset and operation classes
 * and compares what they return with expected text. The rows of a test share one Lua state and run
 * in order: a global such as slide or animation, set in one row, is used by later ones, so rows
 * cannot be moved freely. C++ objects reach the scripts through SetGlobal. Where time matters, the
 * test advances it by a fixed amount, which makes the expected numbers exact.
 */
#include <gmock/gmock.h>

#include "engine/animation/legacy/LegacyAnimation.h"
#include "engine/assets/BundleArchive.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Operation.h"
#include "support/BoundLuaTest.h"
#include "support/Frames.h"

namespace Bindings {
namespace {

using namespace Engine;
using Testing::Frames;

/// Work that is done when told.
struct Chore final : Operation {
    // Progress is not overridden here, so the progress that scripts read comes from the base: 0
    // while this is false and 1 once it is true.
    bool IsDone() const override { return isDone; }
    bool isDone = false;
};

class AnimationSurface : public Testing::BoundLuaTest {
protected:
    // The import lets scripts write SceneObject or AnimationWrapMode without the Engine prefix.
    AnimationSurface() { Import({"Engine"}); }
};

// The first row must stay ahead of the others: rawget bypasses metatables, so it shows that the
// three names are absent until require binds them. The curve runs from 0 to 10 over 2 seconds, so
// Advance(1) puts the box at 5 with a normalized time of 1 / 2 = 0.5. A normalized speed of 1 over
// a length of 2 gives a speed of 2.
TEST_F(AnimationSurface, LegacyAnimationsAndTheirClipsAndStatesAreBoundWhenFirstNeeded) {
    // Play() returns false because adding clips does not choose a default one. CrossFade enables
    // its target at once, but the weight stays 0 until time advances. Removing slide drops both of
    // its entries, its own name and 'again', so the count falls from 2 to 0.
    ExpectResults({
        {"rawget(Engine, 'LegacyAnimation'), rawget(Engine, 'AnimationClip'), rawget(Engine, 'AnimationState')",
         "nil, nil, nil"},
        {"local Clip = require('Engine.AnimationClip'); slide = Clip.New(); slide.name = 'slide'; "
         "slide:SetCurve('', 'Transform', 'position.x', {0, 2}, {0, 10}); return slide.length, slide.curveCount",
         "2, 1"},
        {"require('Engine.LegacyAnimation'); box = SceneObject.New('box'); "
         "animation = Engine.LegacyAnimation.New(box); animation.playAutomatically = false; "
         "animation:AddClip(slide); animation:AddClip(slide, 'again'); return animation:GetClipCount(), "
         "animation:Play(), animation:Play('slide'), animation.isPlaying",
         "2, false, true, true"},
        {"animation:Advance(1); return box.transform.position.x, animation:IsPlaying('again')", "5, false"},
        {"state = animation:GetState('slide'); return state.time, state.normalizedTime, state.length, state.clip == "
         "slide, "
         "state.wrapMode == AnimationWrapMode.Default, state.blendMode == AnimationBlendMode.Blend",
         "1, 0.5, 2, true, true, true"},
        {"state.normalizedSpeed = 1; state.layer = 3; state.weight = 0.5; return state.speed, state.layer, "
         "state.weight",
         "2, 3, 0.5"},
        {"animation:CrossFade('again'); return animation:GetState('again').enabled, animation:GetState('again').weight",
         "true, 0"},
        {"return animation:PlayQueued('slide') == state, animation:CrossFadeQueued('missing')", "true, nil"},
        {"animation:Stop(); return animation.isPlaying, animation:GetState('missing')", "false, nil"},
        {"slide:SampleAnimation(box, 2); return box.transform.position.x", "10"},
        {"animation:RemoveClip(slide); return animation:GetClipCount()", "0"},
    });
    ExpectErrors({
        {"slide:SetCurve('', 'Transform', 'position.x', {0, 1}, {0})", ""},
        {"animation:CrossFade('missing')", "no state"},
        {"animation:AddClip(nil)", "missing clip"},
        {"animation.isPlaying = true", "isPlaying"},
        {"Engine.AnimationState.New():AddMixingTransform(box.transform)", "no animation"},
    });
    // The refused SetCurve, with two times but one value, must leave the clip as it was, with its
    // first curve alone. The clip itself outlives its removal from the animation.
    ExpectResults({{"return slide.curveCount", "1"}});
}

// The cases leave out optional arguments on purpose, so a changed default shows up as a changed
// weight or playing state.
TEST_F(AnimationSurface, OverloadsAndDefaultsOfTheAnimationMembers) {
    SetGlobal("box", SceneObject::Create("box"));
    // Both clips last 1 second, and automatic play is off so that nothing runs before a case
    // starts it.
    lua->Run(R"(
        require('Engine.LegacyAnimation'); require('Engine.AnimationClip')
        animation = Engine.LegacyAnimation.New(box)
        animation.playAutomatically = false
        for _, name in ipairs({'a', 'b'}) do
            local clip = Engine.AnimationClip.New(); clip.name = name
            clip:SetCurve('', 'Transform', 'position.y', {0, 1}, {0, 1}); animation:AddClip(clip)
        end)");
    struct Case {
        const char* code;
        const char* result;
    };
    // Each case starts from the state the previous one left. Moving b to layer 1 lets it play
    // beside a, since Play stops its own layer only; the CrossFade case moves it back to layer 0
    // so that a fades out. Advancing 0.15 of a 0.3 second fade gives a weight of 0.5. PlayNow has
    // stopped a, so stopping b later leaves nothing playing.
    const Case cases[] = {
        // Play: by default clip; by name; and StopSameLayer by default.
        {"animation:Play('a'); animation:GetState('b').layer = 1; animation:Play('b'); "
         "return animation:IsPlaying('a'), animation:IsPlaying('b')",
         "true, true"},
        {"animation:Play('a', AnimationPlayMode.StopAll); return animation:IsPlaying('b')", "false"},
        // Blend: a target of 1 over 0.3 seconds by default.
        {"animation:Stop(); animation:Blend('b'); animation:Advance(0.15); return animation:GetState('b').weight",
         "0.5"},
        {"animation:Blend('b', 0.25, 0); return animation:GetState('b').weight", "0.25"},
        // CrossFade: 0.3 seconds by default.
        {"animation:Stop(); animation:Play('a'); animation:GetState('b').layer = 0; animation:CrossFade('b'); "
         "animation:Advance(0.15); return animation:GetState('a').weight, animation:GetState('b').weight",
         "0.5, 0.5"},
        // Queued: CompleteOthers by default, PlayNow at once.
        {"animation:Stop(); animation:Play('a'); animation:PlayQueued('b'); return animation:IsPlaying('b')", "false"},
        {"animation:PlayQueued('b', AnimationQueueMode.PlayNow); return animation:IsPlaying('a'), "
         "animation:IsPlaying('b')",
         "false, true"},
        // Stop and Rewind with and without a name.
        {"animation:Advance(0.5); animation:Rewind('b'); return animation:GetState('b').time", "0"},
        {"animation:Advance(0.5); animation:Rewind(); return animation:GetState('b').time", "0"},
        {"animation:Stop('b'); return animation.isPlaying", "false"},
        // RemoveClip by name or by clip.
        {"local b = animation:GetState('b').clip; animation:RemoveClip('a'); animation:RemoveClip(b); "
         "return animation:GetClipCount()",
         "0"},
        // The enumerations' values.
        {"return AnimationWrapMode.ClampForever:ToInt(), AnimationBlendMode.Additive:ToInt(), "
         "AnimationQueueMode.PlayNow:ToInt(), AnimationPlayMode.StopAll:ToInt()",
         "5, 1, 1, 1"},
    };
    for (const Case& each : cases) ExpectResults({{each.code, each.result}});
}

// The entry notes/readme.txt is found by its short name, readme. A type argument filters: the text
// is no SceneObject, so LoadAsset gives nil and LoadAllAssets an empty list. Opening the same
// bytes again makes a second, distinct bundle.
TEST_F(AnimationSurface, ResourceBundlesLoadFromMemoryAndDataAssetsAreCreatedByType) {
    SetGlobal("packed", Make<Boxed<Bytes>>(BundleArchive::Pack("notes", {{"notes/readme.txt", ToBytes("hello")}})));
    ExpectResults({
        {"bundle = ResourceBundle.LoadFromMemory(packed); return bundle.assetCount, bundle.isSceneBundle, "
         "bundle:Contains('readme'), bundle:GetAllAssetNames()[0]",
         "1, false, true, notes/readme.txt"},
        {"return tostring(bundle:LoadAsset('readme')), bundle:LoadAsset('readme', SceneObject), "
         "#bundle:LoadAllAssets(), #bundle:LoadAllAssets(SceneObject)",
         "hello, nil, 1, 0"},
        {"local same = ResourceBundle.New(packed); return same ~= bundle, same == same", "true, true"},
        {"local asset = DataAsset.CreateInstance(DataAsset); return asset.name, asset == asset, "
         "DataAsset.CreateInstance('Engine.DataAsset') ~= asset, DataAsset.New() ~= nil",
         "DataAsset, true, true, true"},
    });
    // The scripts' global still refers to the bundle after Unload, so IsAlive tells a dead object
    // from a nil one. A frame passes before the check, so death within the same frame is not
    // demanded.
    lua->Run("bundle:Unload()");
    Frames::Step();
    ExpectResults({{"Engine.IsAlive(bundle)", "false"}});
    ExpectErrors({
        {"ResourceBundle.LoadFromMemory('no bundle')", ""},
        {"ResourceBundle.LoadFromFile('/nowhere/at/all.bundle')", ""},
        {"DataAsset.CreateInstance(SceneObject)", "no kind of data asset"},
        {"DataAsset.CreateInstance('Nothing.Here')", "no type"},
    });
}

TEST_F(AnimationSurface, OperationsHaveTheirTableAndCompareByIdentity) {
    const auto chore = Make<Chore>();
    SetGlobal("chore", chore);
    SetGlobal("other", Make<Chore>());
    ExpectResults({
        {"chore:GetType():IsA(Operation), rawget(Engine, 'Operation') ~= nil, chore == chore, chore ~= other",
         "true, true, true, true"},
        {"chore.isDone, chore.progress", "false, 0"},
    });
    // The flag changes on the C++ side, and the same Lua global must show it: scripts read the
    // live object, not a copy. They cannot write it, as the last check shows.
    chore->isDone = true;
    ExpectResults({{"chore.isDone, chore.progress", "true, 1"}});
    ExpectErrors({{"chore.isDone = false", "isDone"}});
}

}  // namespace
}  // namespace Bindings
