#pragma once

#include <string>

#include "framework/data/Data.h"

// What the start-up's and the login's HTTP requests have in common.
namespace Tovarin::Qor::Requests {

/// A value for a URL: every byte but the unreserved characters (letters, digits, "-", ".", "_" and "~") is
/// percent-encoded, so that no value can change the request it goes into.
std::string Escape(std::string_view value);

/// The server's time in whole seconds, which keeps caches from answering.
std::string TimeStamp();

/// Runs `retry` after the loader's delay between tries: for an answer that arrived but that nothing can be made of.
void AskAgainLater(const Action& retry);

/// Asks until the server answers. The callback gets null for an answer that is no record.
void FetchRecord(const std::string& url, const Delegate<void(const Ref<Data>&)>& callback);

}  // namespace Tovarin::Qor::Requests
