/*
 * Binds TextMesh to scripts as a component that is constructed onto an object and then worked
 * through properties. They go straight to the mesh's own getters and setters, except that writing
 * the text passes through the language manager first.
 */
#include "bindings/Unit.h"
#include "bindings/engine/SceneMembers.h"
#include "engine/ui/text/TextMesh.h"
#include "resources/LanguageManager.h"

namespace Bindings {
namespace {

// Every text a script assigns goes through DealArabic before the mesh gets it. Reading goes
// directly to GetText, with no step that undoes this. The language manager must exist by the time
// a script sets a text.
void SetReshapedText(TextMesh& self, std::string_view text) {
    self.SetText(LanguageManager::Instance()->DealArabic(text));
}

}  // namespace

BRASCA_UNIT(Engine_TextMeshWrap) {
    lua.Class<TextMesh, Component>("TextMesh")
        .Constructor(AddTo<TextMesh>, Names("object"))
        .Property("text", &TextMesh::GetText, SetReshapedText)
        .Property("font", &TextMesh::GetFont, &TextMesh::SetFont)
        .Property("fontSize", &TextMesh::GetFontSize, &TextMesh::SetFontSize)
        .Property("fontStyle", &TextMesh::GetFontStyle, &TextMesh::SetFontStyle)
        .Property("anchor", &TextMesh::GetAnchor, &TextMesh::SetAnchor)
        .Property("alignment", &TextMesh::GetAlignment, &TextMesh::SetAlignment)
        .Property("characterSize", &TextMesh::GetCharacterSize, &TextMesh::SetCharacterSize)
        .Property("lineSpacing", &TextMesh::GetLineSpacing, &TextMesh::SetLineSpacing)
        .Property("richText", &TextMesh::HasRichText, &TextMesh::SetRichText)
        .Property("color", &TextMesh::GetColor, &TextMesh::SetColor)
        .Property("offsetZ", &TextMesh::GetOffsetZ, &TextMesh::SetOffsetZ);
    lua.Enumeration<TextAlignment>("TextAlignment");
}

}  // namespace Bindings
