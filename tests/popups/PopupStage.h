#pragma once

#include <gmock/gmock.h>

#include "engine/assets/BuiltInResources.h"
#include "engine/system/Application.h"
#include "engine/ui/events/RayCaster.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/text/UiText.h"
#include "popups/PopupManager.h"
#include "resources/LanguageManager.h"
#include "support/Hands.h"
#include "support/TempFolder.h"
#include "support/UiStage.h"
#include "widgets/buttons/ButtonEx.h"

namespace Testing {

/// A screen of 1280 by 720 pixels with the sample game's templates, on whose root canvas buttons can be pressed.
struct PopupStage : testing::Test, UiStage {
    template <class T>
    using Ref = Engine::Ref<T>;

    PopupStage() : UiStage({1280, 720}) {
        Engine::Application::SetPersistentFolder(folder.GetPath());
        Engine::BuiltInResources::Open(BRASCA_SAMPLE);
        root->AddComponent<Engine::RayCaster>();
    }

    /// The first object of that name on screen by then, or null.
    Ref<Engine::SceneObject> PartAfter(double seconds, std::string_view name) const {
        Frames::RunFor(seconds);
        for (const auto& rect : root->GetComponentsInChildren<Engine::UiRect>())
            if (rect->GetName() == name) return Engine::Share(&rect->GetSceneObject());
        return nullptr;
    }

    /// The text of the first label of that name, or "nothing".
    std::string TextAfter(double seconds, std::string_view name) const {
        const auto part = PartAfter(seconds, name);
        const auto label = part ? part->GetComponentInChildren<Engine::UiText>() : nullptr;
        return label ? label->GetText() : "nothing";
    }

    static Engine::Rect BoundsOf(const Engine::SceneObject& part) {
        return Engine::Require(Engine::UiRect::Of(&part), "the rectangle").GetScreenBounds();
    }

    Ref<Tovarin::Qor::UI::ButtonEx> AddButton(const Engine::Rect& place) const {
        return Add<Engine::UiImage>(place)->GetSceneObject().AddComponent<Tovarin::Qor::UI::ButtonEx>();
    }

    /// Loads the sample's table of that language.
    static void Speak(const std::string& language) {
        bool isLoaded = false;
        Halvane::LanguageManager::Instance()->Initialize("Languages", {"en", "ar", "zh"}, language,
                                                         [&] { isLoaded = true; });
        EXPECT_TRUE(Frames::Await([&] { return isLoaded; }));
    }

    TempFolder folder;
    Tovarin::Qor::PopupManager& popups = *Tovarin::Qor::PopupManager::Instance();
};

}  // namespace Testing
