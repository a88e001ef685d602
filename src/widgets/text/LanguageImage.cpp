/*
 * Works out a sprite path from the language manager and hands it to the UI manager. Creation and
 * each new image path run `OnUpdate`, which needs an image and a path; until the language table is
 * read it puts itself off by `RetryDelay`, and then it shows the sprite.
 */
#include "widgets/text/LanguageImage.h"

#include "engine/core/FieldList.h"
#include "engine/scene/MethodList.h"
#include "engine/text/Format.h"
#include "engine/ui/graphics/UiImage.h"
#include "resources/LanguageManager.h"
#include "ui/UIManager.h"

namespace Tovarin::Qor::UI {
namespace {

const Registration<LanguageImage> LanguageImageRegistration;

constexpr float RetryDelay = 0.2f;

}  // namespace

void LanguageImage::SetImagePath(const std::string& path) {
    if (path == _imagePath) return;
    _imagePath = path;
    OnUpdate();
}

const Ref<Engine::UiImage>& LanguageImage::GetImage() {
    // The flag, not the result, tells that the search was made, so a missing image is not looked
    // for again.
    if (!std::exchange(_hasLookedForImage, true)) _image = GetComponent<Engine::UiImage>();
    return _image;
}

void LanguageImage::SetImage(const std::string& assetPath) {
    UIManager::Instance()->ShowSprite(GetImage(), assetPath, true);
}

void LanguageImage::ListFields(FieldList& fields) {
    BaseMono::ListFields(fields);
    fields.Add("imagePath", _imagePath).Add("language", language);
}

void LanguageImage::ListMethods(MethodList& methods) {
    BaseMono::ListMethods(methods);
    methods.Add("OnUpdate", this, &LanguageImage::OnUpdate);
}

void LanguageImage::OnCreate() {
    _langManager = LanguageManager::Instance();
    OnUpdate();
}

void LanguageImage::OnUpdate() {
    if (!Alive(GetImage()) || _imagePath.empty()) return;
    const Action update(this, &LanguageImage::OnUpdate);
    if (!_langManager || !_langManager->IsInited()) return CallAfter(RetryDelay, update);
    // `SetImagePath` may get here while a retry is still waiting, which would show the sprite a
    // second time.
    CancelCall(update);
    SetImage(Engine::Format("{0}/{1}/{2}", {_langManager->GetLanguagePath(), _langManager->GetLanguage(), _imagePath}));
}

}  // namespace Tovarin::Qor::UI
