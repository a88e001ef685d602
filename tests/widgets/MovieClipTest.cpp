/*
 * Steps a clip through a sheet of four sprites and checks which pictures its image goes through.
 * Shown turns the current sprite into a number, Watch steps time and logs the changes, and the
 * completion listener writes into the same log, so pictures and events keep their order. The last
 * picture is remembered between calls of Watch, so what a call reports depends on the calls before
 * it.
 */
#include <gmock/gmock.h>

#include "engine/ui/graphics/UiImage.h"
#include "support/Frames.h"
#include "support/UiStage.h"
#include "widgets/SpriteSheets.h"
#include "widgets/sprites/MovieClip.h"

namespace Tovarin::Qor::UI {
namespace {

using testing::ElementsAre;
using Testing::Frames;

struct MovieClips : testing::Test, Testing::UiStage {
    MovieClips() {
        clip->spriteAsset = sheet;
        clip->AddListener(MovieClip::OnComplete, [this](const Ref<IEvent>&) { shown.push_back(0); });
        Frames::Step();
    }

    /// The frame that the image shows, counted from 1; 0 for none.
    int Shown() const {
        for (int frame = 1; frame <= sheet->GetCount(); ++frame)
            if (image->GetSprite() == sheet->GetSprite(frame - 1)) return frame;
        // A sprite that is not from the sheet gives -1, so it cannot pass for an empty image.
        return image->GetSprite() ? -1 : 0;
    }

    /// What the image shows in each frame of that many seconds where it changes, with a 0 for each "OnComplete".
    std::vector<int> Watch(double seconds, double frameLength = Frames::Length) {
        // The small tolerance keeps rounding in the sum from adding a step: 0.35 seconds in steps
        // of 0.05 are 7 steps, not 8.
        for (double passed = 0; passed < seconds - 1e-9; passed += frameLength) {
            Frames::Step(1, frameLength);
            if (const int frame = Shown(); frame != last) shown.push_back(last = frame);
        }
        return std::exchange(shown, {});
    }

    const Ref<Engine::UiImage> image = Add<Engine::UiImage>({0, 0, 32, 32});
    const Ref<MovieClip> clip = image->GetSceneObject().AddComponent<MovieClip>();
    const Ref<SpriteAsset> sheet = Testing::MakeRow({"a", "b", "c", "d"});
    std::vector<int> shown;
    int last = 0;
};

TEST_F(MovieClips, LoopTheWholeSheetAtThirtyFramesASecond) {
    clip->Play();
    // At 30 a second a picture lasts two of these steps, so the 11 steps change it at steps 1, 3,
    // 5, 7, 9 and 11.
    EXPECT_THAT(Watch(0.18, 1.0 / 60), ElementsAre(1, 2, 3, 4, 1, 2));
    EXPECT_TRUE(clip->IsPlaying());

    int ticks = 0;
    for (int i = 0; i < 60; ++i) {
        const int before = clip->GetCurrentFrame();
        Frames::Step(1, 1.0 / 60);
        ticks += clip->GetCurrentFrame() != before;
    }
    EXPECT_EQ(ticks, 30);
}

TEST_F(MovieClips, PlayARangeOnceAndCompleteOnTheTickAfterItsEnd) {
    clip->loop = false;
    clip->Play(2, 3);
    EXPECT_THAT(Watch(0.5), ElementsAre(2, 3, 0));
    EXPECT_EQ(Shown(), 3);
    EXPECT_FALSE(clip->IsPlaying());
    // The clip is back at the start of its range while the image still shows 3.
    EXPECT_EQ(clip->GetCurrentFrame(), 2);

    // Bounds outside the sheet are drawn in to 1 and 4.
    clip->Play(0, 99);
    EXPECT_EQ(clip->startFrame, 1);
    EXPECT_EQ(clip->endFrame, 4);
    EXPECT_THAT(Watch(0.5), ElementsAre(1, 2, 3, 4, 0));
}

TEST_F(MovieClips, JumpToAFrameAndHoldItOrPlayOnFromIt) {
    clip->GotoAndStop(3);
    EXPECT_EQ(Shown(), 3);
    EXPECT_FALSE(clip->IsPlaying());
    EXPECT_THAT(Watch(0.5), ElementsAre(3));
    clip->GotoAndStop(0);
    EXPECT_EQ(Shown(), 0);
    clip->GotoAndStop(5);
    EXPECT_EQ(Shown(), 0);

    // With 3 as the last picture, the one that GotoAndPlay shows at once is not logged, and the
    // list begins with 4.
    last = 3;
    clip->GotoAndPlay(3);
    EXPECT_EQ(Shown(), 3);
    EXPECT_THAT(Watch(0.2, 1.0 / 60), ElementsAre(4, 1, 2, 3, 4, 1));
}

TEST_F(MovieClips, RestartTheRangeWhenTheFrameRateChanges) {
    clip->Play(2, 4);
    EXPECT_THAT(Watch(0.08, 1.0 / 60), ElementsAre(2, 3, 4));
    clip->SetFrameRate(10);
    EXPECT_EQ(clip->GetCurrentFrame(), 2);
    // Seven steps at two a picture start again from 2, although 4 was showing.
    EXPECT_THAT(Watch(0.35, 0.05), ElementsAre(2, 3, 4, 2));
    EXPECT_THROW(clip->SetFrameRate(0), Error);
    EXPECT_EQ(clip->GetFrameRate(), 10);
}

TEST_F(MovieClips, PlayOnTheirOwnOnlyWhenAskedTo) {
    const auto still = Add<Engine::UiImage>({0, 0, 32, 32});
    const auto idle = still->GetSceneObject().AddComponent<MovieClip>();
    idle->spriteAsset = sheet;

    auto& object = Engine::UiRect::Create("auto", root.get()).GetSceneObject();
    // The object stays inactive until the sheet and autoPlay are set, so that the clip finds both
    // when it wakes.
    object.SetActive(false);
    const auto playing = object.AddComponent<Engine::UiImage>();
    const auto automatic = object.AddComponent<MovieClip>();
    automatic->spriteAsset = sheet;
    automatic->autoPlay = true;
    object.SetActive(true);
    Frames::Step(3);
    EXPECT_TRUE(automatic->IsPlaying());
    EXPECT_EQ(automatic->graphic, playing);
    EXPECT_NE(playing->GetSprite(), nullptr);
    EXPECT_FALSE(idle->IsPlaying());
    EXPECT_EQ(still->GetSprite(), nullptr);
}

}  // namespace
}  // namespace Tovarin::Qor::UI
