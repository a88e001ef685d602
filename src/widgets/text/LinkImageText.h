#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/ui/events/EngineEvent.h"
#include "engine/ui/events/IEventReceiver.h"
#include "engine/ui/text/UiText.h"
#include "framework/Prelude.h"

namespace Engine {
class UiImage;
}

namespace Tovarin::Qor::UI {

/// A label with pictures and links in it. `<quad name=Ball size=30 />` shows the sprite Ball in a square gap of the
/// text; `<a href=lua:Foo() color=red u>Go</a>` shows Go in red, underlined, and clicking it reports "lua:Foo()".
///
/// The pictures are child images, kept in a pool that only grows; those beyond the text's pictures are disabled.
class LinkImageText : public Engine::UiText, public virtual Engine::IEventReceiver {
public:
    /// Its listeners hear the link's target.
    class HrefClickEvent final : public Engine::EngineEvent<std::string> {};

    /// One link, in 16-bit units of the text that is laid out, times four: the place of its vertices.
    struct HrefInfo {
        int startIndex = 0;
        int endIndex = 0;
        std::string name;
        std::string color;
        bool underline = false;

        /// In the text's local space, one for each line that the link reaches. They hold until the next mesh build.
        std::vector<Engine::Rect> boxes;

        /// For each box, the units where its part of the link begins and ends.
        std::vector<int> start;
        std::vector<int> end;
    };

    using SpriteLoader = Delegate<Ref<Engine::Sprite>(const std::string& name)>;
    using ImageLoader = Delegate<void(const Ref<Engine::UiImage>& image, const std::string& name)>;

    /// Loads the pictures, unless `asyncActionLoadImage` is set; without either they come from the built-in resources.
    static SpriteLoader& funLoadSprite();

    /// Puts the named sprite into the image, whenever it likes. The start-up sets it.
    static ImageLoader& asyncActionLoadImage();

    /// Hears every click on a link of any text, before the text's own listeners. The start-up sets it.
    static Ref<HrefClickEvent>& globalOnHrefClick();

    const Ref<HrefClickEvent>& GetOnHrefClick() const { return _hrefClick; }
    void SetOnHrefClick(const Ref<HrefClickEvent>& event) { _hrefClick = event; }

    /// Also finds the pictures anew.
    void SetVerticesDirty() override;

    /// Rewrites the links, finds the pictures and readies an image for each.
    void UpdateQuadImage();

    /// The text with each link turned into its text, coloured if it has a colour; fills the links' records.
    virtual std::string GetOutputText(std::string_view outputText);

    /// What is laid out, as `UpdateQuadImage` made it.
    const std::string& GetLaidOutText() const { return _outputText; }
    const std::vector<HrefInfo>& GetHrefInfos() const { return _hrefInfos; }
    const std::vector<Ref<Engine::UiImage>>& GetImagePool() const { return _imagePool; }

    /// Tags and links keep their places when the rest is shaped.
    bool ShapesRightToLeft() const override { return true; }

    bool Takes(Engine::EventKind kind) const override;

    /// Reports the first link whose box holds the point: to `globalOnHrefClick`, then to `onHrefClick`.
    void OnPointerClick(Engine::PointerEvent& eventData) override;

    void ListFields(FieldList& fields) override;

protected:
    const std::string& GetShownText() const override { return _outputText; }

    /// Places the pictures on their gaps, and finds and underlines the links.
    void BuildMesh(Engine::FlatMesh& mesh) override;
    void Release() override;

private:
    void PrepareImage(std::u16string_view name, std::u16string_view size);
    void PlaceImages(Engine::FlatMesh& mesh);
    void FindLinkBoxes(const Engine::FlatMesh& mesh);
    void AddUnderlines(Engine::FlatMesh& mesh);
    void AddHerf(Engine::FlatMesh& mesh, const Engine::Rect& area, Engine::Pixel c) const;
    static Engine::Color HexToColor(std::string_view hex);

    std::string _outputText;
    std::vector<Ref<Engine::UiImage>> _imagePool;
    std::vector<int> _imagesVertexIndex;
    std::vector<HrefInfo> _hrefInfos;
    Ref<HrefClickEvent> _hrefClick = Make<HrefClickEvent>();
};

}  // namespace Tovarin::Qor::UI
