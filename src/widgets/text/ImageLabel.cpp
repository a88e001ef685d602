/*
 * Turns a text into a row of child images and rebuilds that row a while after the last change.
 * `SetDirty` schedules `OnUpdate`, which has `CreateLabel` match the characters to the existing
 * children and reuse, add or destroy glyphs. Without an animation the sprites change on the spot;
 * otherwise `Roll` moves each glyph out, swaps its sprite and moves it in. While `_inAnimation` is
 * set, updates are passed over, and `EndRoll` picks up a change that came meanwhile. A glyph's
 * object name records its character, which is how a rebuild tells what has changed.
 */
#include "widgets/text/ImageLabel.h"

#include <algorithm>

#include "engine/animation/tweens/Tweens.h"
#include "engine/assets/AssetFormat.h"
#include "engine/core/FieldList.h"
#include "engine/scene/MethodList.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/text/Unicode.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/UiImage.h"
#include "framework/pools/ListPool.h"
#include "ui/UIManager.h"

namespace Tovarin::Qor {
namespace {

using Engine::CanvasRenderer, Engine::Color, Engine::Tweens, Engine::UiImage, Engine::UiRect;

const Registration<ImageLabel> ImageLabelRegistration;

constexpr Color Shown = Color::White, Faded = Color::White.WithAlpha(0);

/// Game time, unlike the graphic's own cross-fade.
void FadeTint(UiImage& image, Color tint, float duration) {
    CanvasRenderer& renderer = image.GetRenderer();
    Tweens::Kill(renderer);
    Tweens::Of(
        renderer, &CanvasRenderer::tint, [](CanvasRenderer& r, Color c) { r.tint = c; }, tint, duration)
        ->SetEasing(Engine::Easing::Linear);
}

/// A fade that is cut short would leave the glyph see-through.
void StopTweens(SceneObject& glyph) {
    Tweens::Kill(glyph.GetTransform());
    if (const auto image = glyph.GetComponent<UiImage>(); image && Tweens::Kill(image->GetRenderer()) > 0)
        image->GetRenderer().tint = Shown;
}

}  // namespace

std::span<const EnumEntry> EnumEntries(ImageLabel::AlignTypes) {
    using enum ImageLabel::AlignTypes;
    static constexpr EnumEntry Entries[] = {{"Left", Left}, {"Center", Center}, {"Right", Right}};
    return Entries;
}

std::span<const EnumEntry> EnumEntries(ImageLabel::AnimationTypes) {
    using enum ImageLabel::AnimationTypes;
    static constexpr EnumEntry Entries[] = {{"None", None}, {"ScrollUp", ScrollUp}, {"ScrollDown", ScrollDown}};
    return Entries;
}

std::span<const EnumEntry> EnumEntries(ImageLabel::AnimationDirections) {
    using enum ImageLabel::AnimationDirections;
    static constexpr EnumEntry Entries[] = {{"LeftToRight", LeftToRight}, {"RightToLeft", RightToLeft}};
    return Entries;
}

void ImageLabel::SetDirty(bool dirty) {
    BaseMono::SetDirty(dirty);
    if (!dirty || IsEnding()) return;
    // Dropping the waiting call makes a series of quick changes end in one rebuild, by default 0.2
    // s after the last.
    CancelCall(Update());
    CallAfter(updateDelay, Update());
}

void ImageLabel::CreateLabel() {
    const std::u16string value = Engine::ToUtf16(_value, Engine::IllFormed::Replace);
    // An empty value or path returns before any child is touched, so the present glyphs stay.
    if (value.empty() || _templatePath.empty()) return;

    const auto& pool = ListPool<Ref<SceneObject>>::Instance();
    const Ref<List<Ref<SceneObject>>> children = pool->Create();
    // A copy of the child list, since the loop below adds and destroys children.
    std::ranges::copy(GetSceneObject().GetChildren(), std::back_inserter(*children));
    const int n = static_cast<int>(value.size()), c = static_cast<int>(children->size()), m = std::max(n, c);

    const AnimationTypes kind = _animationType;
    // Counted in pitches from the origin: with 3 characters and a pitch of 25, right alignment
    // puts them at x = -75, -50 and -25.
    const float start = _textAlign == AlignTypes::Right ? -n : _textAlign == AlignTypes::Center ? -0.5f * n : 0;
    const float pitch = _letterWidth + _letterSpacing;
    const bool isRightToLeft = _animationDirection == AnimationDirections::RightToLeft;
    float delay = 0;
    for (int i = 0; i < m; ++i) {
        // From right to left, child 0 holds the last character, so going from "99" to "100" keeps
        // the units on child 0 and makes a new child for the leading 1. A surplus child gets an
        // index past the end, hence an empty name.
        const int j = m - 1 - i;
        const int index = isRightToLeft ? j : i;
        const float x = (start + static_cast<float>(isRightToLeft ? std::min(n - 1, j) : i)) * pitch;
        const std::string name = GetValueChar(index);

        const Ref<SceneObject> glyph = i < c ? (*children)[i] : SceneObject::Create({}, &GetSceneObject());
        if (!glyph->GetComponent<UiImage>()) {
            glyph->SetActive(false);
            glyph->AddComponent<UiImage>();
        }
        const bool changed = glyph->GetName() != name;
        // With the default 0.5 s and 0.2, the first changed character waits 0.1 s and the second
        // 0.2 s; an unchanged one adds nothing.
        if (changed) delay += _animationDuration * _animationDelay;

        const Ref<UiRect> rect = glyph->GetOrAddComponent<UiRect>();
        glyph->SetParent(&GetSceneObject(), true);
        rect->SetPivot({0, 0});
        rect->SetLocalScale(Vector3(1));
        rect->SetLocalPosition({x, 0, 0});
        rect->SetSize({_letterWidth, _letterHeight});

        if (kind != AnimationTypes::None) {
            Roll(glyph, name, i >= n - 1, x, delay, changed);
            continue;
        }
        _inAnimation = false;
        if (name.empty()) {
            StopTweens(*glyph);
            glyph->DestroyNow();
            continue;
        }
        glyph->SetName(name);
        UIManager::Instance()->ShowSprite(glyph->GetComponent<UiImage>(), GetAssetPath(name), true);
    }
    pool->Store(children);
}

void ImageLabel::ListFields(FieldList& fields) {
    BaseMono::ListFields(fields);
    fields.Add("templatePath", _templatePath).Add("value", _value).Add("letterWidth", _letterWidth);
    fields.Add("letterHeight", _letterHeight).Add("letterSpacing", _letterSpacing).Add("textAlign", _textAlign);
    fields.Add("animationType", _animationType).Add("animationDirection", _animationDirection);
    fields.Add("easeOut", _easeOut).Add("easeIn", _easeIn).Add("animationDuration", _animationDuration);
    fields.Add("animationDistance", _animationDistance).Add("animationDelay", _animationDelay);
}

void ImageLabel::ListMethods(MethodList& methods) {
    BaseMono::ListMethods(methods);
    methods.Add("OnUpdate", this, &ImageLabel::OnUpdate);
}

void ImageLabel::OnCreate() {
    GetSceneObject().GetOrAddComponent<UiRect>()->SetSize({0, 0});
}

void ImageLabel::Start() {
    BaseMono::Start();
    // The direct call below builds the row at once and clears the mark; the call scheduled here
    // then finds nothing to do unless another change came.
    SetDirty(true);
    OnUpdate();
}

void ImageLabel::OnUpdate() {
    if (!IsDirty() || _inAnimation) return;
    // Cleared before the build, so a change made during it keeps its own mark.
    SetDirty(false);
    CreateLabel();
}

// An index outside the value gives an empty name, the sign of a surplus glyph. The names also end
// a sprite path, where some file systems bar a colon or question mark and a dot would look like an
// extension.
std::string ImageLabel::GetValueChar(int index) const {
    const std::u16string value = Engine::ToUtf16(_value, Engine::IllFormed::Replace);
    if (index < 0 || index >= std::ssize(value)) return {};
    const char16_t character = value[index];
    if (character == u'.') return "FullStop";
    if (character == u':') return "Colon";
    if (character == u'?') return "QuestionMark";
    return Engine::ToUtf8(std::u16string(1, character), Engine::IllFormed::Replace);
}

// Path "fonts/score" and name "7" give "fonts/score/ImageLabelscore7".
std::string ImageLabel::GetAssetPath(const std::string& name) const {
    std::string_view folder = _templatePath;
    while (folder.ends_with('/')) folder.remove_suffix(1);
    return Engine::Format("{0}/ImageLabel{1}{2}", {std::string(folder), Engine::LastSegment(_templatePath), name});
}

// Slots from the last character on end the roll, so that it ends with the longest delay.
void ImageLabel::Roll(const Ref<SceneObject>& glyph, const std::string& name, bool endsRoll, float x, float delay,
                      bool changed) {
    _inAnimation = true;
    StopTweens(*glyph);
    const float half = _animationDuration * 0.5f;
    const float ratio = _animationType == AnimationTypes::ScrollUp ? _animationDistance : -_animationDistance;
    // At the defaults a changed glyph that scrolls up leaves to y = 40 * 0.5 = 20 and comes in
    // from -20. An unchanged one has distance 0 but still runs its tweens, because the last slot
    // must end the roll either way.
    const float distance = _letterHeight * ratio * (changed ? 1.f : 0.f);
    const std::string path = GetAssetPath(name);
    const Ref<UiImage> image = glyph->GetComponent<UiImage>();

    const Action rollIn(this, [=, this] {
        if (name.empty()) {
            if (endsRoll) EndRoll();
            StopTweens(*glyph);
            glyph->DestroyNow();
            return;
        }
        // Renamed only now that the old character has gone, so a rebuild on the way out still
        // compares with the one on show.
        glyph->SetName(name);
        glyph->GetTransform().SetLocalPosition({x, -distance, 0});
        UIManager::Instance()->ShowSprite(image, path, true);
        if (changed) FadeTint(*image, Shown, half);
        const auto in = Tweens::MoveLocal(glyph->GetTransform(), Vector3(x, 0, 0), half);
        in->SetEasing(_easeIn);
        // Also on kill, since a tween cut short here would otherwise leave `_inAnimation` set and
        // hold back later updates.
        if (endsRoll) in->OnComplete({this, &ImageLabel::EndRoll}).OnKill({this, &ImageLabel::EndRoll});
    });
    const auto out = Tweens::MoveLocal(glyph->GetTransform(), Tweens::Y, distance, half);
    out->SetDelay(delay).SetEasing(_easeOut).OnComplete(rollIn);
    if (changed) out->OnStart(Action(this, [image, half] { FadeTint(*image, Faded, half); }));
}

// The update that fell due during the roll was passed over, so the latest value would wait for another change.
void ImageLabel::EndRoll() {
    // Several slots can end the roll, and one tween can report both completion and kill; only the
    // first call goes on.
    if (!std::exchange(_inAnimation, false)) return;
    if (IsDirty() && !IsCallPending(Update())) CallAfter(0, Update());
}

}  // namespace Tovarin::Qor
