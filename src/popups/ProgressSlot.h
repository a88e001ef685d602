#pragma once

#include <string>

#include "framework/Prelude.h"
#include "resources/ProgressUnit.h"

namespace Engine {
class ScriptComponent;
}

namespace Tovarin::Qor {

/// Who may show and close the loading popup, or the progress popup, and with what. A request with an id owns the popup
/// until it is closed with that id; meanwhile everyone else is ignored.
class ProgressSlot final : public Object {
public:
    struct Request {
        std::string panel;
        std::string title;
        Ref<IProgressUnit> progressUnit;
        bool autoClose = true;
        std::string id;
    };

    /// Opens the popup of that template, and calls back when it is there.
    using Opener = void (*)(const std::string& panel, const Action& callback);

    ProgressSlot(const char* mediatorName, const char* dataNotification, Opener open)
        : _mediatorName(mediatorName), _dataNotification(dataNotification), _open(open) {}

    /// `host` keeps the time of the delay. Showing without one leaves a delayed show pending.
    void Show(Engine::ScriptComponent& host, Request request, float showDelay);
    void Close(Engine::ScriptComponent& host, const std::string& panel, const std::string& id);

private:
    bool IsOpenTo(const std::string& id) const { return _request.id.empty() || _request.id == id; }
    void Execute();
    void SendData() const;

    const char* _mediatorName;
    const char* _dataNotification;
    Opener _open;
    Request _request;
};

}  // namespace Tovarin::Qor
