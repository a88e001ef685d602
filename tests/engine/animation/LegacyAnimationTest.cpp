/*
 * Checks the older animation component, which keeps a named state for each clip and mixes the
 * states by weight and layer. The tests mostly call Advance with chosen steps, so no frames run
 * and the times are exact; the last one uses game time. The two clips of the fixture move the root
 * along x in opposite directions, so a single number shows which states played, how far and with
 * what share.
 */
#include "engine/animation/legacy/LegacyAnimation.h"

#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/scene/MethodList.h"
#include "engine/scene/Transform.h"
#include "support/Frames.h"

namespace Engine {
namespace {

using Testing::Frames;

// Writes down the text of the events that call it, so a test sees which came and in what order.
struct Diary : Component {
    void ListMethods(MethodList& methods) override { methods.Add("Note", this, &Diary::Note); }
    void Note(const std::string& text) { notes += text; }
    std::string notes;
};

const Registration<Diary> DiaryRegistration;

Ref<AnimationClip> Clip(std::string name, std::vector<AnimationCurve> curves, bool loops = false) {
    auto clip = Make<AnimationClip>();
    // The component finds its states by the name of the clip, so a clip needs one before it is
    // added.
    clip->SetName(std::move(name));
    clip->curves = std::move(curves);
    clip->loops = loops;
    clip->OnFieldsChanged();
    return clip;
}

/// Moves an object along x for a second.
Ref<AnimationClip> Slide(std::string name, float from, float to, std::string path = "") {
    // An empty path means the object that carries the animation; any other names a child below it.
    return Clip(std::move(name), {{std::move(path), "Transform", "position.x", {0, 1}, {from, to}}});
}

class LegacyAnimating : public testing::Test {
protected:
    LegacyAnimating() {
        // Switched off so that each test decides what plays, and when.
        animation->playAutomatically = false;
        animation->AddClip(Slide("right", 0, 10));
        animation->AddClip(Slide("left", 0, -10));
    }

    float X(const SceneObject& object) const {
        return std::round(object.GetTransform().GetLocalPosition().x * 1000) / 1000;
    }

    float XAfter(float seconds) {
        // Advancing by 0 applies the weights and layers again without moving the time on.
        animation->Advance(seconds);
        return X(*root);
    }

    Ref<SceneObject> root = SceneObject::Create("root"), arm = SceneObject::Create("arm", root.get());
    Ref<LegacyAnimation> animation = root->AddComponent<LegacyAnimation>();
};

TEST_F(LegacyAnimating, WrapModesDecideWhatTheEndOfAClipDoes) {
    struct Case {
        AnimationWrapMode mode;
        float x;
        bool isPlaying;
    };
    // 1.25 seconds into a clip of one second from 0 to 10. What stops leaves the pose it last showed.
    const Case cases[] = {
        {AnimationWrapMode::Default, 5, false}, {AnimationWrapMode::Once, 5, false},
        {AnimationWrapMode::Loop, 2.5F, true},  {AnimationWrapMode::PingPong, 7.5F, true},
        {AnimationWrapMode::Clamp, 10, false},  {AnimationWrapMode::ClampForever, 10, true},
    };
    // What stops leaves its last pose, so both the states and the position are reset, or one case
    // would show through in the next.
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.mode));
        animation->Stop();
        root->GetTransform().SetLocalPosition({});
        animation->GetState("right")->wrapMode = each.mode;
        ASSERT_TRUE(animation->Play("right"));
        EXPECT_EQ(XAfter(0.5F), 5);
        animation->Advance(0.75F);
        EXPECT_EQ(animation->IsPlaying("right"), each.isPlaying);
        // At 1.25 seconds Loop is 0.25 into its second round, at 2.5, and PingPong is on its way
        // back at 7.5. Once stops in the step that passes the end without writing again, so the 5
        // from half a second stays; Clamp writes the end first.
        EXPECT_EQ(X(*root), each.x);
    }
}

