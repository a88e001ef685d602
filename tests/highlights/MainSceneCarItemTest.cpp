/*
 * Tests a component that waits for a delay and then fires one of five numbered animation triggers
 * on its own object. The fixture builds a state machine in which each trigger starts a clip, and
 * an event in that clip calls a small receiver, which notes the number and the time. What a test
 * sees has therefore passed from Play through the delay, the trigger and the clip to the
 * receiver's list. The random generator is seeded, so the chosen delays and triggers repeat from
 * run to run.
 */
#include "highlights/MainSceneCarItem.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "engine/animation/controllers/AnimationController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/MethodList.h"
#include "support/Frames.h"

namespace Tovarin::Qor {
namespace {

using Testing::Frames;

/// Notes each drive that the car's animation starts, and when.
struct Driver : Engine::Component {
    struct Drive {
        std::string way;
        double time;
    };

    // The clip's event names its method by the string "Drove", so the method has to be listed
    // under exactly that name.
    void ListMethods(MethodList& methods) override { methods.Add("Drove", this, &Driver::Drove); }
    // The event sits 0.1 seconds into the clip. Taking that off gives the time the clip began, so
    // an event heard at 2.1 is noted as 2.0.
    void Drove(const std::string& way) { drives.push_back({way, Engine::Time::GetTime() - EventTime}); }

    static constexpr double EventTime = 0.1;
    std::vector<Drive> drives;
};

const Registration<Driver> DriverRegistration;

struct Car : testing::Test {
    Car() {
        Engine::Random::Seed(7);
        using Engine::StateMachine;
        const auto machine = Make<StateMachine>();
        machine->states = {{"Parked"}};
        for (int way = 1; way <= 5; ++way) {
            const auto clip = Make<Engine::AnimationClip>();
            clip->curves = {{"", "Transform", "position.x", {0, 1}, {0, 0}}};
            clip->events = {{static_cast<float>(Driver::EventTime), "Drove", std::to_string(way)}};
            clip->OnFieldsChanged();
            // The number ties everything together: trigger CarWay3 leads to state Way3, whose
            // event passes "3".
            const std::string name = fmt::format("Way{}", way), trigger = fmt::format("CarWay{}", way);
            machine->parameters.push_back({trigger});
            machine->states.push_back({name, clip});
            machine->transitions.push_back({.from = "Parked", .to = name, .conditions = {{trigger}}});
            // Returns to Parked once the clip has played through. The triggers lead out of Parked
            // only, so without this no second Play could start a drive.
            machine->transitions.push_back({.from = name, .to = "Parked", .exitTime = 1});
        }
        machine->OnFieldsChanged();
        object->AddComponent<Engine::AnimationController>()->SetStateMachine(machine);
        car = object->AddComponent<MainSceneCarItem>();
        Frames::Step();
    }

    std::vector<std::string> Ways() const {
        std::vector<std::string> ways;
        for (const auto& drive : driver->drives) ways.push_back(drive.way);
        return ways;
    }

    // Declared before the driver, whose initializer adds a component to it.
    const Ref<SceneObject> object = SceneObject::Create("Car");
    const Ref<Driver> driver = object->AddComponent<Driver>();
    Ref<MainSceneCarItem> car;
};

TEST_F(Car, FiresOneDriveAfterTheDelayItIsGiven) {
    const double start = Engine::Time::GetTime();
    car->Play(2);
    Frames::RunFor(1.9);
    EXPECT_THAT(driver->drives, testing::IsEmpty());
    Frames::RunFor(10);
    ASSERT_EQ(driver->drives.size(), 1u) << "one trigger for one Play";
    // The end of the delay and the start of the clip both fall on whole frames, hence two frames
    // of tolerance.
    EXPECT_NEAR(driver->drives[0].time - start, 2, 2 * Frames::Length);
    EXPECT_THAT(driver->drives[0].way, testing::AnyOf("1", "2", "3", "4", "5"));
}

TEST_F(Car, WithoutADelayWaitsARandomTimeWithinItsLimits) {
    std::set<long> delays;
    for (int i = 0; i < 6; ++i) {
        const double start = Engine::Time::GetTime();
        car->Play();
        // Covers the longest delay of 10 seconds and the clip after it, so that each drive is over
        // before the next Play.
        Frames::RunFor(11.5);
        ASSERT_EQ(driver->drives.size(), static_cast<std::size_t>(i + 1));
        const double delay = driver->drives.back().time - start;
        EXPECT_GE(delay, 0);
        EXPECT_LE(delay, 10 + 2 * Frames::Length);
        delays.insert(std::lround(delay * 10));
    }
    EXPECT_GT(delays.size(), 1u);
}

TEST_F(Car, EqualLimitsAlwaysFireThatTrigger) {
    car->triggerSuffixMin = car->triggerSuffixMax = 2;
    for (int i = 0; i < 4; ++i) {
        car->Play(0.5f);
        Frames::RunFor(2);
    }
    EXPECT_THAT(Ways(), testing::ElementsAre("2", "2", "2", "2"));
}

TEST_F(Car, DisablingBeforeTheDelayEndsFiresNothing) {
    car->Play(2);
    Frames::RunFor(1);
    car->SetEnabled(false);
    Frames::RunFor(2);
    // Enabling again must not take up the old wait. The three seconds after it would be enough for
    // the whole delay of two.
    car->SetEnabled(true);
    Frames::RunFor(3);
    EXPECT_THAT(driver->drives, testing::IsEmpty());
}

TEST_F(Car, StopEndsThePlaybackOfARecordingAndKeepsAWaitingDrive) {
    const auto animator = object->GetComponent<Engine::AnimationController>();
    animator->StartRecording(3);
    // Records a few frames first, so that there is something to play back.
    Frames::Step(3);
    animator->StartPlayback();
    car->Play(1);
    car->Stop();
    EXPECT_FALSE(animator->IsPlayingBack());
    Frames::RunFor(1.5);
    EXPECT_THAT(driver->drives, testing::SizeIs(1));
}

}  // namespace
}  // namespace Tovarin::Qor
