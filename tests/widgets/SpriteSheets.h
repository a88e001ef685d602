#pragma once

#include "engine/graphics/PictureTexture.h"
#include "engine/graphics/Sprite.h"
#include "widgets/sprites/SpriteAsset.h"

namespace Testing {

struct Picture {
    std::string id;
    Engine::Rect rect;
    Engine::Pixel color{255, 255, 255, 255};

    /// A face of that colour in place of a plain square; its middle is still of the colour.
    bool isFace = false;
};

/// The colour of a face at a point, counted from its middle in shares of its radius; clear outside it.
inline Engine::Pixel FaceAt(Engine::Vector2 point, Engine::Pixel color) {
    constexpr Engine::Pixel Ink{40, 30, 20, 255};
    const auto near = [&](Engine::Vector2 centre, float radius) { return glm::distance(point, centre) < radius; };
    if (!near({0, 0}, 1)) return {};
    if (near({-0.35f, 0.3f}, 0.14f) || near({0.35f, 0.3f}, 0.14f)) return Ink;
    const float fromMouth = glm::distance(point, {0, 0.1f});
    return point.y < -0.2f && fromMouth > 0.5f && fromMouth < 0.62f ? Ink : color;
}

/// A sheet of plain squares or faces.
inline Engine::Ref<Tovarin::Qor::UI::SpriteAsset> MakeSheet(Engine::PixelSize size,
                                                            const std::vector<Picture>& pictures) {
    using namespace Tovarin::Qor::UI;
    Engine::Bitmap bitmap(size);
    auto sheet = Engine::Make<SpriteAsset>();
    for (const Picture& picture : pictures) {
        const Engine::Vector2 half = picture.rect.Size() / 2.0f;
        for (int y = 0; y < static_cast<int>(picture.rect.height); ++y)
            for (int x = 0; x < static_cast<int>(picture.rect.width); ++x) {
                const Engine::Vector2 point = (Engine::Vector2(x, y) + 0.5f - half) / half;
                bitmap.At(static_cast<int>(picture.rect.x) + x, static_cast<int>(picture.rect.y) + y) =
                    picture.isFace ? FaceAt(point, picture.color) : picture.color;
            }
        const auto info = Engine::Make<SpriteInfo>();
        info->id = picture.id;
        info->rect = picture.rect;
        sheet->listSpriteInfo->push_back(info);
    }
    sheet->texSource = Engine::Make<Engine::PictureTexture>(std::move(bitmap));
    sheet->OnFieldsChanged();
    return sheet;
}

/// Pictures of 32 pixels in a row, by these names.
inline Engine::Ref<Tovarin::Qor::UI::SpriteAsset> MakeRow(const std::vector<std::string>& ids) {
    std::vector<Picture> pictures;
    pictures.reserve(ids.size());
    for (const std::string& id : ids)
        pictures.push_back({id, {32.0f * static_cast<float>(pictures.size()), 0, 32, 32}});
    return MakeSheet({static_cast<int>(32 * std::max<std::size_t>(ids.size(), 1)), 32}, pictures);
}

}  // namespace Testing
