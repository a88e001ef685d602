#pragma once

#include <string>

#include "framework/events/BaseMono.h"

namespace Engine {
class UiImage;
}

namespace Halvane {
class LanguageManager;
}

namespace Tovarin::Qor::UI {

/// Shows the picture "{language folder}/{language}/{imagePath}" on the image of its object, once the language table is
/// there. It does not follow a later change of language.
class LanguageImage : public BaseMono {
public:
    const std::string& GetImagePath() const { return _imagePath; }

    /// A new path is shown at once.
    void SetImagePath(const std::string& path);

    /// The image on its object, or none.
    const Ref<Engine::UiImage>& GetImage();

    /// Shows the sprite of that full asset path; the image is hidden until it is there.
    void SetImage(const std::string& assetPath);

    void ListFields(FieldList& fields) override;
    void ListMethods(MethodList& methods) override;

    /// For scripts; the component does not read it.
    std::string language;

protected:
    void OnCreate() override;

private:
    /// Tries again every 0.2 s until the language table is read.
    void OnUpdate();

    std::string _imagePath;
    Ref<Engine::UiImage> _image;
    bool _hasLookedForImage = false;
    Ref<LanguageManager> _langManager;
};

}  // namespace Tovarin::Qor::UI
