/*
 * Checks the C libraries offered to scripts: packing binary structures, protobuf messages, LPeg
 * and the socket cores. The fixture opens three of them and loads a set of message descriptors,
 * which it also leaves in a global for tests that alter them. The tests compare packed bytes as
 * hex text and look for a telling part of each error message. The last one feeds damaged input to
 * the loaders and decoders, which may refuse it but must not crash.
 */
#include <gmock/gmock.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/text_format.h>

#include "support/LuaTest.h"

namespace Engine {
namespace {

// A FileDescriptorSet in text form. Club refers to itself through rival, which allows nesting
// without end, and odds is a map because its entry type says so. The second file names no syntax
// and is therefore proto2, which is what permits a required field.
constexpr const char* Descriptors = R"pb(
    file {
      name: "club.proto"
      package: "game"
      syntax: "proto3"
      enum_type {
        name: "Role"
        value { name: "KEEPER" number: 0 }
        value { name: "STRIKER" number: 9 }
      }
      message_type {
        name: "Club"
        field { name: "id" number: 1 type: TYPE_INT64 }
        field { name: "name" number: 2 type: TYPE_STRING }
        field { name: "roles" number: 3 type: TYPE_ENUM type_name: "Role" label: LABEL_REPEATED }
        field { name: "rival" number: 4 type: TYPE_MESSAGE type_name: "Club" }
        field { name: "odds" number: 5 type: TYPE_MESSAGE type_name: "OddsEntry" label: LABEL_REPEATED }
        field { name: "crest" number: 6 type: TYPE_BYTES }
        nested_type {
          name: "OddsEntry"
          options { map_entry: true }
          field { name: "key" number: 1 type: TYPE_UINT32 }
          field { name: "value" number: 2 type: TYPE_DOUBLE }
        }
      }
    }
    file {
      name: "old.proto"
      message_type {
        name: "Old"
        field { name: "flag" number: 1 type: TYPE_BOOL label: LABEL_REQUIRED }
      }
    })pb";

class Modules : public Testing::LuaTest {
protected:
    Modules() {
        for (const CModule& module : {CModules::Protobuf, CModules::Struct, CModules::Lpeg}) lua->Open(module);
        google::protobuf::FileDescriptorSet files;
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(Descriptors, &files));
        SetGlobal("descriptors", files.SerializeAsString());
        // The outer parentheses in Hex drop gsub's second result, the number of replacements,
        // which would otherwise show up among the results.
        lua->Run(R"(
            pb.load(descriptors)
            function Hex(bytes) return (bytes:gsub(".", function(c) return ("%02x"):format(c:byte()) end)) end)");
    }
};

TEST_F(Modules, OpensThePackagedOnes) {
    // The socket and mime cores are not opened by the fixture, so require fails until they are
    // preloaded.
    ExpectErrors({{"require('mime.core')", "not found"}});
    lua->Preload(CModules::SocketCore);
    lua->Preload(CModules::MimeCore);
    ExpectResults({
        {"lpeg.match(lpeg.C(lpeg.R('09')^1), '42a')", "42"},
        {"(require('mime.core').b64('goal'))", "Z29hbA=="},
        {"type(require('socket.core').tcp)", "function"},
    });
}

