#include "game/Requests.h"

#include "engine/text/NumberPattern.h"
#include "framework/time/CoroutineProvider.h"
#include "resources/ResourceManager.h"
#include "services/App.h"

namespace Tovarin::Qor::Requests {

std::string Escape(std::string_view value) {
    constexpr unsigned char Delete = 0x7f;
    std::string escaped;
    for (const unsigned char byte : value) {
        const bool changesRequest = byte <= ' ' || byte == Delete || byte == '&' || byte == '#';
        escaped += changesRequest ? fmt::format("%{:02X}", byte) : std::string(1, static_cast<char>(byte));
    }
    return escaped;
}

std::string TimeStamp() {
    return Engine::FormatNumber(App::GetServerTime(), "####");
}

void AskAgainLater(const Action& retry) {
    CoroutineProvider::Instance()->CallLater(retry,
                                             ResourceManager::Instance()->GetResourceLoader()->GetLoader()->retryDelay);
}

void FetchRecord(const std::string& url, const Delegate<void(const Ref<Data>&)>& callback) {
    const auto parse = [callback](const Ref<DownloadRequest>& request) {
        const std::string text = request->GetText();
        text.empty() ? callback(nullptr) : JSON::Parse(text, callback);
    };
    ResourceManager::Instance()->GetResourceLoader()->Load(url, parse, false);
}

}  // namespace Tovarin::Qor::Requests
