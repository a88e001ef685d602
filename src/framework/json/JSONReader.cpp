/*
 * Reads JSON in one pass, character by character, without building a token list. Text gathers in
 * _token, a colon turns it into _name, and a comma or closing bracket stores it in the innermost
 * container. Members wait in that container until Fill writes them to the record in one go.
 */
#include "framework/json/JSONReader.h"

#include <charconv>

#include "engine/text/Strings.h"
#include "engine/text/Unicode.h"
#include "framework/pools/ListPool.h"

namespace Halvane {

Ref<Data> JSONReader::Read(std::string_view text) {
    JSONReader reader(text);
    while (reader._at < text.size()) reader.ReadNext();
    // Text that stops before its closing bracket leaves members waiting. After a complete document
    // there are none, and this does nothing.
    reader.Fill(reader.Current());
    return reader.Current().record;
}

void JSONReader::ReadNext() {
    switch (const char character = _text[_at++]) {
        case '"': return ReadQuoted();
        case '{': return Open(Make<Data>(), nullptr);
        case '[': return Open(nullptr, ListPool<Ref<IData>>::Instance()->Create());
        case '}':
        case ']': return Close();
        case ',': return EndValue(_name);
        // For "hp":10 the token "hp" becomes the name, and the token starts empty for 10.
        case ':': _name.swap(_token); return _token.clear();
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

// An unlisted letter stands for itself, so "\/" gives "/".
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
        // from_chars stops at the first character that is no hex digit, so "12G4" stops after 2
        // and throws, as do too few digits.
        if (std::cmp_not_equal(end - digits.data(), DigitCount))
            throw Error("JSON Parse: malformed escape at byte {}", _at);
        units += static_cast<char16_t>(unit);
    }
    _token += Engine::ToUtf8(units, Engine::IllFormed::Replace);
}

void JSONReader::Open(const Ref<Data>& record, const Ref<DataList>& list) {
    if (_depth == MaximumDepth) throw Error("JSON Parse: nested deeper than {}", MaximumDepth);
    if (Current().list) Current().list->push_back(record);
    // The parent gets the new container while it is still empty, and both share it. This must come
    // before the depth changes, since Current() then means the new container.
    AddMember(Current(), Engine::Trim(_name), record ? Value(record) : Value(list));
    _name.clear();
    _token.clear();

    if (++_depth > _stack.size()) _stack.emplace_back();
    Container& opened = Current();
    opened.record = record;
    opened.list = list;
    opened.names.clear();
    opened.values.clear();
}

void JSONReader::Close() {
    if (_depth == 0) throw Error("JSON Parse: Too many closing brackets");
    // The last value before a bracket has no comma after it, so it is stored here. Storing and
    // filling need the old depth. In {"a":[1,2]} the "]" stores 2 in the list, and the "}" then
    // finds no token, because Open already added "a".
    EndValue(Engine::Trim(_name));
    Fill(Current());
    --_depth;
}

void JSONReader::EndValue(std::string_view name) {
    if (!_token.empty() && Current().list) {
        _scalar.record = Make<Data>();
        AddMember(_scalar, Data::StringValue, _token);
        Fill(_scalar);
        Current().list->push_back(_scalar.record);
    } else if (!_token.empty()) {
        AddMember(Current(), name, _token);
    }
    _name.clear();
    _token.clear();
}

void JSONReader::AddMember(Container& container, std::string_view name, Value value) {
    // A list keeps its items directly, so named members are dropped for it.
    if (!container.record || name.empty()) return;
    container.names.emplace_back(name);
    container.values.push_back(std::move(value));
}

// In a list of rows that all have the names id and hp, the first row is filled one by one and
// remembered, and the later ones take its keys and only bring their values. Names are compared in
// order, because the values are matched by position.
void JSONReader::Fill(Container& container) {
    auto& [record, list, names, values] = container;
    if (names.empty()) return;
    const Ref<Map<Value>>& members = record->GetDictionary();
    const bool isNew = members->Count() == 0;
    if (const auto first = _firstRows.find(names);
        isNew && first != _firstRows.end() && first->second->Count() == names.size()) {
        members->AssignLike(*first->second, values);
    } else {
        for (size_t i = 0; i < names.size(); ++i) record->Set(names[i], std::move(values[i]));
        // A row with a repeated name has fewer members than names, so it is not remembered as a
        // pattern. The names are moved away here, which is why this follows the loop.
        if (isNew && members->Count() == names.size()) _firstRows.emplace(std::move(names), members);
    }
    names.clear();
    values.clear();
}

}  // namespace Halvane
