#include "game/debug/Test.h"

#include <mutex>
#include <utility>

#include "engine/core/FieldList.h"
#include "engine/core/Threads.h"
#include "engine/scene/MethodList.h"
#include "engine/system/Application.h"
#include "engine/text/Parse.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/UiText.h"
#include "net/SocketClient.h"
#include "services/constants/BuildSettings.h"

namespace {

using Engine::Ref;

const Engine::Registration<Test> TestRegistration;

}  // namespace

/// The clients that the workers made, which end with the tool.
class Test::Connections : public Engine::Object {
public:
    /// On a worker. Once the tool has gone it connects nothing.
    void Open() {
        const std::scoped_lock lock(_mutex);
        if (_isClosed) return;
        const auto client = Engine::Make<Halvane::SocketClient>();
        client->Connect(Tovarin::Qor::BuildSettings::StressServer, Port);
        _clients.push_back(client);
    }

    void Close() {
        const std::scoped_lock lock(_mutex);
        _isClosed = true;
        for (const Ref<Halvane::SocketClient>& client : _clients) client->Disconnect();
        _clients.clear();
    }

private:
    std::mutex _mutex;
    std::vector<Ref<Halvane::SocketClient>> _clients;
    bool _isClosed = false;
};

void Test::SocketTest() {
    const bool wasInTest = std::exchange(_inTest, !_inTest);
    if (wasInTest) return Quit();
    _limit = ReadLimit();
    if (!(_inTest && _limit <= 0)) UpdateButtonText(true);
}

void Test::UpdateButtonText(bool updateText) {
    if (Alive(buttonText)) buttonText->SetText(_inTest ? "退出" : "开始测试");
    if (!_inTest && updateText && Alive(consoleText)) consoleText->SetText("");
}

void Test::OnInputChanged() {
    if (!Alive(limitText)) return;
    const int limit = ReadLimit();
    if (limit > MostConnections) limitText->SetText(std::to_string(MostConnections));
    if (limit <= 0) limitText->SetText("1");
}

void Test::Quit() {
    Engine::Application::Quit();
}

void Test::ListFields(Engine::FieldList& fields) {
    BaseMono::ListFields(fields);
    fields.Add("buttonText", buttonText).Add("consoleText", consoleText).Add("limitText", limitText);
}

void Test::ListMethods(Engine::MethodList& methods) {
    BaseMono::ListMethods(methods);
    methods.Add("SocketTest", this, &Test::SocketTest)
        .Add("OnInputChanged", this, &Test::OnInputChanged)
        .Add("Quit", this, &Test::Quit);
}

void Test::OnCreate() {
    BaseMono::OnCreate();
    _connections = Engine::Make<Connections>();
}

void Test::Start() {
    BaseMono::Start();
    _inTest = false;
}

void Test::OnDestroy() {
    BaseMono::OnDestroy();
    if (_connections) _connections->Close();
}

void Test::OnFrame() {
    if (!_inTest || _limit <= 0) return;
    _count += 1;
    if (Alive(consoleText)) consoleText->SetText("线程数：" + std::to_string(_count));
    Engine::Threads::StartWorker([connections = _connections](const std::stop_token& stop) {
        if (!stop.stop_requested()) connections->Open();
    });
    if (_count >= _limit) SocketTest();
}

int Test::ReadLimit() const {
    return Alive(limitText) ? Engine::TryParse<int>(limitText->GetText()).value_or(0) : 0;
}
