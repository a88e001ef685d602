/*
 * Turns JSON text into a tree of JsonNode values and hands them out by kind. The parser sends its
 * events to a Builder, which writes straight into the tree and keeps a stack of the lists and
 * objects that are still open. Later the getters read one alternative of the stored variant, and a
 * mismatch goes through Expect, which throws.
 */
#include "engine/assets/JsonNode.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Error.h"
#include "engine/core/Overloaded.h"

namespace Engine {

/// Hears the parser's events, under the names that the parser gives them.
class JsonNode::Builder {
public:
    explicit Builder(JsonNode& root) : _root(root) {}

    bool null() { return Put(std::monostate()); }
    bool boolean(bool flag) { return Put(flag); }
    bool number_integer(std::int64_t number) { return Put(number); }
    bool number_float(double number, const std::string&) { return Put(number); }
    bool string(std::string& text) { return Put(std::move(text)); }
    // JSON text has no binary values, so this only completes the interface; false would stop the
    // parse.
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_array(std::size_t) { return Open(Items()); }
    bool start_object(std::size_t) { return Open(Members()); }
    bool end_array() { return Close(); }

    bool number_unsigned(std::uint64_t number) {
        // 9223372036854775807 still fits and is kept exactly. 9223372036854775808 becomes a
        // double, which GetNumber takes and GetInteger refuses.
        if (std::in_range<std::int64_t>(number)) return Put(static_cast<std::int64_t>(number));
        return Put(static_cast<double>(number));
    }

    bool key(std::string& key) {
        // The member starts with a null value, which Next hands out when the event for the value
        // follows.
        std::get<Members>(_open.back()->_value).push_back({std::move(key), {}});
        return true;
    }

    bool end_object() {
        std::set<std::string_view> keys;
        // Checked once the object is complete, because the views point into the member keys, which
        // could move while the list still grew.
        for (const Member& member : _open.back()->GetMembers())
            if (!keys.insert(member.key).second) throw Error("\"{}\" stands twice in one object", member.key);
        return Close();
    }

    bool parse_error(std::size_t, const std::string&, const std::exception& error) {
        // When there is no space, find gives npos, and npos + 1 is 0, so the message is kept
        // whole.
        const std::string message = error.what();
        throw Error(message.substr(message.find(' ') + 1));  // Without the library's own error code.
    }

private:
    // Where the next value goes: the root while nothing is open, a new element of an open list, or
    // the member that key has just added.
    JsonNode& Next() {
        if (_open.empty()) return _root;
        if (auto* items = std::get_if<Items>(&_open.back()->_value)) return items->emplace_back();
        return std::get<Members>(_open.back()->_value).back().value;
    }

    template <class T>
    bool Put(T value) {
        Next()._value.emplace<T>(std::move(value));
        return true;
    }

    template <class T>
    bool Open(T empty) {
        // 128 lists and objects may be open at once, and the 129th throws. The limit also bounds
        // recursion through the finished tree, such as its destruction.
        if (_open.size() == MaximumDepth) throw Error("values lie more than {} deep", MaximumDepth);
        // Next runs before the push, so it still sees the parent as the innermost open node.
        _open.emplace_back(&Next())->_value = std::move(empty);
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    JsonNode& _root;
    // Outermost first. A node's children are added only while it is the last one here, so no
    // pointer to a child is held when their vector moves them.
    std::vector<JsonNode*> _open;
};

JsonNode JsonNode::Parse(std::string_view text) {
    JsonNode root;
    Builder builder(root);
    // The result can be ignored, since a syntax error leaves through parse_error as an exception.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    return root;
}

template <class T>
const T& JsonNode::Expect(std::string_view what) const {
    if (const T* value = std::get_if<T>(&_value)) return *value;
    // The generic case takes flags and numbers, so GetText on 5 says: expected a text, got 5.
    const Overloaded describe{
        [](std::monostate) { return std::string("null"); },
        [](const std::string& text) { return '"' + text + '"'; },
        [](const Items&) { return std::string("a list"); },
        [](const Members&) { return std::string("an object"); },
        [](const auto& plain) { return fmt::to_string(plain); },
    };
    throw Error("expected {}, got {}", what, std::visit(describe, _value));
}

bool JsonNode::GetFlag() const {
    return Expect<bool>("true or false");
}

std::int64_t JsonNode::GetInteger() const {
    return Expect<std::int64_t>("a whole number");
}

// A whole number is taken too, so 3 gives 3.0. The reverse does not hold: GetInteger refuses 3.0.
double JsonNode::GetNumber() const {
    const auto* whole = std::get_if<std::int64_t>(&_value);
    return whole ? static_cast<double>(*whole) : Expect<double>("a number");
}

const std::string& JsonNode::GetText() const {
    return Expect<std::string>("a text");
}

const JsonNode::Items& JsonNode::GetItems() const {
    return Expect<Items>("a list");
}

const JsonNode::Members& JsonNode::GetMembers() const {
    return Expect<Members>("an object");
}

// A key whose value is null gives a node, not a null pointer. On anything but an object this
// throws. The pointer leads into this node and lasts no longer than its members.
const JsonNode* JsonNode::Find(std::string_view key) const {
    const auto found = std::ranges::find(GetMembers(), key, &Member::key);
    return found == GetMembers().end() ? nullptr : &found->value;
}

const JsonNode& JsonNode::Get(std::string_view key) const {
    if (const JsonNode* value = Find(key)) return *value;
    throw Error("\"{}\" is missing", key);
}

}  // namespace Engine
