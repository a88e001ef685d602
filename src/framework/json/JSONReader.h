#pragma once

#include <map>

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
    /// A record, a list or neither.
    struct Container {
        Ref<Data> record;
        Ref<DataList> list;

        // The members that wait for `Fill`.
        std::vector<std::string> names;
        std::vector<Value> values;
    };

    explicit JSONReader(std::string_view text) : _text(text) {}

    void ReadNext();
    void ReadQuoted();
    void ReadEscape();
    void ReadUnits();
    void Open(const Ref<Data>& record, const Ref<DataList>& list);
    void Close();

    /// Stores the token, if there is one, and starts on the next member.
    void EndValue(std::string_view name);

    static void AddMember(Container& container, std::string_view name, Value value);

    /// Puts the waiting members into the record. Rows with the same names share the keys that the first one made.
    void Fill(Container& container);

    /// The innermost open container; with none open, the one that was closed last.
    Container& Current() { return _stack[std::max<std::size_t>(_depth, 1) - 1]; }

    std::string_view _text;
    std::size_t _at = 0;

    /// Those beyond `_depth` are closed, and stay for their buffers.
    std::vector<Container> _stack{1};
    std::size_t _depth = 0;
    Container _scalar;
    std::string _name;
    std::string _token;
    std::map<std::vector<std::string>, Ref<Map<Value>>> _firstRows;
};

}  // namespace Halvane
