#pragma once

#include <string_view>
#include <vector>

#include "engine/core/EngineObject.h"
#include "engine/core/Type.h"

namespace Engine {

class AssetReader;

/// How files of one extension become assets of one type. One constant in the type's source file does it:
///
///     const AssetFormat WavFormat(".wav", TypeOf<AudioClip>(), ReadWav);
///
/// An extension may have several formats, kept in one source file: the first serves a request that any would suit. A
/// file that no format claims is a `TextAsset`. A type that is nothing but stored fields needs no format, only a
/// `Registration`: it is written as an ".asset.json" file, or inline.
class AssetFormat {
public:
    /// Throws when the file is broken; the caller adds the file's name.
    using Read = Ref<EngineObject> (*)(AssetReader&);

    /// "Button.png.options.json" holds the options of "Button.png", and is no asset itself.
    static constexpr std::string_view OptionsExtension = ".options.json";

    /// `extension` is in lower case, and may have several dots.
    AssetFormat(std::string_view extension, const Type& type, Read read);
    AssetFormat(const AssetFormat&) = delete;
    AssetFormat& operator=(const AssetFormat&) = delete;

    /// Never empty.
    static std::vector<const AssetFormat*> AllFor(std::string_view file);
    static bool IsOptionsFile(std::string_view file);

    /// The path that a file is asked for by: "UI/Home" for "UI/Home.template.json", "Lua/Main.lua" for
    /// "Lua/Main.lua.bytes". An options file gives its asset's.
    static std::string_view AssetPathOf(std::string_view file);

    const std::string_view extension;
    const Type& type;
    const Read read;
};

/// What follows the last "/".
inline std::string_view LastSegment(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace Engine
