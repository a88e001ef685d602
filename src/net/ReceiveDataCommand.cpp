/*
 * Hands the body of a "ReceiveData" notification to the registered `DataProxy`; under another
 * name, or when the lookup gives no `DataProxy`, it does nothing.
 */
#include "net/ReceiveDataCommand.h"

#include "net/DataProxy.h"
#include "services/constants/NotiConst.h"

namespace Tovarin::Qor {
namespace {

const Registration<ReceiveDataCommand> ReceiveDataCommandRegistration;

}  // namespace

void ReceiveDataCommand::Execute(const Ref<INotification>& notification) {
    if (Require(notification, "the notification").GetName() != NotiConst::ReceiveData) return;
    if (const auto proxy = As<DataProxy>(GetFacade()->RetrieveProxy(DataProxy::Name)))
        proxy->ReceiveData(notification->GetBody());
}

}  // namespace Tovarin::Qor
