/*
 * Launches bursts of icons that fly from one point to another and checks their places, sprites and
 * number as frames pass. The icons hang under one layer's container, where an active one is flying
 * and an inactive one is parked for the next burst. Pictures drawn in memory stand behind the
 * resource paths, so the tests need no art files. The checks cover the scatter, the arrival, the
 * reuse of icons and sprites, and the limit on a burst's size.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/core/Random.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/graphics/UiImage.h"
#include "resources/ResourceManager.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/Near.h"
#include "support/OffscreenDisplay.h"
#include "support/UiStage.h"
#include "ui/ViewMediator.h"
#include "widgets/effects/MothEffect.h"

namespace Tovarin::Qor::UI {
namespace {

using Engine::Bitmap, Engine::Pixel, Engine::UiImage, Engine::UiRect;
using Testing::Frames, Testing::Near;

constexpr Vector3 From{400, 300, 0}, To{700, 550, 0};
constexpr Vector2 Size{32, 32};

/// A disc of one colour on nothing, or a square of it.
std::string Picture(Pixel color, bool isDisc) {
    // Pixels run from 0 to 31, so their middle is 15.5. With a radius of 15, pixel (1, 15) is
    // about 14.5 away and gets the colour, while the corner (0, 0), about 21.9 away, stays blank.
    Bitmap picture({32, 32});
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (!isDisc || glm::distance(Vector2(x, y), Vector2(15.5f)) < 15) picture.At(x, y) = color;
    return std::string(Engine::AsText(picture.ToPng()));
}

struct FlyTo : testing::Test, Testing::UiStage {
    // Seeding before each test keeps its random draws independent of the tests that ran before it.
    FlyTo() { Engine::Random::Seed(7); }

    /// The icons' objects, flying or parked.
    static std::vector<Ref<SceneObject>> Icons() {
        // Filtered by name, because the layer may hold other children too.
        std::vector<Ref<SceneObject>> icons;
        const Ref<SceneObject> layer = ViewMediator::GetContainer(3);
        for (const auto& child : layer->GetChildren())
            if (child->GetName() == "MothEffectItem") icons.push_back(child);
        return icons;
    }

    static std::vector<Ref<SceneObject>> Flying() {
        std::vector<Ref<SceneObject>> flying;
        for (const auto& icon : Icons())
            if (icon->IsActiveSelf()) flying.push_back(icon);
        return flying;
    }

    // The background is drawn by the icon's own object and the sprite by its child "Icon", which
    // therefore lies on top.
    static Ref<UiImage> BackgroundOf(const SceneObject& icon) { return icon.GetComponent<UiImage>(); }
    static Ref<UiImage> IconOf(const SceneObject& icon) { return icon.RequireChild("Icon").GetComponent<UiImage>(); }

    static std::string SpriteOn(const UiImage& image) {
        // A disabled image counts as "none" whatever sprite it may still hold.
        return image.IsEnabled() ? Require(image.GetSprite(), "the sprite").GetName() : "none";
    }

    // The effect asks for these without the ending: "Art/Coin" finds "Art/Coin.png" and gives a
    // sprite named "Coin".
    const Testing::BuiltInContent content{{
        {"Art/Coin.png", Picture({245, 197, 66, 255}, true)},
        {"Art/Ball.png", Picture({240, 240, 240, 255}, true)},
        {"Art/Glow.png", Picture({40, 90, 200, 255}, false)},
    }};
};

TEST_F(FlyTo, ABurstSpringsUpScattersAndArrivesOneByOne) {
    const Testing::OffscreenDisplay display(Engine::Screen::GetSize());
    MothEffect::Create("Art/Coin", "Art/Glow", 5, Size, From, To);
    ASSERT_EQ(Flying().size(), 5u);
    for (const auto& icon : Flying()) {
        EXPECT_THAT(icon->GetTransform().GetPosition(), Near(From));
        EXPECT_THAT(UiRect::Of(icon.get())->GetSize(), Near(Size));
        EXPECT_EQ(SpriteOn(*IconOf(*icon)), "Coin");
        EXPECT_EQ(SpriteOn(*BackgroundOf(*icon)), "Glow");
    }

    Frames::RunFor(0.18);
    for (const auto& icon : Flying()) {
        const Vector3 place = icon->GetTransform().GetPosition();
        // The range limits x and y separately, so the icons scatter over a square rather than a
        // circle.
        EXPECT_LE(std::max(std::abs(place.x - From.x), std::abs(place.y - From.y)), MothEffect::secondPositionRange);
        EXPECT_GT(glm::distance(place, From), 1);
    }

    Frames::RunFor(0.5);
    Testing::OffscreenDisplay::Keep("fly-to");
    // The middle of the icon must show the coin's colour; the background's blue there would mean
    // that the two are drawn in the wrong order.
    const Vector2 seen = UiRect::Of(Flying().front().get())->GetScreenBounds().Center();
    EXPECT_THAT(Testing::OffscreenDisplay::ColorAt(static_cast<int>(seen.x), static_cast<int>(seen.y)),
                Near(Engine::Color{245 / 255.0f, 197 / 255.0f, 66 / 255.0f, 1}, 0.03f));

    // Gathers the different numbers of icons in flight, frame by frame. Five icons landing
    // together would leave just one number, 5, so three or more prove that the arrivals are spread
    // out.
    std::set<std::size_t> counts;
    while (!Flying().empty() && counts.size() < 10) {
        counts.insert(Flying().size());
        for (const auto& icon : Icons())
            if (!icon->IsActiveSelf()) {
                // An icon is parked where it landed, so one that stopped short would show here.
                EXPECT_THAT(icon->GetTransform().GetPosition(), Near(To, 0.01f));
            }
        Frames::Step();
    }
    EXPECT_TRUE(Flying().empty());
    EXPECT_GE(counts.size(), 3u) << "the icons arrive at different times";

    MothEffect::Create("Art/Coin", "", 5, Size, From, To);
    EXPECT_EQ(Icons().size(), 5u) << "the parked icons fly again";
    // A reused icon must not carry over the background from the burst before.
    for (const auto& icon : Flying()) EXPECT_EQ(SpriteOn(*BackgroundOf(*icon)), "none");
}

TEST_F(FlyTo, APooledEffectKeepsItsSpritesForTheSamePathsAndLoadsOthers) {
    const auto play = [](const char* icon) {
        MothEffect::Create(icon, "Art/Glow", 1, Size, From, To);
        EXPECT_EQ(Flying().size(), 1u);
        // Read while the icon is in the air, since after the two seconds below there is no flying
        // icon to ask.
        std::string shown = SpriteOn(*IconOf(*Flying().front())) + " " + SpriteOn(*BackgroundOf(*Flying().front()));
        Frames::RunFor(2);
        EXPECT_TRUE(Flying().empty());
        return shown;
    };
    EXPECT_EQ(play("Art/Coin"), "Coin Glow");
    EXPECT_EQ(play("Art/Ball"), "Ball Glow");

    // From here nothing can be loaded afresh. Ball still shows because the effect holds the
    // sprites of its last paths. Coin was replaced by Ball earlier and has to be loaded again,
    // which fails, while the unchanged Glow stays.
    ResourceManager::Instance()->ClearCache();
    Engine::BuiltInResources::Open({});
    EXPECT_EQ(play("Art/Ball"), "Ball Glow") << "kept";
    EXPECT_EQ(play("Art/Coin"), "none Glow") << "a sprite that is not there leaves its image off";
}

TEST_F(FlyTo, WithoutScatterTheIconsHoldStillWhileTheyComeToTheFlatUi) {
    // With no range the scattered place is the start itself, so x and y hold at (400, 300) while
    // the depth already falls from 50 towards 0.
    MothEffect::secondPositionRange = 0;
    MothEffect::Create("Art/Coin", "Art/Glow", 3, Size, {400, 300, 50}, To);
    Frames::RunFor(0.1);
    for (const auto& icon : Flying()) {
        const Vector3 place = icon->GetTransform().GetPosition();
        EXPECT_THAT(Vector2(place), Near(Vector2(400, 300)));
        EXPECT_LT(place.z, 50);
    }
    MothEffect::Create("Art/Coin", "Art/Glow", 0, Size, From, To);
    // A burst of zero adds no icon; the three are those of the burst before.
    EXPECT_EQ(Icons().size(), 3u);
}

TEST_F(FlyTo, ABurstShowsNoMoreThanItsMostIconsHoweverManyItIsAskedFor) {
    MothEffect::Create("Art/Coin", "", std::numeric_limits<int>::max(), Size, From, To);
    // The request is cut to the limit before icons are made, and the burst still lands and parks
    // within the two seconds.
    EXPECT_EQ(Flying().size(), static_cast<std::size_t>(MothEffect::MostIcons));
    Frames::RunFor(2);
    EXPECT_TRUE(Flying().empty());
}

}  // namespace
}  // namespace Tovarin::Qor::UI
