#include "game/Requests.h"

#include "engine/text/NumberPattern.h"
#include "framework/time/CoroutineProvider.h"
#include "resources/ResourceManager.h"
#include "services/App.h"

namespace Tovarin::Qor::Requests {

std::string Escape(std::string_view value) {
    const auto isUnreserved = [](unsigned char byte) {
        return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
               byte == '-' || byte == '.' || byte == '_' || byte == '~';
    };
    std::string escaped;
    for (const unsigned char byte : value)
        isUnreserved(byte) ? escaped += static_cast<char>(byte) : escaped += fmt::format("%{:02X}", byte);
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
