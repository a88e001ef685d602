/*
 * Puts the pictures found by a sprite text on screen as a graphic of their own, since they need
 * the sheet's texture and not the font's. Enabling it attaches it to the text, which takes over
 * its sheet and renderer; from then on the text works out the mesh and this class only hands it
 * on. OnFrame has the text refreshed at a steady interval.
 */
#include "widgets/sprites/SpriteGraphic.h"

#include "engine/core/FieldList.h"
#include "engine/core/Time.h"
#include "engine/graphics/PictureTexture.h"
#include "widgets/sprites/SpriteAsset.h"
#include "widgets/sprites/SpriteText.h"

namespace Tovarin::Qor::UI {
namespace {

const Registration<SpriteGraphic> SpriteGraphicRegistration;

}  // namespace

std::span<const EnumEntry> EnumEntries(SpriteGraphic::IndexType) {
    using enum SpriteGraphic::IndexType;
    // Static, because the returned span only points at the array.
    static constexpr EnumEntry Entries[] = {{"ByIndex", ByIndex}, {"ByName", ByName}};
    return Entries;
}

Ref<Engine::Texture> SpriteGraphic::GetMainTexture() const {
    if (Alive(spriteAsset) && Alive(spriteAsset->texSource)) return spriteAsset->texSource;
    return Engine::PictureTexture::White();
}

void SpriteGraphic::ListFields(FieldList& fields) {
    MaskableGraphic::ListFields(fields);
    fields.Add("targetSpriteText", targetSpriteText).Add("spriteAsset", spriteAsset).Add("indexType", indexType);
}

void SpriteGraphic::OnEnable() {
    MaskableGraphic::OnEnable();
    GetRenderer().snapsToPixels = true;  // As its text's renderer is, so that the pictures sit in the gaps.
    if (Alive(targetSpriteText)) targetSpriteText->SetSpriteGraphic(Share(this));
}

void SpriteGraphic::BuildMesh(Engine::FlatMesh& mesh) {
    // Where several graphics name one text, only the one attached last draws. Any other leaves the
    // mesh as it was given.
    if (Alive(targetSpriteText) && targetSpriteText->GetSpriteGraphic().get() == this)
        mesh = targetSpriteText->GetSpriteMesh();
}

void SpriteGraphic::OnFrame() {
    if (!Alive(targetSpriteText)) return;
    const double t = Engine::Time::GetTime();
    // The last time starts at 0, so the first refresh comes once game time has reached 0.5
    // seconds.
    if (t - _lastUpdateTime < _refreshTime) return;
    _lastUpdateTime = t;
    targetSpriteText->Refresh();
}

}  // namespace Tovarin::Qor::UI
