/*
 * Registers the sample classes and gives ".pic" files two formats, between which the requested
 * type chooses.
 */
#include "Samples.h"

#include "engine/assets/AssetReader.h"
#include "engine/text/Strings.h"

namespace Engine {
namespace {

const Registration<Paint, Gadget, Frame, Needy> SampleRegistration;

const AssetFormat PictureFormat(".pic", TypeOf<Picture>(), [](AssetReader& reader) -> Ref<EngineObject> {
    const auto picture = Make<Picture>();
    reader.ReadOptions(FieldList::Of(*picture));
    const Bytes bytes = reader.ReadBytes();
    for (const std::string_view word : Split(AsText(bytes), ' ')) reader.AddPart(word, Make<Paint>());
    return picture;
});

// Reads no bytes itself: it loads the Picture of the same file, so both formats end up with one
// shared picture.
const AssetFormat CutoutFormat(".pic", TypeOf<Cutout>(), [](AssetReader& reader) -> Ref<EngineObject> {
    const auto cutout = Make<Cutout>();
    cutout->picture = reader.LoadAs<Picture>();
    return cutout;
});

}  // namespace

// The unnamed argument only selects this overload by its type.
std::span<const EnumEntry> EnumEntries(Side) {
    static constexpr EnumEntry Entries[] = {{"Home", Side::Home}, {"Away", Side::Away}};
    return Entries;
}

}  // namespace Engine
