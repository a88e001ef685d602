#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>

#include "engine/script/LuaState.h"

namespace Testing {

/// Runs Lua against a state of its own.
class LuaTest : public testing::Test {
protected:
    struct Case {
        /// An expression, or statements that end in a `return`.
        std::string code;
        std::string expected;
    };

    /// What the code gives, as `print` would show it with ", " between values; "error: " and the message if it fails.
    std::string Evaluate(const std::string& code) const { return _evaluate->Call({code}).ToString(); }

    void ExpectResults(std::initializer_list<Case> cases) const {
        for (const auto& [code, expected] : cases) EXPECT_EQ(Evaluate(code), expected) << code;
    }

    /// Each case fails with a message that holds the expected text.
    void ExpectErrors(std::initializer_list<Case> cases) const {
        for (const auto& [code, expected] : cases)
            EXPECT_THAT(Evaluate(code), testing::AllOf(testing::StartsWith("error: "), testing::HasSubstr(expected)))
                << code;
    }

    void SetGlobal(const char* name, const Engine::Value& value) const { lua->GetGlobals()->Set(name, value); }

    Engine::Ref<Engine::LuaState> lua = Engine::Make<Engine::LuaState>();

private:
    Engine::Ref<Engine::ScriptFunction> _evaluate = lua->Compile(R"lua(
        local function show(isFine, ...)
            local texts = {}
            for i = 1, select("#", ...) do texts[i] = tostring((select(i, ...))) end
            return (isFine and "" or "error: ") .. table.concat(texts, ", ")
        end
        local code = ...
        return show(pcall(loadstring("return " .. code, "=case") or assert(loadstring(code, "=case"))))
    )lua");
};

}  // namespace Testing
