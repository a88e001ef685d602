/*
 * Building a target also registers it: each constructed one appends a copy of itself to the shared
 * list that All() returns.
 */
#include "support/Target.h"

#include "engine/core/Lasting.h"

namespace Bench {

Target::Target(std::string title, Figure measured, Figure reference, double limit)
    : title(std::move(title)), measured(std::move(measured)), reference(std::move(reference)), limit(limit) {
    All().push_back(*this);
}

// An empty reference; delegating registers it once.
Target::Target(std::string title, Figure measured, double limit)
    : Target(std::move(title), std::move(measured), {}, limit) {}

std::vector<Target>& Target::All() {
    return Engine::Lasting<std::vector<Target>>();
}

}  // namespace Bench
