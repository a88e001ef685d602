// A message is a table of its fields by name, a repeated field a sequence and a map a table. An enumeration is decoded
// to its number, and encoded from that or from its name. A field that can tell that it is absent is then nil.

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include <lua.hpp>

#include "engine/core/Error.h"
#include "engine/script/CModules.h"
#include "engine/script/binding/Convert.h"

namespace Engine {
namespace {

namespace Pb = google::protobuf;
using Field = Pb::FieldDescriptor;

/// The library's own limit for what it reads. It also ends the walk of a table that holds itself.
constexpr int MaximumDepth = 100;

/// The message types that one state has loaded.
class Schema final : public Object, Pb::DescriptorPool::ErrorCollector {
public:
    // Files are built in the order of the set, so one that imports another must come after it. If
    // a file fails, those built before it stay in the pool.
    void Load(std::string_view bytes) {
        Pb::FileDescriptorSet files;
        if (!files.ParseFromString(std::string(bytes))) throw Error("the bytes are no descriptor set");
        // Passing this object as the collector sends the library's complaints to AddError, whose
        // text then goes into the exception.
        for (const auto& file : files.file())
            if (!_pool.BuildFileCollectingErrors(file, this)) throw Error("{}: {}", file.name(), _lastError);
    }

    // The factory owns the prototype, and New makes a separate, empty message that belongs to the
    // caller. The name is the full one, with its package.
    std::unique_ptr<Pb::Message> NewMessage(std::string_view typeName) {
        const Pb::Descriptor* type = _pool.FindMessageTypeByName(std::string(typeName));
        if (!type) throw Error("no message type {} is loaded", typeName);
        return std::unique_ptr<Pb::Message>(_factory.GetPrototype(type)->New());
    }

private:
    void AddError(const std::string&, const std::string&, const Pb::Message*, ErrorLocation,
                  const std::string& message) override {
        // Each error replaces the one before, so a file with several reports the last.
        _lastError = message;
    }

    Pb::DescriptorPool _pool;
    // Declared after the pool because it works on the pool's descriptors: members are destroyed in
    // reverse order, so the factory goes first.
    Pb::DynamicMessageFactory _factory{&_pool};
    std::string _lastError;
};

// The schema is the upvalue that OpenProtobuf gives to all three functions, so what "load" adds is
// there for "encode" and "decode".
Schema& SchemaOf(LuaStack& stack) {
    return Convert<Schema>::Read(stack, lua_upvalueindex(1));
}

/// Fills messages from the value at the top of the stack.
class Encoder {
public:
    explicit Encoder(LuaStack& stack) : _stack(stack) {}

    void FillMessage(Pb::Message& message) {
        // The outermost message counts as 1, so 100 levels pass and the next throws.
        if (++_depth > MaximumDepth) throw Error("the message is nested too deeply");
        ForEachPair([&] {
            // Reading a number as a string can change the stack slot itself, which is why this
            // works on the copy of the key.
            const std::string name = Convert<std::string>::Read(_stack, -2);
            const Field* field = message.GetDescriptor()->FindFieldByName(name);
            if (!field) throw Error("{} has no field {}", message.GetTypeName(), name);
            FillField(message, *field);
        });
        // An exception skips this, which does no harm because Encode makes a new Encoder for each
        // call.
        --_depth;
    }

private:
    /// Calls `visit` with a copy of each key at -2, which it may convert, and the value at -1.
    void ForEachPair(const std::function<void()>& visit) {
        lua_State* handle = _stack.GetHandle();
        if (!lua_istable(handle, -1)) _stack.ThrowExpected(-1, "table");
        // The table needs an absolute index, as the keys and values pushed on top of it shift the
        // relative ones.
        const int table = _stack.Count();
        // With the table at t, lua_next leaves the key at t + 1 and the value above it; the two
        // lines below slip a copy of the key between them. Cutting the stack back to t + 1 leaves
        // the untouched key that lua_next needs to go on, whatever the visit left above it. The
        // last lua_next pops the key, so the table is on top again.
        for (lua_pushnil(handle); lua_next(handle, table); lua_settop(handle, table + 1)) {
            lua_pushvalue(handle, -2);
            lua_insert(handle, -2);
            visit();
        }
    }

