#include "framework/json/JSONReader.h"

#include <charconv>

#include "engine/text/Strings.h"
#include "engine/text/Unicode.h"
#include "framework/pools/ListPool.h"

namespace Halvane {
namespace {

/// Room for the members of most records, so that they are not moved while they are read.
constexpr size_t UsualMemberCount = 16;

Ref<Data> NewRecord(size_t memberCount) {
    const auto record = Make<Data>();
    record->GetDictionary()->Reserve(memberCount);
    return record;
}

}  // namespace

Ref<Data> JSONReader::Read(std::string_view text) {
    JSONReader reader(text);
    while (reader._at < text.size()) reader.ReadNext();
    return reader._current.record;
}

void JSONReader::ReadNext() {
    switch (const char character = _text[_at++]) {
        case '"': return ReadQuoted();
        case '{': return Open({.record = NewRecord(UsualMemberCount)});
        case '[': return Open({.list = ListPool<Ref<IData>>::Instance()->Create()});
        case '}':
        case ']': return Close();
        case ',': return EndValue(_name);
        case ':': _name = _token; return _token.clear();
        case '\\':
            if (_at < _text.size()) Engine::NextCharacter(_text, _at);
            return;
        case ' ':
        case '\t':
        case '\n':
        case '\r': return;
        default: _token += character;
    }
}

void JSONReader::ReadQuoted() {
    while (_at < _text.size()) {
        switch (const char character = _text[_at++]) {
            case '"': return;
            case '\\': ReadEscape(); break;
            case '\n':
            case '\r': break;
            default: _token += character;
        }
    }
    throw OpenQuoteError();
}

void JSONReader::ReadEscape() {
    if (_at == _text.size()) return;
    const char letter = _text[_at++];
    if (letter == 'u') return ReadUnits();
    const size_t place = EscapeLetters.find(letter);
    _token += place == std::string_view::npos ? letter : EscapedCharacters[place];
}

// A whole run of escapes at once, since one character may take two.
void JSONReader::ReadUnits() {
    constexpr size_t DigitCount = 4;
    constexpr std::string_view Opening = "\\u";
    std::u16string units;
    for (_at -= Opening.size(); _text.substr(_at).starts_with(Opening); _at += Opening.size() + DigitCount) {
        const std::string_view digits = _text.substr(_at + Opening.size(), DigitCount);
        std::uint16_t unit = 0;
        const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr;
        if (std::cmp_not_equal(end - digits.data(), DigitCount))
            throw Error("JSON Parse: malformed escape at byte {}", _at);
        units += unit;
    }
    _token += Engine::ToUtf8(units, Engine::IllFormed::Replace);
}

void JSONReader::Open(Container container) {
    if (_stack.size() == MaximumDepth) throw Error("JSON Parse: nested deeper than {}", MaximumDepth);
    if (_current.list) {
        _current.list->push_back(container.record);
    } else if (const std::string_view name = Engine::Trim(_name); _current.record && !name.empty()) {
        _current.record->Set(name, container.record ? Value(container.record) : Value(container.list));
    }
    _name.clear();
    _token.clear();
    _current = _stack.emplace_back(std::move(container));
}

void JSONReader::Close() {
    if (_stack.empty()) throw Error("JSON Parse: Too many closing brackets");
    EndValue(Engine::Trim(_name));
    if (_current.record) _current.record->GetDictionary()->Compact(_keyLists);
    _stack.pop_back();
    if (!_stack.empty()) _current = _stack.back();
}

void JSONReader::EndValue(std::string_view name) {
    if (!_token.empty() && _current.list) {
        const Ref<Data> item = NewRecord(1);
        item->Set(Data::StringValue, _token);
        item->GetDictionary()->Compact(_keyLists);
        _current.list->push_back(item);
    } else if (!_token.empty() && _current.record && !name.empty()) {
        _current.record->Set(name, _token);
    }
    _name.clear();
    _token.clear();
}

}  // namespace Halvane
