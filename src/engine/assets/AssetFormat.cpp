/*
 * Keeps a registry of asset formats and matches file names against it. Each AssetFormat adds
 * itself to the list when constructed, AllFor picks those with the longest matching extension, and
 * AssetPathOf uses that choice to cut a file name down to its asset path.
 */
#include "engine/assets/AssetFormat.h"

#include "engine/core/Lasting.h"
#include "engine/text/Strings.h"

namespace Engine {
namespace {

using Formats = std::vector<const AssetFormat*>;

bool HasExtension(std::string_view file, std::string_view extension) {
    return file.size() >= extension.size() && ToLower(file.substr(file.size() - extension.size())) == extension;
}

}  // namespace

AssetFormat::AssetFormat(std::string_view extension, const Type& type, Read read)
    : extension(extension), type(type), read(read) {
    // The list keeps a bare pointer, so a format has to live for as long as the list is searched.
    Lasting<Formats>().push_back(this);
}

Formats AssetFormat::AllFor(std::string_view file) {
    // The longest extension wins, so the text format, whose extension is empty, gets what is left.
    Formats best;
    for (const AssetFormat* format : Lasting<Formats>()) {
        if (!HasExtension(file, format->extension)) continue;
        if (!best.empty() && format->extension.size() > best.front()->extension.size()) best.clear();
        if (best.empty() || format->extension == best.front()->extension) best.push_back(format);
    }
    return best;
}

bool AssetFormat::IsOptionsFile(std::string_view file) {
    return HasExtension(file, OptionsExtension);
}

std::string_view AssetFormat::AssetPathOf(std::string_view file) {
    // With ".png" registered, "Button.png.options.json" loses its options suffix, then ".png", and
    // gives "Button".
    if (IsOptionsFile(file)) file.remove_suffix(OptionsExtension.size());
    const std::string_view claimed = AllFor(file).front()->extension;
    if (!claimed.empty()) return file.substr(0, file.size() - claimed.size());
    // Looking for a dot in the last segment alone leaves "v1.2/Readme" whole.
    return LastSegment(file).find('.') == std::string_view::npos ? file : file.substr(0, file.rfind('.'));
}

}  // namespace Engine
