#pragma once

#include <string>

#include "framework/data/Data.h"

// What the start-up's and the login's HTTP requests have in common.
namespace Tovarin::Qor::Requests {

/// A value for a URL. Only what would change the request is encoded, since servers read Base64's "+", "/" and "=" as
/// they stand.
std::string Escape(std::string_view value);

/// The server's time in whole seconds, which keeps caches from answering.
std::string TimeStamp();

/// Runs `retry` after the loader's delay between tries: for an answer that arrived but that nothing can be made of.
void AskAgainLater(const Action& retry);

/// Asks until the server answers. The callback gets null for an answer that is no record.
void FetchRecord(const std::string& url, const Delegate<void(const Ref<Data>&)>& callback);

}  // namespace Tovarin::Qor::Requests
