#pragma once

#include <string>

#include "framework/events/BaseMono.h"

namespace Tovarin::Qor {

/// Where the client begins, on an object of the start scene. It turns the host's texts, the back key, pausing and the
/// request to quit into notifications and calls.
class GameStarter : public BaseMono {
public:
    /// "method,parameter". The first "StartUp" starts the game; everything else goes to the scripts.
    void OnMsgFromNative(const std::string& text);

    /// Lets the scripts' `Quit` run, and quits.
    void QuitApp();

    void ListMethods(MethodList& methods) override;

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnFrame() override;
    void OnPauseChanged(bool isPaused);

    bool _startUpIsCalled = false;
};

}  // namespace Tovarin::Qor
