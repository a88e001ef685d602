#pragma once

#include "framework/data/Data.h"
#include "framework/notifications/SimpleCommand.h"

namespace Tovarin::Qor {

/// "PickServer": logs in with the global record's "LoginCode" and "LoginType", unless that is done, fetches the server
/// list and opens the game entrance. Also answers "AnnounceRequest" with "AnnounceResponse".
class PickServerCommand : public SimpleCommand {
public:
    void Execute(const Ref<INotification>& notification) override;

    static void GetServerList(std::string_view userAccount);

    /// Null is an empty list.
    static void OnGetServerListComplete(const Ref<Data>& jsonData);

private:
    static void RequestServerList(const std::string& url);
    void RequestAnnouncement();
    void OnLoginAnswer(const Ref<Data>& global, const Ref<Data>& answer);
};

}  // namespace Tovarin::Qor