    void FillField(Pb::Message& message, const Field& field) {
        if (field.is_map()) {
            ForEachPair([&] {
                // Through reflection a map is a repeated field of entries with a key and a value.
                // Store reads the top of the stack, so the value goes first, and popping it
                // uncovers the key.
                Pb::Message& entry = *message.GetReflection()->AddMessage(&message, &field);
                Store(entry, *field.message_type()->map_value());
                lua_pop(_stack.GetHandle(), 1);
                Store(entry, *field.message_type()->map_key());
            });
        } else if (field.is_repeated()) {
            _stack.ForEachElement(-1, [&] { Store(message, field); });
        } else {
            Store(message, field);
        }
    }

    void Store(Pb::Message& message, const Field& field) {
        using R = Pb::Reflection;
        const R& access = *message.GetReflection();
        // T is deduced from the setter alone, and the adder must have the same type. The field
        // decides at run time which of the two is called, with the Lua value converted to T.
        const auto store = [&]<class T>(void (R::*set)(Pb::Message*, const Field*, T) const, decltype(set) add) {
            (access.*(field.is_repeated() ? add : set))(&message, &field, Convert<T>::Read(_stack, -1));
        };
        switch (field.cpp_type()) {
            case Field::CPPTYPE_INT32: return store(&R::SetInt32, &R::AddInt32);
            case Field::CPPTYPE_INT64: return store(&R::SetInt64, &R::AddInt64);
            case Field::CPPTYPE_UINT32: return store(&R::SetUInt32, &R::AddUInt32);
            case Field::CPPTYPE_UINT64: return store(&R::SetUInt64, &R::AddUInt64);
            case Field::CPPTYPE_DOUBLE: return store(&R::SetDouble, &R::AddDouble);
            case Field::CPPTYPE_FLOAT: return store(&R::SetFloat, &R::AddFloat);
            case Field::CPPTYPE_BOOL: return store(&R::SetBool, &R::AddBool);
            // The value is first turned into a plain string on the stack, because the conversion
            // to T reads it from there.
            case Field::CPPTYPE_STRING: SpellOutBytes(); return store(&R::SetString, &R::AddString);
            case Field::CPPTYPE_ENUM: NumberName(*field.enum_type()); return store(&R::SetEnumValue, &R::AddEnumValue);
            case Field::CPPTYPE_MESSAGE:
                // MutableMessage marks the field as present, so an empty table encodes an empty
                // message and not an absent one.
                FillMessage(field.is_repeated() ? *access.AddMessage(&message, &field)
                                                : *access.MutableMessage(&message, &field));
        }
    }

    void SpellOutBytes() {
        if (_stack.KindAt(-1) != LuaStack::Kind::Object) return;
        // The object stays on the stack until its text has been pushed, then the text takes its
        // slot and the stack keeps its height.
        _stack.PushText(AsText(_stack.ReadBytes(-1)));
        lua_replace(_stack.GetHandle(), -2);
    }

    void NumberName(const Pb::EnumDescriptor& type) {
        // A number passes as it is. A text is always looked up as a name, even if it consists of
        // digits.
        if (_stack.KindAt(-1) != LuaStack::Kind::Text) return;
        const Pb::EnumValueDescriptor* value = type.FindValueByName(std::string(_stack.ReadText(-1)));
        if (!value) throw Error("{} has no value {}", type.full_name(), _stack.ReadText(-1));
        _stack.PushNumber(value->number());
        lua_replace(_stack.GetHandle(), -2);
    }

    LuaStack& _stack;
    int _depth = 0;
};

/// Pushes messages as tables.
class Decoder {
public:
    explicit Decoder(LuaStack& stack) : _stack(stack) {}

    void PushMessage(const Pb::Message& message) {
        const Pb::Descriptor& type = *message.GetDescriptor();
        lua_createtable(_stack.GetHandle(), 0, type.field_count());
        for (int i = 0; i < type.field_count(); ++i) {
            const Field& field = *type.field(i);
            // Only a field with presence can be left out. One without it is pushed with its
            // default, so an unset number becomes 0 and an empty repeated field an empty table.
            if (field.has_presence() && !message.GetReflection()->HasField(message, &field)) continue;
            field.is_repeated() ? PushRepeated(message, field) : PushElement(message, field);
            lua_setfield(_stack.GetHandle(), -2, field.name().c_str());
        }
    }

private:
    void PushRepeated(const Pb::Message& message, const Field& field) {
        const Pb::Reflection& access = *message.GetReflection();
        lua_newtable(_stack.GetHandle());
        // Each round pushes a key and a value, which lua_rawset stores in the table below them and
        // pops. For a sequence the key is i + 1, as Lua counts from 1.
        for (int i = 0, count = access.FieldSize(message, &field); i < count; ++i) {
            if (field.is_map()) {
                const Pb::Message& entry = access.GetRepeatedMessage(message, &field, i);
                PushElement(entry, *field.message_type()->map_key());
                PushElement(entry, *field.message_type()->map_value());
            } else {
                _stack.PushNumber(i + 1);
                PushElement(message, field, i);
            }
            lua_rawset(_stack.GetHandle(), -3);
        }
    }

