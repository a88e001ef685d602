/*
 * Checks how a progress bar merges the progress of its sources into a slider and two labels, and
 * when it reports completion. The fixture builds the slider and labels first and the bar last,
 * then counts the bar's events by type. Tests hand sources to the bar, change their numbers in
 * place and step frames, since the bar picks up new values over time and not at the moment of the
 * change. The same fixture serves a second kind of bar, which puts a title in the lower label.
 */
#include <gmock/gmock.h>

#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/UiText.h"
#include "support/Frames.h"
#include "support/UiStage.h"
#include "widgets/progress/LoadingProgressBar.h"

namespace Halvane {
namespace {

using Testing::Frames;

/// A bar on a slider with both labels, and counts of its events.
template <class Bar>
struct Bars : testing::Test, Testing::UiStage {
    Bars() {
        // The type is captured by value because the listener outlives the loop variable, and it
        // serves as the key of the counter.
        for (const char* type : {ProgressEvent::OnAddProgressUnit, ProgressEvent::OnComplete})
            bar->AddListener(type, [this, type](const Ref<IEvent>&) { ++heard[type]; });
        Frames::Step();
    }

    /// A source of that value and maximum.
    static Ref<ProgressUnit> Source(std::int64_t value, std::int64_t maxValue, bool smooth = false) {
        auto unit = Make<ProgressUnit>();
        const Ref<ProgressInfo> info = unit->GetProgressInfo();
        info->value = value;
        info->maxValue = maxValue;
        // A maximum of 0 gives a progress of 0 rather than a division by zero.
        info->progress = maxValue > 0 ? static_cast<float>(value) / static_cast<float>(maxValue) : 0;
        info->smoothEnabled = smooth;
        return unit;
    }

    /// Enough frames for the labels to be refreshed once.
    static void Refresh() { Frames::Step(5); }

    const Ref<Engine::Slider> slider = Add<Engine::Slider>({0, 0, 200, 20});
    const Ref<Engine::UiText> label = Add<Engine::UiText>({0, 0, 100, 20}, slider);
    const Ref<Engine::UiText> subLabel = Add<Engine::UiText>({100, 0, 100, 20}, slider);
    // This member must stay below the slider and labels, which its initialiser uses. The labels
    // get their names and template texts before the bar is added, as nothing else here connects
    // them with it.
    const Ref<Bar> bar = [this] {
        label->GetSceneObject().SetName("Label");
        label->SetText("template");
        subLabel->GetSceneObject().SetName("SubLabel");
        subLabel->SetText("template");
        return slider->GetSceneObject().template AddComponent<Bar>();
    }();
    std::map<std::string, int> heard;
};

using ProgressBars = Bars<ProgressBar>;
using LoadingProgressBars = Bars<Tovarin::Qor::LoadingProgressBar>;

TEST_F(ProgressBars, CutThePercentageToOneDecimalAndShowOnlyStepsToCome) {
    struct Case {
        std::int64_t value, maxValue;
        const char* expected;
    };
    // Digits past the first decimal are dropped, not rounded: 2/3 gives 66.6% and not 66.7%, so a
    // bar short of its end cannot read 100%. Whole percentages have no decimal, and a maximum of 0
    // gives no text.
    for (const auto [value, maxValue, expected] :
         {Case{999, 1000, "99.9%"}, {1, 3, "33.3%"}, {2, 3, "66.6%"}, {1000, 1000, "100%"}, {0, 7, "0%"}, {0, 0, ""}}) {
        const Ref<ProgressInfo> info = Source(value, maxValue)->GetProgressInfo();
        EXPECT_EQ(bar->funcCreateLabel(info), expected) << value << "/" << maxValue;
    }

    const Ref<ProgressInfo> info = Make<ProgressInfo>();
    EXPECT_EQ(bar->funcCreateSubLabel(info), "");
    info->maxStep = 5;
    info->step = 2;
    info->stepName = "Scenes";
    EXPECT_EQ(bar->funcCreateSubLabel(info), "[2/5] Scenes");
    // The last of the five steps has none after it, so the text is empty again.
    info->step = 5;
    EXPECT_EQ(bar->funcCreateSubLabel(info), "");
}

TEST_F(ProgressBars, KeepTheirTemplateTextsUntilProgressIsKnownAndCompleteOnce) {
    EXPECT_EQ(label->GetText(), "template");
    const Ref<ProgressUnit> source = Source(999, 1000);
    bar->AddProgressUnit(source);
    EXPECT_FALSE(bar->IsDone());
    Refresh();
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.999f);
    EXPECT_EQ(label->GetText(), "99.9%");
    // The source has no steps, so the lower label keeps its template while the upper one changes.
    EXPECT_EQ(subLabel->GetText(), "template");
    EXPECT_EQ(heard[ProgressEvent::OnComplete], 0);

    // Just the value changes here; progress was worked out once in Source, and the slider must
    // still reach exactly 1.
    source->GetProgressInfo()->value = 1000;
    Refresh();
    // The second refresh would raise the count to 2 if a finished bar reported completion again.
    Refresh();
    EXPECT_EQ(label->GetText(), "100%");
    EXPECT_EQ(slider->GetValue(), 1);
    EXPECT_TRUE(bar->IsDone());
    EXPECT_EQ(heard[ProgressEvent::OnComplete], 1);
}

TEST_F(ProgressBars, MergeTheirSourcesAndEaseOnlyWhereEverySourceMaySmooth) {
    bar->AddProgressUnit(Source(100, 100));
    bar->AddProgressUnit(Source(0, 300));
    Frames::Step();
    // The sources are weighed by their maximum: 100 + 0 of 100 + 300 is 0.25, where a plain
    // average would give 0.5. Without smoothing the slider is there after one frame.
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.25f);

