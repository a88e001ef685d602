#pragma once

#include "framework/data/Data.h"

namespace Halvane {

/// The lenient grammar behind `JSON`. It checks only quotes, escapes, nesting and surplus closing brackets. Any thread
/// may read.
class JSONReader {
public:
    static constexpr std::size_t MaximumDepth = 512;

    /// Each character beside the letter that stands for it after a backslash.
    static constexpr std::string_view EscapedCharacters = "\b\t\n\f\r\"\\";
    static constexpr std::string_view EscapeLetters = "btnfr\"\\";

    struct OpenQuoteError : Error {
        OpenQuoteError() : Error("JSON Parse: Quotation marks seems to be messed up.") {}
    };

    /// The container that was read last, if that is a record.
    static Ref<Data> Read(std::string_view text);

private:
    /// One of the two, or neither.
    struct Container {
        Ref<Data> record;
        Ref<DataList> list;
    };

    explicit JSONReader(std::string_view text) : _text(text) {}

    void ReadNext();
    void ReadQuoted();
    void ReadEscape();
    void ReadUnits();
    void Open(Container container);
    void Close();

    /// Stores the token, if there is one, and starts on the next member.
    void EndValue(std::string_view name);

    std::string_view _text;
    std::size_t _at = 0;
    std::vector<Container> _stack;

    /// The top of the stack; with an empty stack, what was closed last.
    Container _current;
    std::string _name;
    std::string _token;
    Engine::KeyList::Pool _keyLists;
};

}  // namespace Halvane
