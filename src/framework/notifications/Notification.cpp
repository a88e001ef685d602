/*
 * Renders a notification as three labelled lines, with its target after the label "Type".
 */
#include "framework/notifications/Notification.h"

#include "framework/FrameworkConst.h"

namespace Halvane {

std::string Notification::ToString() const {
    // A part that holds nothing shows as `StringConst::Null`.
    const auto text = [](const Value& part) { return part.IsNone() ? StringConst::Null : part.ToString(); };
    return fmt::format("Notification Name: {}\nBody: {}\nType: {}", _name.empty() ? StringConst::Null : _name,
                       text(_body), text(_target));
}

}  // namespace Halvane
