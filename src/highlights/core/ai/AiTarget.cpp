/*
 * The string half of the blackboard answers with references where the numeric reads answer with
 * copies, so a missing map or key needs a lasting empty string to refer to.
 */
#include "highlights/core/ai/AiTarget.h"

namespace Tovarin::Qor::Highlights::Core::Ai {

const std::string& AiTarget::GetString(std::string_view name) const {
    // Static, because the caller keeps a reference that must outlive this call.
    static const std::string None;
    if (!_stringParam) return None;
    const auto found = _stringParam->find(name);
    return found == _stringParam->end() ? None : found->second;
}

void AiTarget::SetString(std::string_view name, std::string value) {
    if (!_stringParam) _stringParam = std::make_unique<std::map<std::string, std::string, std::less<>>>();
    if (const auto found = _stringParam->find(name); found != _stringParam->end())
        found->second.assign(value);  // Keeps the text's room, so that clearing an action allocates nothing.
    else
        _stringParam->emplace(std::string(name), std::move(value));
}

}  // namespace Tovarin::Qor::Highlights::Core::Ai
