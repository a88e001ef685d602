#include <gmock/gmock.h>

#include "engine/scene/FrameLoop.h"
#include "framework/notifications/SimpleCommand.h"
#include "game/GameStarter.h"
#include "services/App.h"
#include "support/Frames.h"

namespace Tovarin::Qor {
namespace {

using Testing::Frames;

struct CountedStartUp : SimpleCommand {
    void Execute(const Ref<INotification>&) override { ++count; }

    static inline int count = 0;
};

const Registration<CountedStartUp> CountedStartUpRegistration;

/// The start-up command that a starter that has just been added would run.
void AddStarter() {
    SceneObject::Create("Starter")->AddComponent<GameStarter>();
    App::SetStartUpCommand(TypeOf<CountedStartUp>());
}

TEST(GameStarter, StartsTheGameOnlyWhileTheEngineIsPlaying) {
    AddStarter();
    Engine::FrameLoop::SetPlaying(false);
    Frames::Step(2);
    EXPECT_EQ(CountedStartUp::count, 0);

    Engine::FrameLoop::SetPlaying(true);
    AddStarter();
    Frames::Step(2);
    EXPECT_EQ(CountedStartUp::count, 1);
}

}  // namespace
}  // namespace Tovarin::Qor