TEST_F(LegacyAnimating, PlaysTheDefaultClipByItselfAndFindsStatesByName) {
    // No clip has been set as the default yet, so there is nothing to play. An unknown name makes
    // Play return false but CrossFade throw.
    EXPECT_FALSE(animation->Play());
    EXPECT_FALSE(animation->Play("missing"));
    EXPECT_THROW(animation->CrossFade("missing"), Error);

    animation->playAutomatically = true;
    animation->SetClip(Slide("up", 0, 4));
    // The default clip is added to the list as well, beside the two from the fixture.
    EXPECT_EQ(animation->GetClipCount(), 3);
    animation->SetEnabled(false);
    // Automatic play begins when the component is enabled, so it is switched off and on again.
    animation->SetEnabled(true);
    EXPECT_TRUE(animation->IsPlaying("up"));
    EXPECT_EQ(XAfter(0.5F), 2);
    EXPECT_TRUE(animation->Play("right"));
    EXPECT_FALSE(animation->IsPlaying("up"));

    animation->RemoveClip("right");
    EXPECT_EQ(animation->GetState("right"), nullptr);
    // Removing the clip of the playing state ends that state too, and it was the only one left.
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(LegacyAnimating, CrossFadesMoveWeightFromTheOldStateToTheNew) {
    animation->Play("right");
    animation->CrossFade("left", 1);
    AnimationState& right = *animation->GetState("right");
    AnimationState& left = *animation->GetState("left");
    // Half a second in, each at half weight: 5 and -5 cancel out.
    EXPECT_EQ(XAfter(0.5F), 0);
    EXPECT_FLOAT_EQ(right.GetWeight(), 0.5F);
    EXPECT_FLOAT_EQ(left.GetWeight(), 0.5F);
    animation->Advance(0.4F);
    // After 0.9 of the fade's one second the old state still has some weight. At 1.1 the fade is
    // over, and the state is switched off as well as being at weight 0.
    EXPECT_TRUE(right.IsEnabled());
    animation->Advance(0.2F);
    EXPECT_FALSE(right.IsEnabled());
    EXPECT_FLOAT_EQ(left.GetWeight(), 1);
}

TEST_F(LegacyAnimating, BlendsByWeightAndLayerAndAddsAdditiveStates) {
    // A fade of length 0 gives the weight at once, and Blend, unlike Play, leaves the other states
    // running.
    animation->Blend("right", 1, 0);
    animation->Blend("left", 0.5F, 0);
    // Both in one layer: weights summing over 1 are scaled down, 2:1.
    EXPECT_NEAR(XAfter(0.6F), (6 * 1 - 6 * 0.5F) / 1.5F, 1e-3);

    // A higher layer takes its weight first; the rest goes to those below.
    animation->GetState("left")->SetLayer(1);
    // Left takes its half first and right gets the other half, so -3 and 3 cancel out.
    EXPECT_NEAR(XAfter(0), 0.5F * -6 + 0.5F * 6, 1e-3);
    animation->GetState("left")->SetWeight(1);
    // At full weight the higher layer leaves nothing for the one below.
    EXPECT_NEAR(XAfter(0), -6, 1e-3);

    // Ends both states, so that left no longer takes the weight from its higher layer and right
    // plays from its start again.
    animation->Stop();
    animation->AddClip(Slide("nudge", 1, 2));
    animation->Play("right");
    AnimationState& nudge = *animation->GetState("nudge");
    nudge.blendMode = AnimationBlendMode::Additive;
    animation->Blend("nudge", 0.5F, 0);
    // The nudge adds half of its change since its start on top.
    EXPECT_NEAR(XAfter(0.5F), 5 + 0.5F * 0.5F, 1e-3);
}

TEST_F(LegacyAnimating, QueuedStatesWaitForTheOthersUnlessToldNotTo) {
    animation->Play("right");
    // The queued state is the clip's own and not a copy, so settings made on it hold for both.
    EXPECT_EQ(animation->PlayQueued("left"), animation->GetState("left"));
    EXPECT_EQ(animation->PlayQueued("missing"), nullptr);
    animation->Advance(0.5F);
    EXPECT_FALSE(animation->IsPlaying("left"));
    // At 1.1 seconds right has come to its end, and left starts in the same step.
    animation->Advance(0.6F);
    EXPECT_TRUE(animation->IsPlaying("left"));
    EXPECT_FALSE(animation->IsPlaying("right"));
    // Left begins at its own start: the 0.1 seconds by which the step overshot are not passed on,
    // or x would be -6.
    EXPECT_EQ(XAfter(0.5F), -5);

    // On another layer, StopSameLayer has nothing to wait for.
    animation->AddClip(Slide("wave", 0, 1, "arm"));
    animation->GetState("wave")->SetLayer(2);
    animation->PlayQueued("wave");
    EXPECT_TRUE(animation->IsPlaying("wave"));
    // PlayNow doesn't wait, and StopAll reaches over the layers, so wave ends although it is on
    // layer 2.
    animation->PlayQueued("right", AnimationQueueMode::PlayNow, AnimationPlayMode::StopAll);
    EXPECT_FALSE(animation->IsPlaying("wave"));
    EXPECT_TRUE(animation->IsPlaying("right"));
}

TEST_F(LegacyAnimating, MixingTransformsKeepAStateToPartOfTheTree) {
    animation->AddClip(Clip("both", {{"", "Transform", "position.x", {0, 1}, {0, 10}},
                                     {"arm", "Transform", "position.x", {0, 1}, {0, 10}}}));
    AnimationState& both = *animation->GetState("both");
    // With a mixing transform the state writes to that object and leaves the root alone, though
    // its clip has a curve for both.
    both.AddMixingTransform(arm->GetTransform());
    animation->Play("both");
    animation->Advance(0.5F);
    EXPECT_EQ(X(*root), 0);
    EXPECT_EQ(X(*arm), 5);

    both.RemoveMixingTransform(arm->GetTransform());
    animation->Advance(0.1F);
    // With the last mixing transform gone the state moves the whole tree again, and at 0.6 seconds
    // the root jumps to 6.
    EXPECT_EQ(X(*root), 6);

    const Ref<SceneObject> stranger = SceneObject::Create("stranger");
    // An object outside the animated tree can't limit a state.
    EXPECT_THROW(both.AddMixingTransform(stranger->GetTransform()), Error);
}

TEST_F(LegacyAnimating, EventsCallTheirMethodsAsPlaybackPassesThem) {
    const Ref<Diary> diary = root->AddComponent<Diary>();
    AnimationClip& clip = *animation->GetState("right")->GetClip();
    clip.events = {{0, "Note", "a"}, {0.5F, "Note", "b"}, {0.9F, "Note", "c"}};
    // The events were changed in the clip that the state already uses, so it has to be told of
    // them.
    clip.OnFieldsChanged();
    animation->Play("right");
    animation->Advance(0.5F);
    // A step covers its start but not its end: the event at 0 comes, and the one at 0.5 waits for
    // the next step.
    EXPECT_EQ(diary->notes, "a");
    animation->Advance(0.6F);
    EXPECT_EQ(diary->notes, "abc");

    // Looping, the events come round again, once a step at most.
    diary->notes.clear();
    animation->GetState("right")->wrapMode = AnimationWrapMode::Loop;
    animation->Play("right");
    animation->Advance(0.7F);
    animation->Advance(0.7F);
    // The first step brings a and b. The second runs from 0.7 to 1.4, past c at 0.9 and a at the
    // turn, and ends before b comes round at 1.5.
    EXPECT_EQ(diary->notes, "abca");
}

TEST_F(LegacyAnimating, PlaysOnGameTimeWhileEnabled) {
    animation->Play("right");
    Frames::RunFor(0.5);
    // Whole frames make up the time here, so the position is only roughly known, unlike in the
    // tests that call Advance.
    EXPECT_NEAR(X(*root), 5, 0.5);
    animation->SetEnabled(false);
    const float stopped = X(*root);
    Frames::RunFor(0.3);
    EXPECT_EQ(X(*root), stopped);
}

}  // namespace
}  // namespace Engine
