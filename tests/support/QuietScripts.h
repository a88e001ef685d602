#pragma once

#include "services/ScriptHost.h"

namespace Testing {

/// A Lua host that runs nothing and answers none: tests derive from it and note only the calls they look at.
struct QuietScripts : Halvane::Object, virtual Tovarin::Qor::ScriptHost {
    std::optional<Values> CallFunction(const std::string&, const std::string&, bool, const Values&) override {
        return {};
    }
    Halvane::Value RunCode(const std::string&, const std::string&) override { return {}; }
    void OpenPanel(const std::string&, bool, const Halvane::Action&, const std::string&) override {}
    void OpenSubPanel(const std::string&, const std::string&, const Halvane::Action&) override {}
    void ClosePanel(const std::string&, bool, bool, const Halvane::Action&) override {}
    void BackPanel(const Halvane::Action&, bool) override {}
};

}  // namespace Testing