TEST_F(Modules, StructPacksAndUnpacks) {
    // 300 keeps its low byte, 0x2c. Under !4 the double is aligned to 4 and not 8, hence three
    // zero bytes after the first 01. The byte 2 read by B is the length for c0, giving 'ab'.
    // Unpacking also returns the next position, counted from 1: 9 bytes read give 10. '!bic3h'
    // takes 1 + 3 padding + 4 + 3 + 1 padding + 2 = 14.
    ExpectResults({
        {"Hex(struct.pack('>hI3 <i x b', -2, 0x010203, 1, 300))", "fffe01020301000000002c"},
        {"Hex(struct.pack('>!4 b d s c2 c0', 1, 1, 'a', 'bcd', 'ef'))", "010000003ff0000000000000610062636566"},
        {"struct.unpack('>hH Bc0 s', '\\255\\254\\255\\254\\2abc\\0')", "-2, 65534, ab, c, 10"},
        {"struct.unpack('<fl', 'x' .. struct.pack('<fl', 0.5, '-9007199254740993'), 2)", "0.5, -9007199254740993, 14"},
        {"struct.unpack('d', ('\\255'):rep(8))", "nan, 9"},
        {"struct.size('!bic3h'), struct.size('bi')", "14, 5"},
    });
    ExpectErrors({
        {"struct.unpack('i', 'abc')", "too short"},
        {"struct.unpack('s', 'abc')", "too short"},
        {"struct.unpack('bc0', '\\255abc')", "too short"},
        {"struct.unpack('c0', 'abc', 1)", "needs a number"},
        {"struct.unpack('b', 'abc', 0)", "outside"},
        {"struct.pack('c4', 'abc')", "shorter"},
        {"struct.pack('s', 'a\\0')", "zero byte"},
        {"struct.pack('ii', 1)", "argument #3"},
        {"struct.pack('i9', 1)", "width"},
        {"struct.size('c99999999999999999999')", "too large"},
        {"struct.size('s')", "no fixed size"},
        {"struct.size('q')", "no option"},
    });
}

TEST_F(Modules, ProtobufEncodesAndDecodesTables) {
    // 150 takes two varint bytes, 96 01, and the roles are packed behind one tag as 09 00. After
    // decoding, an absent number reads as 0 and an absent list as an empty table, but an absent
    // message as nil, or Club would unfold forever.
    ExpectResults({
        {"Hex(pb.encode('game.Club', {id = 150, name = 'a', roles = {'STRIKER', 0}}))", "0896011201611a020900"},
        {R"(local club = pb.decode('game.Club', pb.encode('game.Club', {
                rival = {id = '9007199254740993'}, odds = {[7] = 1.5}, roles = {9}, crest = System.ByteArray.New('\255')}))
            return club.id, club.rival.id, club.rival.rival, #club.rival.roles, club.odds[7], club.roles[1], Hex(club.crest))",
         "0, 9007199254740993, nil, 0, 1.5, 9, ff"},
    });
    // '\18\5a' announces a name of 5 bytes and brings one. Renaming club.proto to copy.proto keeps
    // the lengths valid but defines the same message names a second time, which is refused.
    ExpectErrors({
        {"pb.encode('Nothing', {})", "no message type Nothing"},
        {"pb.encode('game.Club', {nmae = 'a'})", "has no field nmae"},
        {"pb.encode('game.Club', {id = {}})", "number expected"},
        {"pb.encode('game.Club', {roles = {'COACH'}})", "has no value COACH"},
        {"local club = {}; club.rival = club; pb.encode('game.Club', club)", "nested too deeply"},
        {"pb.encode('Old', {})", "lacks flag"},
        {"pb.decode('Old', '')", "lacks flag"},
        {"pb.decode('game.Club', '\\18\\5a')", "are no game.Club"},
        {"pb.load('\\10\\9a')", "no descriptor set"},
        {"pb.load((descriptors:gsub('club', 'copy')))", "copy.proto"},
    });
}

TEST_F(Modules, SurviveDamagedInput) {
    // damage puts a random byte at one place and resumes 0 to 2 bytes on, so the byte is inserted,
    // replaces one, or replaces two. The seed is constant. The closing check wants some messages
    // refused and some still decoded, since either extreme would mean that the damage tests
    // nothing.
    ExpectResults({{R"(
        math.randomseed(1)
        local function damage(bytes)
            local at = math.random(#bytes)
            return bytes:sub(1, at - 1) .. string.char(math.random(0, 255)) .. bytes:sub(at + math.random(0, 2))
        end
        local club = pb.encode('game.Club', {id = 5, name = 'abc', rival = {roles = {9, 0}}, odds = {2.5}})
        local refused = 0
        for _ = 1, 1000 do
            pcall(pb.load, damage(descriptors))
            pcall(struct.pack, damage('>!4hi3sc0d'), 1, 2, 'a', 'b', 3)
            pcall(struct.unpack, damage('>!4hBc0sf'), damage(club))
            if not pcall(pb.decode, 'game.Club', damage(club)) then refused = refused + 1 end
        end
        return refused > 0 and refused < 1000)",
                    "true"}});
}

}  // namespace
}  // namespace Engine