    // Two smooth sources at 1 and 0 average 0.5, which the bar eases towards at 5 a second.
    const Ref<Engine::Slider> other = Add<Engine::Slider>({0, 40, 200, 20});
    const Ref<ProgressBar> eased = other->GetSceneObject().AddComponent<ProgressBar>();
    Frames::Step();
    eased->AddProgressUnit(Source(100, 100, true));
    eased->AddProgressUnit(Source(0, 300, true));
    // A step of 0.04 seconds at 5 a second moves the slider by 0.2, so it reads 0.2 and 0.4, and
    // the third step stops at 0.5 instead of passing on to 0.6.
    Frames::Step(1, 0.04);
    EXPECT_NEAR(other->GetValue(), 0.2f, 1e-5);
    Frames::Step(1, 0.04);
    EXPECT_NEAR(other->GetValue(), 0.4f, 1e-5);
    Frames::Step(1, 0.04);
    EXPECT_NEAR(other->GetValue(), 0.5f, 1e-5);
    // Once the eased value has caught up with the average, the slider takes the weighed value, 100
    // of 400.
    Frames::Step();
    EXPECT_NEAR(other->GetValue(), 0.25f, 1e-5);
}

TEST_F(ProgressBars, AnnounceASourceOnceButWakeForEachAddition) {
    const Ref<ProgressUnit> source = Source(1, 1);
    bar->AddProgressUnit(source);
    Refresh();
    ASSERT_TRUE(bar->IsDone());
    bar->AddProgressUnit(source);
    bar->AddProgressUnit(source);
    EXPECT_FALSE(bar->IsDone());
    // Three additions make two events: the first one and the one after completion, while the
    // immediate repeat stays silent.
    EXPECT_EQ(heard[ProgressEvent::OnAddProgressUnit], 2);
}

TEST_F(ProgressBars, NameTheSourceOfEachChangeAndTheBarOnlyForAnAddition) {
    std::vector<std::string> seen;
    for (const char* type : {ProgressEvent::OnAddProgressUnit, ProgressEvent::OnRemoveProgressUnit})
        bar->AddListener(type, [&seen, type](const Ref<IEvent>& evt) {
            const Ref<IProgressUnit> unit = evt->GetParams().As<IProgressUnit>();
            const Ref<Object> target = evt->GetTarget().As<Object>();
            seen.push_back(fmt::format("{} {} {}", type, unit ? "source" : "none", target ? "bar" : "none"));
        });
    const Ref<ProgressUnit> source = Source(1, 2);
    bar->AddProgressUnit(source);
    bar->RemoveProgressUnit(source);
    // Removing a source that has already gone adds no third entry to the list.
    bar->RemoveProgressUnit(source);
    EXPECT_THAT(seen, testing::ElementsAre("OnAddProgressUnit source bar", "OnRemoveProgressUnit source none"));
    EXPECT_FALSE(bar->IsDone());
}

TEST_F(ProgressBars, LeaveARemovedSourceOutAndStandStillWithoutOne) {
    const Ref<ProgressUnit> done = Source(100, 100), waiting = Source(0, 300);
    bar->AddProgressUnit(done);
    bar->AddProgressUnit(waiting);
    Refresh();
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.25f);
    EXPECT_EQ(label->GetText(), "25%");

    bar->RemoveProgressUnit(waiting);
    Refresh();
    EXPECT_FLOAT_EQ(slider->GetValue(), 1);
    // With the waiting source gone, 100 of 100 is left, which completes the bar.
    EXPECT_EQ(heard[ProgressEvent::OnComplete], 1);

    // A bar whose last source goes before the end keeps its fraction and waits for another.
    waiting->GetProgressInfo()->value = 100;
    bar->AddProgressUnit(waiting);
    Refresh();
    bar->RemoveProgressUnit(waiting);
    // The source reaches its maximum while it is not on the bar, so this must neither move the
    // slider nor complete the bar. Adding it again below does.
    waiting->GetProgressInfo()->value = 300;
    Refresh();
    Refresh();
    EXPECT_FLOAT_EQ(slider->GetValue(), 1.0f / 3);
    EXPECT_EQ(label->GetText(), "33.3%");
    EXPECT_FALSE(bar->IsDone());
    EXPECT_EQ(heard[ProgressEvent::OnComplete], 1);
    bar->AddProgressUnit(waiting);
    Refresh();
    EXPECT_EQ(heard[ProgressEvent::OnComplete], 2);
}

TEST_F(ProgressBars, NeverMoveNorCompleteWhileEverySourceHasNoMaximum) {
    // A value that the bar would not produce by itself shows that the slider is left untouched,
    // not reset to 0.
    slider->SetValue(0.3f);
    bar->AddProgressUnit(Source(5, 0));
    bar->AddProgressUnit(Source(0, 0, true));
    for (int i = 0; i < 4; ++i) Refresh();
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.3f);
    EXPECT_EQ(label->GetText(), "template");
    EXPECT_FALSE(bar->IsDone());
    EXPECT_EQ(heard[ProgressEvent::OnComplete], 0);
}

TEST_F(LoadingProgressBars, ShowTheirTitleInPlaceOfTheStepAndKeepItWhileNoStepIsToCome) {
    bar->AddProgressUnit(Source(1, 4));
    bar->SetProgressTitle("Loading");
    // The title shows at once, without a refresh.
    EXPECT_EQ(subLabel->GetText(), "Loading");
    bar->SetProgressTitle("");
    Refresh();
    // The new percentage proves that a refresh took place, so the title below survived it and was
    // not merely waiting for one.
    EXPECT_EQ(label->GetText(), "25%");
    EXPECT_EQ(subLabel->GetText(), "Loading");
}

}  // namespace
}  // namespace Halvane
