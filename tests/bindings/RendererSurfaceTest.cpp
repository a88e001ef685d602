/*
 * Checks the script side of cameras, particle systems, materials, mesh renderers and rigid bodies
 * by running Lua snippets against the real engine objects. A row handed to ExpectResults pairs a
 * snippet with its return values as text, joined by commas, and ExpectErrors pairs a snippet with
 * text about the failure it must raise. Globals such as camera, fire, m or body outlive their
 * snippet, so later rows build on earlier ones and the rows of a test cannot be reordered freely.
 * Where time matters, the C++ side moves it on with Frames between groups of rows.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/scene/Camera.h"
#include "engine/graphics/scene/MeshRenderer.h"
#include "engine/graphics/scene/ParticleSystem.h"
#include "support/BoundLuaTest.h"
#include "support/Frames.h"

namespace Bindings {
namespace {

using namespace Engine;
using Testing::Frames;

class RendererSurface : public Testing::BoundLuaTest {
protected:
    // Round prints a vector as three whole numbers. The added 0.01 keeps tiny negative errors from
    // printing as "-0": -0.001 becomes 0.009 and prints "0".
    RendererSurface() {
        Import({"Engine"});
        lua->Run(R"(
            function Round(v) return ("%.0f %.0f %.0f"):format(v.x + 0.01, v.y + 0.01, v.z + 0.01) end)");
    }
};

TEST_F(RendererSurface, CamerasConvertPointsThroughTheirTargetAndListThemselves) {
    // The target fixes the pixel size at 200 by 100, so the aspect of 2 and the screen points
    // below do not depend on the window.
    SetGlobal("target", Make<RenderTexture>(PixelSize(200, 100)));
    // The eye stands at z = -10 looking along +z, so the origin lies 10 units ahead, at the
    // target's middle, 100 50. With an orthographic size of 5 the view reaches 5 up and 5 * 2 = 10
    // sideways, which puts (10, 5, 0) on the corner 1 1 at depth 10. Layer 3 is bit 2 ^ 3 = 8 of
    // the culling mask. The copy is disabled in its own row; otherwise the last row would still
    // count one camera after the first is switched off.
    ExpectResults({
        {"Camera.main, Camera.allCamerasCount", "nil, 0"},
        {"eye = SceneObject.New('eye'); eye.tag = 'MainCamera'; camera = Camera.New(eye); "
         "camera.targetTexture = target; eye.transform.position = Vector3.New(0, 0, -10); "
         "return Camera.main == camera, #Camera.allCameras, camera.pixelWidth, camera.aspect",
         "true, 1, 200, 2"},
        {"Round(camera:WorldToScreenPoint(Vector3.Zero)), Round(camera:ScreenToWorldPoint(Vector3.New(100, 50, 10)))",
         "100 50 10, 0 0 0"},
        {"local ray = camera:ScreenPointToRay(Vector2.New(100, 50)); return Round(ray.direction), "
         "Round(ray:GetPoint(10))",
         "0 0 1, 0 0 0"},
        {"local ray = camera:ViewportPointToRay(Vector2.New(0.5, 0.5)); return Round(ray:GetPoint(10))", "0 0 0"},
        {"local copy = Camera.New(SceneObject.New('copy')); camera.fieldOfView = 40; copy:CopyFrom(camera); "
         "copy.isEnabled = false; "
         "return copy.fieldOfView, copy.targetTexture == target, copy.pixelWidth",
         "40, true, 200"},
        {"camera.orthographic = true; camera.orthographicSize = 5; "
         "return Round(camera:WorldToViewportPoint(Vector3.New(10, 5, 0)))",
         "1 1 10"},
        {"camera.cullingMask = 2 ^ 3; return camera:Sees(3), camera:Sees(0), camera.cullingMask", "true, false, 8"},
        {"camera.clearFlags = CameraClear.DepthOnly; camera.depthTextureMode = DepthTextureMode.Depth; "
         "return camera.clearFlags == CameraClear.DepthOnly, camera.depthTextureMode:ToInt(), camera.depthTexture",
         "true, 1, nil"},
        {"camera.isEnabled = false; return Camera.main, #Camera.allCameras", "nil, 0"},
    });
    // An enum property takes only values of its enum, so a plain number is refused.
    ExpectErrors({{"camera.clearFlags = 1", "CameraClear"}, {"camera:WorldToScreenPoint()", "arguments"}});
    // The Lua global still holds its reference after the object is gone, yet reading a field
    // through it must fail as if it were nil. The step gives the destruction a frame in which to
    // take effect.
    lua->Run("eye:Destroy()");
    Frames::Step();
    ExpectErrors({{"return camera.fieldOfView", "attempt to index fieldOfView on a nil value"}});
}

TEST_F(RendererSurface, ParticleSystemsPlayEmitAndClearOnGameTime) {
    // Emit works on a stopped system, and maxParticles cuts what it adds: 5 + 5 would be 10 but
    // stays at 7. In the run without looping, births end after 1 second and a particle lives 0.5,
    // so everything is dead by 1.5 seconds; the simulated 0.4 + 40 * 0.05 = 2.4 seconds lie well
    // past that. The bounds are then read from an empty system and have no size.
    ExpectResults({
        {"fire = ParticleSystem.New(SceneObject.New('fire')); return fire.isPlaying, fire.emissionRate", "true, 10"},
        {"fire:Stop(); fire:Emit(5); return fire.isPlaying, fire.particleCount, fire.isAlive", "false, 5, true"},
        {"fire.maxParticles = 7; fire:Emit(5); return fire.particleCount", "7"},
        {"fire:Clear(); fire.looping = false; fire.duration = 1; fire.startLifetime = 0.5; fire:Play(); "
         "fire:Simulate(0.4); return fire.particleCount > 0, fire.isPlaying",
         "true, true"},
        {"for _ = 1, 40 do fire:Simulate(0.05) end; return fire.particleCount, fire.isPlaying, fire.isAlive",
         "0, false, false"},
        {"local b = fire.bounds; return b.size.x, Renderer.NoLightmap, fire.lightmapIndex", "0, -1, -1"},
    });
    ExpectErrors({{"fire:Emit('many')", "number"}, {"fire.startColor = 3", "Color"}});
}

TEST_F(RendererSurface, RenderersShareMaterialsAndMaterialsCarryTheirThreeDimensionalFields) {
    // The Lua table {stone, glass} arrives as a list that counts from 0, so materials[1] is glass
    // and material is the first entry, stone. Assigning material afterwards leaves a single entry
    // rather than replacing the first of two.
    ExpectResults({
        {"stone = Material.New(); stone.isLit = false; stone.culling = FaceCulling.Off; stone.vertexColorWeight = 0; "
         "return stone.isLit, stone.culling == FaceCulling.Off, stone.vertexColorWeight",
         "false, true, 0"},
        {"glass = Material.New(); fire = ParticleSystem.New(SceneObject.New('fire')); fire.materials = {stone, glass}; "
         "return fire.materialCount, fire.material == stone, fire.materials[1] == glass",
         "2, true, true"},
        {"fire.material = glass; return fire.materialCount, fire.material == glass", "1, true"},
        {"fire.lightmapIndex = 2; fire.lightmapScaleOffset = Vector4.New(0.5, 0.5, 0, 0.5); "
         "return fire.lightmapIndex, fire.lightmapScaleOffset.w",
         "2, 0.5"},
    });
    // One wrong element is enough to refuse the whole table.
    ExpectErrors({{"fire.materials = {stone, 3}", "Material"}});
}

TEST_F(RendererSurface, MaterialsKeepPropertiesByNameOrNumberKeywordsAndOnePass) {
    SetGlobal("picture", Make<RenderTexture>(PixelSize(4, 4)));
    // Pair prints x and y without trailing zeros. Join unpacks an engine list into a Lua table,
    // because table.concat needs one.
    lua->Run(R"(
        function Pair(v) return ('%g %g'):format(v.x, v.y) end
        function Join(list) return table.concat({list:Unpack()}, ',') end)");
    // Fields and named properties are two views of the same values: setting '_Color' shows in
    // m.color, and setting vertexColorWeight shows in GetFloat. Names and their ids are
    // interchangeable too. Unset properties read as 0, nil or a scale of 1 1, and asking does not
    // fail. A vector read as a color maps z to b, hence 3. Keywords are kept once each and listed
    // in sorted order, and assigning shaderKeywords replaces the old set, which drops UNLIT. The
    // copy d takes '_Glow' as 2 before c changes to 5, so it keeps 2.
    ExpectResults({
        {"m = Material.New(); m:SetColor('_Color', Color.New(1, 0.5, 0, 1)); m:SetFloat('_Saturation', 0.25); "
         "m:SetTexture('_MainTex', picture); m:SetTextureOffset('_MainTex', Vector2.New(0.5, 0)); "
         "return m.color.g, m.saturation, m.texture == picture, Pair(m.textureOffset)",
         "0.5, 0.25, true, 0.5 0"},
        {"m.vertexColorWeight = 0.75; m.textureScale = Vector2.New(2, 3); "
         "return m:GetFloat('_VertexColorWeight'), Pair(m:GetTextureScale('_MainTex')), m:GetVector('_Color').y",
         "0.75, 2 3, 0.5"},
        {"return m:HasProperty('_Glow'), m:GetFloat('_Glow'), m:GetTexture('_Mask'), Pair(m:GetTextureScale('_Mask'))",
         "false, 0, nil, 1 1"},
        {"glow = Material.PropertyToId('_Glow'); m:SetFloat(glow, 2); "
         "return m:GetFloat('_Glow'), m:HasProperty(glow), glow == Material.PropertyToId('_Glow')",
         "2, true, true"},
        {"m:SetVector('_Wind', Vector4.New(1, 2, 3, 4)); m:SetTexture('_Mask', picture); "
         "return m:GetColor('_Wind').b, m:GetTexture(Material.PropertyToId('_Mask')) == picture, "
         "Join(m:GetTexturePropertyNames())",
         "3, true, _MainTex,_Mask"},
        {"m:GetFloat(Material.PropertyToId('_Never set'))", "0"},
        {"m:EnableKeyword('B'); m:EnableKeyword(Material.UnlitKeyword); m:EnableKeyword('B'); "
         "return Join(m.shaderKeywords), m:IsKeywordEnabled('UNLIT'), m:IsKeywordEnabled('C')",
         "B,UNLIT, true, false"},
        {"m:DisableKeyword('B'); m.shaderKeywords = {'Z', Material.NoFogKeyword}; "
         "return Join(m.shaderKeywords), m:IsKeywordEnabled('UNLIT')",
         "FOG_OFF,Z, false"},
        {"return m.passCount, m:GetPassName(0), m:GetPassName(1), m:FindPass('Forward'), m:FindPass('Shadow')",
         "1, Forward, , 0, -1"},
        {"c = Material.New(m); d = Material.New(); d:CopyPropertiesFrom(c); c:SetFloat('_Glow', 5); "
         "return c ~= m, c:GetFloat('_Glow'), d:GetFloat('_Glow'), d:IsKeywordEnabled('Z'), d.texture == picture",
         "true, 5, 2, true, true"},
    });
    ExpectErrors({{"Material.New(3)", "Material expected"},
                  {"m:SetFloat('_Glow', 'bright')", "SetFloat"},
                  {"m:CopyPropertiesFrom(nil)", "material"}});
}

TEST_F(RendererSurface, MaterialTweensReachNamedPropertiesAndTheMainTexture) {
    lua->Run("m = Material.New(); m:SetFloat('_Glow', 1); m:SetColor('_Rim', Color.New(0, 0, 0, 1))");
    // Each case starts its tween, goes halfway, reads a value between, and then ends it.
    for (auto [start, between, end, expected] : {
             // The columns are the call that starts the tween, an expression that scales its
             // progress to a share of about 1, the value to read at the end, and that value.
             // '_Glow' runs from 1 to 3, for example, so its share is (value - 1) / 2. The rows
             // share one material: the tint leaves the alpha of '_Rim' at 1, which is where the
             // fade in the next row starts. Properties not set before start from their defaults, 0
             // for '_Wind' and 1 for a texture scale.
             std::tuple{"m:TweenFloat(3, '_Glow', 2)", "(m:GetFloat('_Glow') - 1) / 2", "m:GetFloat('_Glow')", "3"},
             {"m:TweenTint(Color.New(1, 1, 1, 1), '_Rim', 2)", "m:GetColor('_Rim').r", "m:GetColor('_Rim').g", "1"},
             {"m:TweenFade(0, '_Rim', 2)", "1 - m:GetColor('_Rim').a", "m:GetColor('_Rim').a", "0"},
             {"m:TweenVector(Vector4.New(0, 0, 0, 8), '_Wind', 2)", "m:GetVector('_Wind').w / 8",
              "m:GetVector('_Wind').w", "8"},
             {"m:TweenTextureOffset(Vector2.New(0.5, 0), 2)", "m.textureOffset.x * 2", "m.textureOffset.x", "0.5"},
             {"m:TweenTextureScale(Vector2.New(1, 3), 2)", "m.textureScale.y / 3", "m.textureScale.y", "3"},
             {"m:TweenTextureOffset(Vector2.New(0, 4), '_Mask', 2)", "m:GetTextureOffset('_Mask').y / 4",
              "m:GetTextureOffset('_Mask').y", "4"},
             {"m:TweenTextureScale(Vector2.New(5, 1), '_Mask', 2)", "(m:GetTextureScale('_Mask').x - 1) / 4",
              "m:GetTextureScale('_Mask').x", "5"},
         }) {
        // The tweens last 2 seconds, so GoTo(1) is the middle. The tween stays in the global t for
        // the Complete call below.
        lua->Run(std::string("t = ") + start + "; t:GoTo(1)");
        // The wide band accepts an eased value as well as a linear 0.5, but not a tween that has
        // already reached its end, where the share is 1.
        ExpectResults({{std::string("local share = ") + between + "; return share > 0.1 and share < 0.99", "true"}});
        // Complete jumps to the end without running frames, so the final value can be compared
        // exactly.
        lua->Run("t:Complete()");
        ExpectResults({{end, expected}});
    }
}

TEST_F(RendererSurface, SortingOrderIsKeptAndVisibilityComesFromTheLastDraw) {
    // No frame is drawn in this test, so isVisible stays false. Negative sorting orders are legal
    // and come back unchanged.
    ExpectResults({
        {"fire = ParticleSystem.New(SceneObject.New('fire')); return fire.sortingOrder, fire.isVisible", "0, false"},
        {"fire.sortingOrder = -3; return fire.sortingOrder", "-3"},
    });
    // Scripts may read isVisible but not assign it.
    ExpectErrors({{"fire.sortingOrder = 'front'", "number"}, {"fire.isVisible = true", "isVisible"}});
}

TEST_F(RendererSurface, MeshRenderersAreBoundWhenFirstNeeded) {
    // This must come before any use of the class. rawget skips metatables, so the check itself
    // cannot cause the class to be bound.
    ExpectResults({{"rawget(Engine, 'MeshRenderer')", "nil"}});
    const auto object = SceneObject::Create("wall");
    // Handing a MeshRenderer from C++ to Lua is enough to bind its class, as the next rows show
    // without a script having named it.
    SetGlobal("wall", object->AddComponent<MeshRenderer>());
    ExpectResults({
        {"rawget(Engine, 'MeshRenderer') ~= nil, wall == wall, wall.mesh", "true, true, nil"},
        {"local other = Engine.MeshRenderer.New(SceneObject.New('other')); return other ~= wall, other.isEnabled",
         "true, true"},
    });
    const auto mesh = Make<Mesh>();
    SetGlobal("mesh", mesh);
    // A mesh assigned through the renderer ends up as the shared mesh of the MeshFilter on the
    // same object, which was not added by hand here.
    lua->Run("wall.mesh = mesh");
    EXPECT_EQ(object->GetComponent<MeshFilter>()->GetSharedMesh(), mesh);
}

TEST_F(RendererSurface, RigidBodiesAreRequiredAndThenFallPushedAndFrozen) {
    // The class appears through require, which returns the very table stored in Engine and brings
    // ForceMode with it. An impulse acts at once and is divided by the mass: 4 / 2 = 2. The
    // default force mode acts over time, so without a physics step the velocity along z is still
    // 0. Turning the body kinematic clears the velocity it had.
    ExpectResults({
        {"rawget(Engine, 'RigidBody')", "nil"},
        {"local Body = require('Engine.RigidBody'); return Body == Engine.RigidBody, Engine.ForceMode ~= nil",
         "true, true"},
        {"body = Engine.RigidBody.New(SceneObject.New('ball')); body.mass = 2; body.useGravity = false; "
         "body:AddForce(Vector3.New(4, 0, 0), Engine.ForceMode.Impulse); return body.velocity.x, body.mass",
         "2, 2"},
        {"body:AddForce(Vector3.New(0, 0, 1)); return body.velocity.z", "0"},
        {"body.isKinematic = true; return body.velocity.x, body.isKinematic", "0, true"},
        {"Engine.RigidBody.gravity = Vector3.New(0, -1, 0); return Engine.RigidBody.gravity.y", "-1"},
    });
    ExpectErrors({{"body:AddForce(Vector3.Up, 2)", "ForceMode"}, {"body.mass = 'heavy'", "number"}});
    // Gravity is still the -1 set above, so one second of falling gives a velocity near -1; the
    // bounds leave 0.1 for the step size. The spin of 90 would show in the angles if
    // freezeRotation did not hold them at 0.
    lua->Run(
        "body.isKinematic = false; body.useGravity = true; body.freezeRotation = true; "
        "body.angularVelocity = Vector3.New(0, 90, 0)");
    Frames::RunFor(1);
    ExpectResults(
        {{"body.velocity.y < -0.9 and body.velocity.y > -1.1, body.position.y < 0, "
          "Round(body.transform.angles)",
          "true, true, 0 0 0"}});
}

TEST_F(RendererSurface, CameraAndSoundTweensReachTheirEnds) {
    // All tweens below run on this one object, whose camera is disabled; tweens must advance
    // regardless.
    lua->Run(
        "eye = SceneObject.New('eye'); camera = Camera.New(eye); camera.isEnabled = false; "
        "source = AudioSource.New(eye)");
    // The members are Lua source: tween is an expression that yields the tween, result is what to
    // read once it has ended, and expected is that reading as text.
    struct Case {
        const char* tween;
        const char* result;
        const char* expected;
    };
    // Shakes must return to where they started, so they expect zeros. TweenAspect leaves a fixed
    // aspect of 0.5 behind, which the check after the loop removes again.
    const Case cases[] = {
        {"camera:TweenFieldOfView(30, 1)", "camera.fieldOfView", "30"},
        {"camera:TweenOrthographicSize(2, 1)", "camera.orthographicSize", "2"},
        {"camera:TweenBackgroundColor(Color.New(1, 0, 0, 1), 1)", "camera.backgroundColor.r, camera.backgroundColor.b",
         "1, 0"},
        {"camera:TweenNearClipPlane(1, 1)", "camera.nearClipPlane", "1"},
        {"camera:TweenFarClipPlane(50, 1)", "camera.farClipPlane", "50"},
        {"camera:TweenAspect(0.5, 1)", "camera.aspect", "0.5"},
        {"camera:TweenRect(Rect.New(0.5, 0, 0.5, 1), 1)", "camera.rect.x, camera.rect.width", "0.5, 0.5"},
        {"camera:TweenPixelRect(Rect.New(0, 0, Screen.width / 4, Screen.height), 1)",
         "camera.pixelRect.x, camera.pixelWidth == Screen.width / 4", "0, true"},
        {"camera:TweenShakePosition(1, Vector3.New(2, 2, 0))", "Round(eye.transform.localPosition)", "0 0 0"},
        {"camera:TweenShakeRotation(1, Vector3.New(0, 0, 30), 4, 0)", "Round(eye.transform.localAngles)", "0 0 0"},
        {"source:TweenPitch(2, 1)", "source.pitch", "2"},
        {"source:TweenPan(-1, 1)", "source.pan", "-1"},
    };
    for (const auto& [tween, result, expected] : cases) {
        ExpectResults({{fmt::format("local t = {}; return t ~= nil", tween), "true"}});
        // Every duration is 1 second; the extra 0.1 makes sure that the last update has passed the
        // end.
        Frames::RunFor(1.1);
        ExpectResults({{fmt::format("return {}", result), expected}});
    }
    // With the full rectangle restored and the fixed aspect reset, the camera follows the screen
    // again. The tolerance covers rounding in the division.
    ExpectResults(
        {{"camera.rect = Rect.New(0, 0, 1, 1); camera:ResetAspect(); return math.abs(camera.aspect - Screen.width / "
          "Screen.height) < 1e-5",
          "true"}});
    ExpectErrors({{"camera:Render()", "no display"}, {"camera:TweenShakePosition()", "arguments"}});
}

TEST_F(RendererSurface, ParticleSystemsPauseAndKeepTheirTime) {
    // Simulate moves the system's own clock, so time reads 0.5. Pausing keeps the living particles
    // and is a state of its own, neither playing nor stopped.
    ExpectResults({
        {"fire = ParticleSystem.New(SceneObject.New('fire')); fire.duration = 2; fire:Simulate(0.5); "
         "return fire.time, fire.isStopped",
         "0.5, false"},
        {"fire:Pause(); local count = fire.particleCount; return fire.isPaused, fire.isPlaying, count > 0",
         "true, false, true"},
    });
    // Real frames pass while the system is paused, and its time must not move.
    Frames::RunFor(0.5);
    // Play resumes from the kept time, 0.5 + 0.25 = 0.75, instead of starting over. A time past
    // the duration is held to it, so 9 becomes 2.
    ExpectResults({
        {"return fire.time", "0.5"},
        {"fire:Play(); fire:Simulate(0.25); return fire.time, fire.isPaused", "0.75, false"},
        {"fire.time = 9; return fire.time", "2"},
        {"fire:Stop(); fire:Clear(); return fire.isStopped, fire.isAlive", "true, false"},
    });
    ExpectErrors({{"fire.isStopped = true", ""}, {"fire.time = 'late'", "number"}});
}

TEST_F(RendererSurface, ParticleSystemsOweNoMoreBirthsThanTheyHoldAndHoldNoMoreThanTheirCeiling) {
    // An infinite or enormous step asks for more births than can be counted, yet the system ends
    // with 1000 particles and a usable time. Setting a huge emission rate creates nothing by
    // itself; births need time to pass, which the step below provides.
    ExpectResults({
        {"fire = ParticleSystem.New(SceneObject.New('fire')); fire:Simulate(1 / 0); return fire.particleCount", "1000"},
        {"fire:Simulate(1e30); return fire.particleCount, fire.time", "1000, 0"},
        {"fire:Clear(); fire.emissionRate = 1e30; return fire.particleCount", "0"},
    });
    Frames::Step();
    // Raising maxParticles to the largest 32-bit integer does not lift the limit altogether:
    // MostParticles still caps the hundred million asked for.
    ExpectResults({
        {"fire.particleCount", "1000"},
        {"fire:Stop(); fire:Clear(); fire.maxParticles = 2 ^ 31 - 1; fire:Emit(1e8); return fire.particleCount",
         fmt::format("{}", ParticleSystem::MostParticles)},
    });
}

TEST_F(RendererSurface, ACameraShakesToAnyNumberOfPointsAndComesToRest) {
    // The third argument asks for 2 ^ 31 - 1 points, a count that must neither overflow nor hang
    // the call. Halfway the eye has moved, and completing the tween puts it back at zero.
    ExpectResults({
        {"eye = SceneObject.New('eye'); camera = Camera.New(eye); camera.isEnabled = false; "
         "local t = camera:TweenShakePosition(1, Vector3.New(1, 1, 1), 2 ^ 31 - 1, 1); t:GoTo(0.5); "
         "local moved = eye.transform.localPosition ~= Vector3.Zero; t:Complete(); "
         "return moved, Round(eye.transform.localPosition)",
         "true, 0 0 0"},
    });
}

TEST_F(RendererSurface, RigidBodiesTweenThemselvesAndTakeForcesAtPoints) {
    lua->Run(
        "local Body = require('Engine.RigidBody'); body = Body.New(SceneObject.New('crate')); "
        "body.useGravity = false; body.angularDrag = 0");
    // The push at (2, 0, 0) also spins the body, but the point asked about is the center of mass,
    // where spin adds nothing, so both velocities are 0 1 0. The explosion weakens with distance
    // from that center: it is 2 away in a radius of 4, so 8 * (1 - 2 / 4) = 4. In the default mode
    // the same explosion changes nothing until a physics step. Sleep clears the velocity.
    ExpectResults({
        {"body.centerOfMass = Vector3.New(1, 0, 0); return Round(body.worldCenterOfMass), body.maxAngularVelocity > 0",
         "1 0 0, true"},
        {"body:AddForceAtPosition(Vector3.New(0, 1, 0), Vector3.New(2, 0, 0), Engine.ForceMode.VelocityChange); "
         "return Round(body.velocity), Round(body:GetPointVelocity(Vector3.New(1, 0, 0)))",
         "0 1 0, 0 1 0"},
        {"body:Halt(); body:AddExplosionForce(8, Vector3.New(-1, 0, 0), 4); return body.velocity.x", "0"},
        {"body:AddExplosionForce(8, Vector3.New(-1, 0, 0), 4, 0, Engine.ForceMode.VelocityChange); "
         "return Round(body.velocity)",
         "4 0 0"},
        {"body:Halt(); body:AddRelativeForce(Vector3.New(0, 0, 3), Engine.ForceMode.VelocityChange); "
         "body:AddRelativeTorque(Vector3.Zero); return Round(body.velocity)",
         "0 0 3"},
        {"body:Sleep(); return body:IsSleeping(), Round(body.velocity)", "true, 0 0 0"},
        {"body:WakeUp(); body.maxAngularVelocity = 45; return body:IsSleeping(), body.maxAngularVelocity", "false, 45"},
    });

    // Each tween's defaults; the body is kinematic so that only the tweens move it.
    lua->Run("body.isKinematic = true; body.centerOfMass = Vector3.Zero");
    // Here tween may hold several statements, and expected is the rounded position followed by the
    // rounded angles.
    struct Case {
        const char* tween;
        const char* expected;
    };
    // Each row starts where the one before ended, so the order is part of the expected values.
    // Moving Y to 3 from 2 0 0 gives 2 3 0, and the world-axis turn of -90 is added to the 90
    // already there, giving 0. Looking from (0, 3, 1) at (5, 3, 1) faces +x, a yaw of 90. The
    // Full3D path runs along +z and ends with a yaw of 0, while the local path after it moves
    // along -x and keeps that 0.
    const Case cases[] = {
        {"body:TweenMove(Vector3.New(2, 0, 0), 1)", "2 0 0, 0 0 0"},
        {"body:TweenMoveY(3, 1)", "2 3 0, 0 0 0"},
        {"body:TweenMoveX(0, 1); body:TweenMoveZ(1, 1)", "0 3 1, 0 0 0"},
        {"body:TweenRotate(Vector3.New(0, 90, 0), 1)", "0 3 1, 0 90 0"},
        {"body:TweenRotate(Vector3.New(0, -90, 0), 1, Tweening.Motion.RotateMode.WorldAxisAdd)", "0 3 1, 0 0 0"},
        {"body:TweenLookAt(Vector3.New(5, 3, 1), 1)", "0 3 1, 0 90 0"},
        {"body:TweenJump(Vector3.New(0, 3, 4), 2, 2, 1)", "0 3 4, 0 90 0"},
        {"body:TweenPath({Vector3.New(0, 3, 6), Vector3.New(2, 3, 6)}, 1)", "2 3 6, 0 90 0"},
        {"body:TweenPath({Vector3.New(2, 3, 8)}, 1, Tweening.Motion.PathType.CatmullRom, "
         "Tweening.Motion.PathMode.Full3D)",
         "2 3 8, 0 0 0"},
        {"body:TweenPathLocal({Vector3.New(0, 3, 8)}, 1)", "0 3 8, 0 0 0"},
    };
    for (const auto& [tween, expected] : cases) {
        // IsTweening is asked with the body itself, so the tweens must be registered under it as
        // their target.
        ExpectResults({{fmt::format("{}; return Tweening.Motion.Tweens.IsTweening(body)", tween), "true"}});
        Frames::RunFor(1.1);
        ExpectResults({{"return Round(body.position), Round(body.transform.angles)", expected}});
    }
    ExpectErrors({{"body:TweenMove(1, 1)", "Vector3 expected"}, {"body:TweenPath(Vector3.Zero, 1)", ""}});
}

}  // namespace
}  // namespace Bindings
