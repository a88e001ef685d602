#pragma once

#include <string>

#include "engine/animation/Easing.h"
#include "framework/events/BaseMono.h"

namespace Tovarin::Qor {

/// Shows a short text, such as a score or a clock, as a row of pictures: one child image for each character, with the
/// sprite "{templatePath}/ImageLabel{folder}{character}". A change can roll the changed characters out and in.
///
/// Its children are its glyphs, each named after the character it shows; it makes, reuses and destroys them itself.
class ImageLabel : public BaseMono {
public:
    enum class AlignTypes { Left, Center, Right };
    enum class AnimationTypes { None, ScrollUp, ScrollDown };
    enum class AnimationDirections { LeftToRight, RightToLeft };

    /// Seconds from the last change to the rebuild, for every label.
    static inline float updateDelay = 0.2f;

    // Each write marks the label changed.
    const std::string& GetTemplatePath() const { return _templatePath; }
    void SetTemplatePath(const std::string& path) { Store(_templatePath, path); }
    const std::string& GetValue() const { return _value; }
    void SetValue(const std::string& value) { Store(_value, value); }
    float GetLetterWidth() const { return _letterWidth; }
    void SetLetterWidth(float width) { Store(_letterWidth, width); }
    float GetLetterHeight() const { return _letterHeight; }
    void SetLetterHeight(float height) { Store(_letterHeight, height); }
    float GetLetterSpacing() const { return _letterSpacing; }
    void SetLetterSpacing(float spacing) { Store(_letterSpacing, spacing); }
    AlignTypes GetTextAlign() const { return _textAlign; }
    void SetTextAlign(AlignTypes align) { Store(_textAlign, align); }
    AnimationTypes GetAnimationType() const { return _animationType; }
    void SetAnimationType(AnimationTypes type) { Store(_animationType, type); }
    AnimationDirections GetAnimationDirection() const { return _animationDirection; }
    void SetAnimationDirection(AnimationDirections direction) { Store(_animationDirection, direction); }
    Engine::Easing GetEaseOut() const { return _easeOut; }
    void SetEaseOut(Engine::Easing easing) { Store(_easeOut, easing); }
    Engine::Easing GetEaseIn() const { return _easeIn; }
    void SetEaseIn(Engine::Easing easing) { Store(_easeIn, easing); }

    /// Seconds of one character's whole roll, half out and half in.
    float GetAnimationDuration() const { return _animationDuration; }
    void SetAnimationDuration(float seconds) { Store(_animationDuration, seconds); }

    /// In letter heights.
    float GetAnimationDistance() const { return _animationDistance; }
    void SetAnimationDistance(float distance) { Store(_animationDistance, distance); }

    /// What each changed character waits after the one before, as a share of the duration.
    float GetAnimationDelay() const { return _animationDelay; }
    void SetAnimationDelay(float share) { Store(_animationDelay, share); }

    /// A mark also puts off the rebuild to `updateDelay` from now.
    void SetDirty(bool dirty = true) override;

    /// Rebuilds the glyphs now, even during a roll.
    void CreateLabel();

    void ListFields(FieldList& fields) override;
    void ListMethods(MethodList& methods) override;

protected:
    void OnCreate() override;
    void Start() override;

private:
    template <class T>
    void Store(T& field, const T& value) {
        field = value;
        SetDirty(true);
    }

    /// Rebuilds when marked, unless a roll is running.
    void OnUpdate();
    Action Update() { return {this, &ImageLabel::OnUpdate}; }

    std::string GetValueChar(int index) const;
    std::string GetAssetPath(const std::string& name) const;
    void Roll(const Ref<SceneObject>& glyph, const std::string& name, bool endsRoll, float x, float delay,
              bool changed);
    void EndRoll();

    std::string _templatePath;
    std::string _value;
    float _letterWidth = 25;
    float _letterHeight = 40;
    float _letterSpacing = 0;
    AlignTypes _textAlign = AlignTypes::Right;
    AnimationTypes _animationType = AnimationTypes::None;
    AnimationDirections _animationDirection = AnimationDirections::RightToLeft;
    Engine::Easing _easeOut = Engine::Easing::OutQuad;
    Engine::Easing _easeIn = Engine::Easing::OutBack;
    float _animationDuration = 0.5f;
    float _animationDistance = 0.5f;
    float _animationDelay = 0.2f;

    bool _inAnimation = false;
};

std::span<const Engine::EnumEntry> EnumEntries(ImageLabel::AlignTypes);
std::span<const Engine::EnumEntry> EnumEntries(ImageLabel::AnimationTypes);
std::span<const Engine::EnumEntry> EnumEntries(ImageLabel::AnimationDirections);

}  // namespace Tovarin::Qor