    void PushElement(const Pb::Message& message, const Field& field, int index = 0) {
        using R = Pb::Reflection;
        // The index matters for repeated fields alone. The key and the value of a map entry are
        // single fields of that entry and come through the other branch.
        const auto get = [&](auto single, auto repeated) -> decltype(auto) {
            const R& access = *message.GetReflection();
            return field.is_repeated() ? (access.*repeated)(message, &field, index) : (access.*single)(message, &field);
        };
        const auto push = [&](auto single, auto repeated) { PushResults(_stack, get(single, repeated)); };
        switch (field.cpp_type()) {
            case Field::CPPTYPE_INT32: return push(&R::GetInt32, &R::GetRepeatedInt32);
            case Field::CPPTYPE_INT64: return push(&R::GetInt64, &R::GetRepeatedInt64);
            case Field::CPPTYPE_UINT32: return push(&R::GetUInt32, &R::GetRepeatedUInt32);
            case Field::CPPTYPE_UINT64: return push(&R::GetUInt64, &R::GetRepeatedUInt64);
            case Field::CPPTYPE_DOUBLE: return push(&R::GetDouble, &R::GetRepeatedDouble);
            case Field::CPPTYPE_FLOAT: return push(&R::GetFloat, &R::GetRepeatedFloat);
            case Field::CPPTYPE_BOOL: return push(&R::GetBool, &R::GetRepeatedBool);
            case Field::CPPTYPE_STRING: return push(&R::GetString, &R::GetRepeatedString);
            case Field::CPPTYPE_ENUM: return push(&R::GetEnumValue, &R::GetRepeatedEnumValue);
            case Field::CPPTYPE_MESSAGE:
                // Goes back into PushMessage, which leaves one table on the stack, just as the
                // other cases leave one value.
                PushMessage(field.is_repeated() ? message.GetReflection()->GetRepeatedMessage(message, &field, index)
                                                : message.GetReflection()->GetMessage(message, &field));
        }
    }

    LuaStack& _stack;
};

// Looks for required fields without a value, in nested messages too. Encode calls it before it
// serializes and Decode after it has parsed.
void RequireComplete(const Pb::Message& message) {
    if (!message.IsInitialized())
        throw Error("{} lacks {}", message.GetTypeName(), message.InitializationErrorString());
}

int Load(LuaStack& stack) {
    const Pb::LogSilencer quiet;
    SchemaOf(stack).Load(AsText(stack.ReadBytes(1)));
    return 0;
}

int Encode(LuaStack& stack) {
    const auto message = SchemaOf(stack).NewMessage(stack.ReadText(1));
    // Drops surplus arguments so that the second is on top, where the Encoder looks. If it is
    // missing, nil takes its place and is refused as no table.
    lua_settop(stack.GetHandle(), 2);
    Encoder(stack).FillMessage(*message);
    RequireComplete(*message);
    stack.PushText(message->SerializeAsString());
    return 1;
}

int Decode(LuaStack& stack) {
    const Pb::LogSilencer quiet;
    const auto message = SchemaOf(stack).NewMessage(stack.ReadText(1));
    const ByteSpan bytes = stack.ReadBytes(2);
    // The partial parse accepts missing required fields, which leaves it to RequireComplete to
    // name them; a failure here means malformed bytes.
    if (!message->ParsePartialFromArray(bytes.data(), Truncate(static_cast<double>(bytes.size()))))
        throw Error("the bytes are no {}", message->GetTypeName());
    RequireComplete(*message);
    Decoder(stack).PushMessage(*message);
    return 1;
}

int OpenProtobuf(LuaStack& stack) {
    constexpr luaL_Reg Functions[]{
        {"load", AsCFunction<Load>}, {"encode", AsCFunction<Encode>}, {"decode", AsCFunction<Decode>}, {}};
    lua_newtable(stack.GetHandle());
    stack.PushBox(Make<Schema>());
    // Takes the schema off the stack and makes it the shared upvalue of the functions, which
    // leaves the module's table as the result.
    luaL_setfuncs(stack.GetHandle(), Functions, 1);
    return 1;
}

}  // namespace

const CModule CModules::Protobuf{"pb", AsCFunction<OpenProtobuf>};

}  // namespace Engine
