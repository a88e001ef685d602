#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// A value of a JSON file that a person wrote. Members keep their order. Asking for the wrong kind throws an error that
/// says what was expected and what is there.
class JsonNode {
public:
    struct Member;
    using Items = std::vector<JsonNode>;
    using Members = std::vector<Member>;

    static constexpr std::size_t MaximumDepth = 128;

    /// Comments are allowed; a key that stands twice in one object is not. A syntax error names its line.
    static JsonNode Parse(std::string_view text);

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsList() const { return std::holds_alternative<Items>(_value); }
    bool IsObject() const { return std::holds_alternative<Members>(_value); }

    bool GetFlag() const;
    std::int64_t GetInteger() const;
    double GetNumber() const;
    const std::string& GetText() const;
    const Items& GetItems() const;
    const Members& GetMembers() const;

    /// The member of an object, or null.
    const JsonNode* Find(std::string_view key) const;
    const JsonNode& Get(std::string_view key) const;

private:
    class Builder;

    template <class T>
    const T& Expect(std::string_view what) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Items, Members> _value;
};

struct JsonNode::Member {
    std::string key;
    JsonNode value;
};

}  // namespace Engine
