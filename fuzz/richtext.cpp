// Rich text: the styles that a label reads from its tags, its layout, the shaping of right-to-left lines around the
// tags, the sprite tags that a label finds, and the cleaning of what a player types into a chat field.

#include "engine/ui/text/RichText.h"
#include "FuzzInput.h"
#include "engine/system/files/Files.h"
#include "engine/text/RightToLeft.h"
#include "engine/text/Unicode.h"
#include "engine/ui/text/TextLayout.h"
#include "widgets/sprites/SpriteInputField.h"
#include "widgets/sprites/SpriteText.h"

namespace {

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Silence();
    Engine::Font::SetDefault(Engine::Make<Engine::Font>(Engine::Files::Read(BRASCA_FONT)));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::u16string units = Engine::ToUtf16(text, Engine::IllFormed::Replace);
    const Engine::StyledUnit plain{.size = 20, .color = Engine::Color::White};
    if (Engine::ReadRichText(units, plain).size() != units.size()) std::abort();
    const Engine::TextSettings settings{.fontSize = 18};
    Engine::TextLayout(units, settings, {0, 0, 160, 90}).BuildVertices();
    try {
        // A line without right-to-left letters is left as it is.
        const std::string shaped = Engine::ShapeRightToLeftAroundTags(text);
        if (IsAscii(text) && shaped != text) std::abort();
        Engine::ShapeRightToLeft(text);
    } catch (const std::exception&) {
    }
    try {
        for (const auto& tag : Tovarin::Qor::UI::SpriteText::FindTags(text))
            if (tag.index < 0 || tag.Length <= 0 || static_cast<std::size_t>(tag.index + tag.Length) > units.size())
                std::abort();
    } catch (const std::exception&) {
    }
    try {
        // What is cleaned once stays as it is.
        const std::string cleaned = Tovarin::Qor::UI::SpriteInputField::Clean(text);
        if (Tovarin::Qor::UI::SpriteInputField::Clean(cleaned) != cleaned) std::abort();
    } catch (const std::exception&) {
    }
    return 0;
}
