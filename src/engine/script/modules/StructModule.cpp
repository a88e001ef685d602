// A format is a row of options:
//
//   < > =     little-endian, big-endian, this machine's order
//   !n        from here on, align each number to its size, or to n (8) if that is less
//   x         a byte of padding
//   b B  h H  l L  i I    signed and unsigned integers of 1, 2, 8 and 4 bytes; "in" and "In" have n bytes
//   f d       a single and a double float
//   s         a text that ends in a zero byte
//   cn        n (1) bytes; "c0" packs a whole text, and unpacks as many bytes as the number before it says

#include <bit>
#include <cctype>
#include <lua.hpp>
#include <optional>

#include "engine/core/Error.h"
#include "engine/script/CModules.h"
#include "engine/script/binding/LuaStack.h"

namespace Engine {
namespace {

constexpr std::size_t ByteBits = 8;
constexpr std::size_t WordBytes = sizeof(std::uint64_t);
// Checked after each digit, so a long row of digits is refused well before a 64-bit count could
// overflow.
constexpr std::size_t LargestCount = std::size_t{1} << 30;

struct Item {
    enum class Kind { Signed, Unsigned, Float, Padding, Text, Run };

    // Relies on the order of Kind: the numbers come first and Float is the last of them.
    bool IsNumber() const { return kind <= Kind::Float; }

    Kind kind;
    // 0 stands for a length that the format does not tell, as for "s" and "c0".
    std::size_t size;
};

class FormatReader {
public:
    explicit FormatReader(std::string_view format) : _rest(format) {}

    // Options that set the byte order or the alignment yield no item; they change the reader and
    // the loop goes on. Align and ShiftOf use that state, so an item must be dealt with before the
    // next call.
    std::optional<Item> Next() {
        using enum Item::Kind;
        while (!_rest.empty()) {
            const char option = _rest.front();
            _rest.remove_prefix(1);
            const auto sign = std::islower(static_cast<unsigned char>(option)) ? Signed : Unsigned;
            switch (option) {
                case ' ': break;
                case '<': _order = std::endian::little; break;
                case '>': _order = std::endian::big; break;
                case '=': _order = std::endian::native; break;
                case '!': _alignment = ReadWidth(WordBytes); break;
                case 'x': return Item{Padding, 1};
                case 'b':
                case 'B': return Item{sign, 1};
                case 'h':
                case 'H': return Item{sign, 2};
                case 'l':
                case 'L': return Item{sign, WordBytes};
                case 'i':
                case 'I': return Item{sign, ReadWidth(sizeof(std::int32_t))};
                case 'f': return Item{Float, sizeof(float)};
                case 'd': return Item{Float, sizeof(double)};
                case 's': return Item{Text, 0};
                case 'c': return Item{Run, ReadCount(1)};
                default: throw Error("'{}' is no option of a format", option);
            }
        }
        return std::nullopt;
    }

    /// Where the item begins when the one before it ends at `offset`.
    std::size_t Align(const Item& item, std::size_t offset) const {
        // With "!" an "i" after offset 5 has a step of 4 and begins at (5 + 3) / 4 * 4 = 8; with
        // "!2" the step is 2 and it begins at 6. Until a "!" comes the alignment is 1, which adds
        // no gaps.
        const std::size_t step = item.IsNumber() ? std::min(item.size, _alignment) : 1;
        return (offset + step - 1) / step * step;
    }

    /// How far the byte at `place` of a number is shifted.
    std::size_t ShiftOf(const Item& item, std::size_t place) const {
        // For a two-byte 0x0102 in big-endian order, place 0 is shifted by 8 and gives 0x01; in
        // little-endian order it is shifted by 0 and gives 0x02.
        return ByteBits * (_order == std::endian::little ? place : item.size - 1 - place);
    }

private:
    std::size_t ReadCount(std::size_t whenAbsent) {
        // Empty until a digit is seen, which tells "c" (1 byte) from "c0" (0).
        std::optional<std::size_t> count;
        for (; !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; _rest.remove_prefix(1)) {
            count = count.value_or(0) * 10 + (_rest.front() - '0');
            if (count > LargestCount) throw Error("a count in the format is too large");
        }
        return count.value_or(whenAbsent);
    }

    std::size_t ReadWidth(std::size_t whenAbsent) {
        const std::size_t width = ReadCount(whenAbsent);
        // The upper limit keeps a number within the 64 bits that carry it, and the lower one keeps
        // Align from dividing by 0.
        if (width < 1 || width > WordBytes) throw Error("a width must be from 1 to {}", WordBytes);
        return width;
    }

