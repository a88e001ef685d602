/*
 * Shows a text with inline pictures and clickable links. Each marking of the vertices runs
 * `UpdateQuadImage`, which takes the link tags out of the text, notes the vertex range of each
 * link and prepares one pooled image for each picture tag. `BuildMesh` later applies those indices
 * to the finished vertices: it places the images, derives the link boxes and draws underlines from
 * the boxes. `OnPointerClick` tests the same boxes. The indices hold only for the `_outputText`
 * they were made with, so text, links and image indices must be renewed together.
 */
#include "widgets/text/LinkImageText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "engine/assets/BuiltInResources.h"
#include "engine/core/FieldList.h"
#include "engine/text/Parse.h"
#include "engine/text/Regex.h"
#include "engine/text/RightToLeft.h"
#include "engine/text/Strings.h"
#include "engine/text/Unicode.h"
#include "engine/ui/graphics/UiImage.h"
#include "resources/LanguageManager.h"

namespace Tovarin::Qor::UI {
namespace {

using Engine::Color, Engine::FlatMesh, Engine::FlatVertex, Engine::Pixel, Engine::Rect, Engine::Regex, Engine::UiImage;
using Engine::IllFormed, Engine::ToUtf16, Engine::ToUtf8;

const Registration<LinkImageText> LinkImageTextRegistration;

/// The layout draws no gap larger than this either.
constexpr float LargestImageSize = 10'000;
constexpr int ThickFontSize = 29;
constexpr float ThinUnderline = 0.05f, ThickUnderline = 0.15f;

// Group 1 is the name and group 2 the size. A width is accepted after them, but `UpdateQuadImage`
// does not read it.
const Regex& ImageRegex() {
    static const Regex pattern(
        R"(<quad[ \t]+name=["]*([^ ">\t]+)["]*[ \t]+size=(\d*\.?\d+%?)([ \t]+width=(\d*\.?\d+%?)|)[ \t]*/>)",
        Regex::Dot::MatchesLineBreaks);
    return pattern;
}

// Group 1 is the target, 3 the color, 4 one further word and 5 the shown text. The attributes
// href=shop color=#FF0000 u give "shop", "#FF0000" and an underline, as any further word does. The
// shown text must not be empty or hold a "<", so a link around another tag stays as written.
const Regex& HrefRegex() {
    static const Regex pattern(
        R"(<a[ \t]+href=["]*([^ ">\t]+)["]*([ \t]+color=["]*([^ ">\t]+)|)["]*([ \t]+[^ >\t]+|)[ \t]*>([^<]+)</a>)",
        Regex::Dot::MatchesLineBreaks);
    return pattern;
}

// One set for all labels. The help members are scratch space that the next label overwrites, so
// they hold nothing between calls.
struct Statics {
    LinkImageText::SpriteLoader funLoadSprite;
    LinkImageText::ImageLoader asyncActionLoadImage;
    Ref<LinkImageText::HrefClickEvent> globalOnHrefClick;
    std::u16string helpTextBuilder;
    std::array<Vector2, 4> helpUV{};
    std::array<FlatVertex, 4> helpVert{};
};

Statics& Shared() {
    return Lasting<Statics>();
}

// Each UTF-16 unit counts as four vertices, tags included: unit 5 owns vertices 20 to 23.
int VertexIndex(std::size_t units) {
    return static_cast<int>(4 * units);
}

/// A number in the text's units, or with "%" that share of the font size.
float ReadImageSize(std::u16string_view written, int fontSize) {
    const std::string text = ToUtf8(written);
    const bool isShare = text.ends_with('%');
    const float number = Engine::TryParse<float>(std::string_view(text).substr(0, text.size() - isShare)).value_or(0);
    // At font size 24, "50%" gives 50 * 24 / 100 = 12, while "50" gives 50.
    return std::min(isShare ? number * static_cast<float>(fontSize) / 100 : number, LargestImageSize);
}

/// A hexadecimal pair; anything else, but for white space around it, is 0.
float ReadChannel(std::string_view pair) {
    const std::string_view digits = Engine::Trim(pair);
    // Checked before `std::stoi`, which throws when it finds no digits and would take a sign. "80"
    // gives 128 / 255, about 0.5.
    if (digits.empty() ||
        !std::ranges::all_of(digits, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return 0;
    return static_cast<float>(std::stoi(std::string(digits), nullptr, 16)) / 255;
}

// The keys are lower case, so a name has to be lowered before the search.
const std::map<std::string, Color, std::less<>>& ColorNames() {
    static const std::map<std::string, Color, std::less<>> names{
        {"white", {1, 1, 1, 1}},         {"blue", {0, 0, 1, 1}},          {"clear", {0, 0, 0, 0}},
        {"cyan", {0, 1, 1, 1}},          {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"green", {0, 1, 0, 1}},
        {"red", {1, 0, 0, 1}},           {"magenta", {1, 0, 1, 1}},       {"yellow", {1, 235.f / 255, 4.f / 255, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
    };
    return names;
}

}  // namespace

LinkImageText::SpriteLoader& LinkImageText::funLoadSprite() {
    return Shared().funLoadSprite;
}

LinkImageText::ImageLoader& LinkImageText::asyncActionLoadImage() {
    return Shared().asyncActionLoadImage;
}

Ref<LinkImageText::HrefClickEvent>& LinkImageText::globalOnHrefClick() {
    return Shared().globalOnHrefClick;
}

void LinkImageText::SetVerticesDirty() {
    UiText::SetVerticesDirty();
    UpdateQuadImage();
}

void LinkImageText::UpdateQuadImage() {
    // Shaping comes first and the links are taken out next, so that the indices found below count
    // units of the final text. Picture tags stay in it.
    _outputText = GetOutputText(LanguageManager::Instance()->DealArabicAroundTags(GetText()));
    _imagesVertexIndex.clear();
    const std::u16string output = ToUtf16(_outputText, IllFormed::Replace);
    for (const Regex::Match& match : ImageRegex().FindAll(output)) {
        // The fourth vertex of the tag's first unit, its lower left corner: a tag at unit 5 gives
        // 4 * 5 + 3 = 23. It is added before the call, as `PrepareImage` picks its image by the
        // length of this list.
        _imagesVertexIndex.push_back(VertexIndex(match[0].index) + 3);
        PrepareImage(match[1].text, match[2].text);
    }
    // Images without a tag are only switched off, so a longer text can use them again.
    for (std::size_t i = _imagesVertexIndex.size(); i < _imagePool.size(); ++i)
        if (Alive(_imagePool[i])) _imagePool[i]->SetEnabled(false);
}

void LinkImageText::PrepareImage(std::u16string_view written, std::u16string_view size) {
    std::erase_if(_imagePool, [](const Ref<UiImage>& image) { return !Alive(image); });
    // An empty pool first takes over the images already below this object, and a new one is made
    // only when those run out.
    if (_imagePool.empty()) _imagePool = GetSceneObject().GetComponentsInChildren<UiImage>();
    if (_imagesVertexIndex.size() > _imagePool.size()) {
        Engine::UiRect& rect = Engine::UiRect::Create("Image", &GetSceneObject());
        rect.SetLocalPosition({});
        rect.SetLocalAngles({});
        rect.SetLocalScale(Vector3(1));
        _imagePool.push_back(rect.GetSceneObject().AddComponent<UiImage>());
    }

    const std::string name = ToUtf8(written);
    // A copy, since a loader may rebuild the text.
    const Ref<UiImage> image = _imagePool[_imagesVertexIndex.size() - 1];
    // An image that already shows a sprite of this name is not loaded again. Otherwise the image
    // loader goes first, then the sprite loader, then the built-in resources.
    if (!image->GetSprite() || image->GetSprite()->GetName() != name) {
        if (const ImageLoader load = asyncActionLoadImage()) {
            load(image, name);
        } else {
            const SpriteLoader loadSprite = funLoadSprite();
            image->SetSprite(loadSprite ? loadSprite(name) : Engine::BuiltInResources::Load<Engine::Sprite>(name));
        }
    }
    const float side = ReadImageSize(size, GetSettings().fontSize);
    image->GetUiRect().SetSize({side, side});
    image->SetEnabled(true);
}

std::string LinkImageText::GetOutputText(std::string_view outputText) {
    const std::u16string text = ToUtf16(outputText, IllFormed::Replace);
    std::u16string& builder = Shared().helpTextBuilder;
    builder.clear();
    _hrefInfos.clear();
    std::size_t position = 0;
    for (const Regex::Match& match : HrefRegex().FindAll(text)) {
        builder.append(text, position, match[0].index - position);
        HrefInfo& info = _hrefInfos.emplace_back();
        // Counted in the text built so far, not in the source, where the link tags still take up
        // room. After "Go ", a link "here" without a color runs from 4 * 3 = 12 to 4 * 7 = 28, end
        // excluded. With a color, the added color tags fall inside the range.
        info.startIndex = VertexIndex(builder.size());
        info.name = ToUtf8(match[1].text);
        info.color = ToUtf8(match[3].text);
        info.underline = !match[4].text.empty();
        if (!info.color.empty()) builder += u"<color=" + match[3].text + u">";
        builder += match[5].text;
        if (!info.color.empty()) builder += u"</color>";
        info.endIndex = VertexIndex(builder.size());
        position = match[0].End();
    }
    builder.append(text, position);
    return ToUtf8(builder);
}

bool LinkImageText::Takes(Engine::EventKind kind) const {
    return kind == Engine::EventKind::PointerClick;
}

// The boxes are in the mesh's local space, so the pointer is brought there first. The first link
// that is hit takes the click, and the global event is raised before the label's own.
void LinkImageText::OnPointerClick(Engine::PointerEvent& eventData) {
    const Vector2 point = GetUiRect().ToLocal(eventData.position);
    for (const HrefInfo& info : _hrefInfos) {
        if (std::ranges::none_of(info.boxes, [&](const Rect& box) { return box.Contains(point); })) continue;
        // Copies, since a listener may change the events or the links.
        const std::string href = info.name;
        const Ref<HrefClickEvent> global = globalOnHrefClick(), own = _hrefClick;
        if (global) global->Raise(href);
        if (own) own->Raise(href);
        return;
    }
}

void LinkImageText::ListFields(FieldList& fields) {
    UiText::ListFields(fields);
    if (_hrefClick) fields.Add("onHrefClick", *_hrefClick);
}

void LinkImageText::BuildMesh(FlatMesh& mesh) {
    UiText::BuildMesh(mesh);
    // The boxes must exist before the underlines, whose quads are appended last and so leave the
    // indices of the text's vertices as they were.
    PlaceImages(mesh);
    FindLinkBoxes(mesh);
    AddUnderlines(mesh);
}

void LinkImageText::Release() {
    if (_hrefClick) _hrefClick->RemoveAllListeners();
    UiText::Release();
}

void LinkImageText::PlaceImages(FlatMesh& mesh) {
    const Rect bounds = GetUiRect().GetRect();
    const Vector2 pivot = GetUiRect().GetPivot();
    std::vector<FlatVertex>& vertices = mesh.vertices;
    for (std::size_t i = 0; i < _imagesVertexIndex.size() && i < _imagePool.size(); ++i) {
        const auto e = static_cast<std::size_t>(_imagesVertexIndex[i]);
        const Ref<UiImage>& image = _imagePool[i];
        // A tag past the end of the built vertices leaves its image where it was.
        if (e >= vertices.size() || !Alive(image)) continue;
        const Vector2 v = vertices[e].position;
        const Vector2 size = image->GetUiRect().GetSize();
        // Vertices count from the pivot, but an image anchored at the center counts from there.
        // With width 200, pivot 0, a corner at x = 10 and an image 20 wide, x is 10 + 10 - 100 =
        // -80.
        image->GetUiRect().SetAnchoredPosition(v + size / 2.0f + bounds.Size() * (pivot - Vector2(0.5f)));
        // Pulls the quad together to a point so that the tag's first glyph is not drawn; the
        // corner read above is lost by this.
        for (std::size_t corner = e - 2; corner <= e; ++corner) vertices[corner].position = vertices[e - 3].position;
    }
    // The indices serve one build; until the next marking, further builds leave the images in
    // place.
    _imagesVertexIndex.clear();
}

void LinkImageText::FindLinkBoxes(const FlatMesh& mesh) {
    const auto count = static_cast<int>(mesh.vertices.size());
    for (HrefInfo& info : _hrefInfos) {
        info.boxes.clear();
        info.start.clear();
        info.end.clear();
        // A link past the built vertices gets no box, so it takes no clicks and no underline.
        if (info.startIndex >= count) continue;

        Vector2 low = mesh.vertices[info.startIndex].position, high = low;
        int lineStart = info.startIndex / 4, current = lineStart;
        for (int i = info.startIndex; i < info.endIndex && i < count; ++i) {
            const Vector2 p = mesh.vertices[i].position;
            current = i / 4;
            // A vertex left of the box so far is taken as the start of a new line. A link from x =
            // 120 to 180 that goes on at 0 closes its first box there and opens a second. The
            // three lists grow together, one entry for each box.
            if (p.x < low.x) {
                info.boxes.push_back(Rect::Between(low, high));
                low = high = p;
                info.start.push_back(lineStart);
                info.end.push_back(current);
                lineStart = current;
            } else {
                low = glm::min(low, p);
                high = glm::max(high, p);
            }
        }
        info.start.push_back(lineStart);
        info.end.push_back(current);
        info.boxes.push_back(Rect::Between(low, high));
    }
}

void LinkImageText::AddUnderlines(FlatMesh& mesh) {
    const auto count = static_cast<int>(mesh.vertices.size());
    const auto isUnderlined = [count](const HrefInfo& info) {
        return info.startIndex < count && info.underline && !info.boxes.empty();
    };
    if (std::ranges::none_of(_hrefInfos, isUnderlined)) return;

    // Each corner takes the middle of the underscore: the glyph's edges are only partly inked, and beyond them lie
    // other glyphs of the atlas.
    const std::vector<FlatVertex> line =
        Engine::TextLayout(u"_", GetSettings(), {}, GetPixelsPerUnit()).BuildVertices();
    // Without a glyph for the underscore there is nothing to sample, so no underline is drawn.
    if (line.size() < 4) return;
    Vector2 smallest(1), largest(0);
    for (const FlatVertex& vertex : std::span(line).first(4)) {
        smallest = glm::min(smallest, vertex.uv);
        largest = glm::max(largest, vertex.uv);
    }
    Shared().helpUV.fill((smallest + largest) / 2.0f);

    for (const HrefInfo& info : _hrefInfos) {
        if (!isUnderlined(info)) continue;
        const Pixel color = Pixel::From(info.color.empty() ? Color::Black : HexToColor(info.color));
        for (const Rect& box : info.boxes) AddHerf(mesh, box, color);
    }
}

// Hangs a strip below the box, thinner in proportion for large fonts: a box 40 high gets 0.05 * 40
// = 2 at font size 30, but 0.15 * 40 = 6 at 29.
void LinkImageText::AddHerf(FlatMesh& mesh, const Rect& area, Pixel c) const {
    const float k = GetSettings().fontSize > ThickFontSize ? ThinUnderline : ThickUnderline;
    const float right = area.Max().x, low = area.y - k * area.height;
    const Vector2 corners[] = {{right, area.y}, {right, low}, {area.x, low}, {area.x, area.y}};
    std::array<FlatVertex, 4>& quad = Shared().helpVert;
    for (std::size_t j = 0; j < 4; ++j) quad[j] = {corners[j], Shared().helpUV[j], c};
    mesh.AddQuad(quad);
}

Color LinkImageText::HexToColor(std::string_view hex) {
    if (hex.empty()) return Color::Black;
    // Six digits give an opaque color, eight or more also an alpha, and fewer than six black:
    // "#FF8000" is red 1, green about 0.5, blue 0. Names are matched without regard to case, and
    // an unknown one is black.
    if (hex.front() == '#') {
        const std::string_view digits = hex.substr(1);
        if (digits.size() < 6) return Color::Black;
        const float alpha = digits.size() >= 8 ? ReadChannel(digits.substr(6, 2)) : 1;
        return {ReadChannel(digits.substr(0, 2)), ReadChannel(digits.substr(2, 2)), ReadChannel(digits.substr(4, 2)),
                alpha};
    }
    const auto named = ColorNames().find(Engine::ToLower(hex));
    return named == ColorNames().end() ? Color::Black : named->second;
}

}  // namespace Tovarin::Qor::UI
