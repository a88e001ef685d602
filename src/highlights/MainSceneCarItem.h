#pragma once

#include <string>

#include "framework/events/BaseMono.h"

namespace Engine {
class AnimationController;
}

namespace Tovarin::Qor {

/// An ambient car of the main scene: on request it waits, then fires one drive trigger of its controller, named by
/// `triggerPrefix` and a random number from `triggerSuffixMin` to `triggerSuffixMax`.
class MainSceneCarItem : public BaseMono {
public:
    /// After `delay` seconds; a delay of 0 is a random one from `delayMin` to `delayMax`.
    void Play(float delay = 0);

    /// Ends the controller's playback of a recording; a drive that is waiting stays scheduled.
    void Stop();

    /// The scheduled step: fires one trigger.
    void DoPlay();

    void ListFields(FieldList& fields) override;
    void ListMethods(MethodList& methods) override;

    std::string triggerPrefix = "CarWay";
    int triggerSuffixMin = 1;
    /// Inclusive.
    int triggerSuffixMax = 5;
    float delayMin = 0;
    float delayMax = 10;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Action GetDoPlay() { return {this, &MainSceneCarItem::DoPlay}; }

    Ref<Engine::AnimationController> _animator;
};

}  // namespace Tovarin::Qor