    std::string_view _rest;
    std::endian _order = std::endian::native;
    std::size_t _alignment = 1;
};

std::string_view RequireText(const LuaStack& stack, int index) {
    if (stack.IsNil(index)) stack.ThrowExpected(index, "string");
    return stack.ReadText(index);
}

std::uint64_t ReadBits(const LuaStack& stack, int index, const Item& item) {
    if (item.kind != Item::Kind::Float) return stack.ReadInt64(index);
    if (item.size == sizeof(double)) return std::bit_cast<std::uint64_t>(stack.ReadNumber(index));
    // A single float fills the low 32 bits, where the shifts for a size of 4 look for it.
    return std::bit_cast<std::uint32_t>(static_cast<float>(stack.ReadNumber(index)));
}

void PushBits(LuaStack& stack, std::uint64_t bits, const Item& item) {
    // Moves the sign bit of a narrow number to the top, and the shift back spreads it: the byte
    // 0xFF goes up by 56 bits and comes back as -1.
    const std::size_t unused = ByteBits * (WordBytes - item.size);
    if (item.kind == Item::Kind::Unsigned) return stack.PushInt64(static_cast<std::int64_t>(bits));
    if (item.kind == Item::Kind::Signed) return stack.PushInt64(static_cast<std::int64_t>(bits << unused) >> unused);
    if (item.size == sizeof(double)) return stack.PushNumber(std::bit_cast<double>(bits));
    stack.PushNumber(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
}

std::string_view TextToPack(std::string_view text, const Item& item) {
    // Unpack stops at the first zero byte, so a text that holds one would not come back whole.
    if (item.kind == Item::Kind::Text && text.find('\0') != text.npos) throw Error("the text holds a zero byte");
    if (text.size() < item.size) throw Error("the text is shorter than {} bytes", item.size);
    // A longer text is cut: "c3" packs "abc" from "abcd". A size of 0 takes all of it.
    return item.size > 0 ? text.substr(0, item.size) : text;
}

int Pack(LuaStack& stack) {
    FormatReader format(RequireText(stack, 1));
    std::string packed;
    int index = 2;
    while (const auto item = format.Next()) {
        // Fills the gap before an aligned number with zero bytes, counted from the start of the
        // result.
        packed.resize(format.Align(*item, packed.size()));
        if (item->IsNumber()) {
            const std::uint64_t bits = ReadBits(stack, index++, *item);
            // The cast keeps the low 8 bits, so a number too large for its size loses the upper
            // ones: 300 packed as "b" becomes 44.
            for (std::size_t i = 0; i < item->size; ++i) packed += static_cast<char>(bits >> format.ShiftOf(*item, i));
            continue;
        }
        if (item->kind != Item::Kind::Padding) packed += TextToPack(RequireText(stack, index++), *item);
        // This one byte is the padding itself for "x" and the terminator for "s"; padding takes no
        // argument.
        if (item->kind != Item::Kind::Run) packed += '\0';
    }
    stack.PushText(packed);
    return 1;
}

/// How many bytes the item takes at the start of `rest`. The count of a "c0" is taken off the results.
std::size_t Measure(LuaStack& stack, const Item& item, std::string_view rest, int resultCount) {
    // Counts the terminator, so "ab" takes 3. Without a zero byte the result is one more than what
    // is left, and Unpack reports the data as too short.
    if (item.kind == Item::Kind::Text) return std::min(rest.find('\0'), rest.size()) + 1;
    if (item.size > 0) return item.size;
    // Without a result so far, the top of the stack would be one of the arguments.
    if (resultCount == 0 || stack.KindAt(-1) != LuaStack::Kind::Number) throw Error("'c0' needs a number before it");
    // A negative count becomes a huge one here and fails the length check in Unpack.
    const auto count = static_cast<std::size_t>(stack.ReadInt64(-1));
    lua_pop(stack.GetHandle(), 1);
    return count;
}

int Unpack(LuaStack& stack) {
    FormatReader format(RequireText(stack, 1));
    const std::string_view data = AsText(stack.ReadBytes(2));
    // Scripts count positions from 1. Position 0 wraps to the largest value and is refused below,
    // while the one just past the end is allowed.
    std::size_t offset = stack.IsNil(3) ? 0 : static_cast<std::size_t>(stack.ReadInt64(3)) - 1;
    if (offset > data.size()) throw Error("the position lies outside the data");

    const int argumentCount = stack.Count();
    while (const auto item = format.Next()) {
        // Alignment may lead past the end; the limit keeps substr from throwing and the
        // subtraction below from wrapping.
        offset = std::min(format.Align(*item, offset), data.size());
        const std::size_t size = Measure(stack, *item, data.substr(offset), stack.Count() - argumentCount);
        if (size > data.size() - offset) throw Error("the data is too short");
        const std::string_view bytes = data.substr(offset, size);
        offset += size;
        if (item->IsNumber()) {
            std::uint64_t bits = 0;
            for (std::size_t i = 0; i < size; ++i)
                bits |= std::uint64_t{static_cast<std::uint8_t>(bytes[i])} << format.ShiftOf(*item, i);
            PushBits(stack, bits, *item);
        } else if (item->kind != Item::Kind::Padding) {
            stack.PushText(item->kind == Item::Kind::Text ? bytes.substr(0, size - 1) : bytes);
        }
    }
    // The position after the last item, counted from 1, comes as the final result and can serve as
    // the third argument of another call.
    stack.PushInt64(static_cast<std::int64_t>(offset + 1));
    return stack.Count() - argumentCount;
}

int Size(LuaStack& stack) {
    FormatReader format(RequireText(stack, 1));
    std::size_t size = 0;
    while (const auto item = format.Next()) {
        if (item->size == 0) throw Error("'s' and 'c0' have no fixed size");
        // "bi" gives 5, but "!bi" gives 8, as the integer then begins at 4.
        size = format.Align(*item, size) + item->size;
    }
    stack.PushInt64(static_cast<std::int64_t>(size));
    return 1;
}

int OpenStruct(lua_State* handle) {
    constexpr luaL_Reg Functions[]{
        {"pack", AsCFunction<Pack>}, {"unpack", AsCFunction<Unpack>}, {"size", AsCFunction<Size>}, {}};
    lua_newtable(handle);
    luaL_setfuncs(handle, Functions, 0);
    return 1;
}

}  // namespace

const CModule CModules::Struct{"struct", OpenStruct};

}  // namespace Engine
