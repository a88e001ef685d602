#pragma once

#include "engine/ui/UiRect.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/events/RayCaster.h"
#include "framework/events/EventManager.h"
#include "support/Frames.h"
#include "support/UiStage.h"
#include "widgets/lists/ScrollViewFlow.h"
#include "widgets/lists/ScrollViewReused.h"

namespace Testing {

/// A scroll view of 400 by 300 at the lower left of the screen, its content, and an inactive template of a 100 by 50
/// cell, both pinned at their upper left. The content stretches across a vertical view, or along a horizontal one.
struct ListStage : UiStage {
    using Rect = Engine::Rect;
    using UiRect = Engine::UiRect;

    explicit ListStage(bool isVertical = true, Rect place = {0, 0, 400, 300}) {
        root->AddComponent<Engine::RayCaster>();
        view = Add<Engine::ScrollView>(place);
        view->movement = Engine::ScrollView::Movement::Clamped;
        view->hasInertia = false;
        auto& contentRect = UiRect::Create("Content", &view->GetSceneObject());
        contentRect.SetAnchorMin(isVertical ? Engine::Vector2(0, 1) : Engine::Vector2(0, 0));
        contentRect.SetAnchorMax(isVertical ? Engine::Vector2(1, 1) : Engine::Vector2(0, 1));
        contentRect.SetPivot({0, 1});
        contentRect.SetSizeDelta({0, 0});
        content = Engine::Share(&contentRect);
        view->content = content;

        auto& cellRect = UiRect::Create("Cell", root.get());
        cellRect.SetAnchorMin({0, 1});
        cellRect.SetAnchorMax({0, 1});
        cellRect.SetPivot({0, 1});
        cellRect.SetSizeDelta({100, 50});
        cell = Engine::Share(&cellRect.GetSceneObject());
        cell->SetActive(false);
    }

    template <class List>
    Engine::Ref<List> AddList() const {
        return content->GetSceneObject().AddComponent<List>();
    }

    /// From now on provider events wait for the next frame.
    static void StartQueue() {
        Halvane::EventManager::Instance();
        Frames::Step();
    }

    static Engine::Ref<Halvane::Data> Record(int number) { return Halvane::Data::Of({{"n", number}}); }

    Engine::Ref<Engine::ScrollView> view;
    Engine::Ref<UiRect> content;
    Engine::Ref<Engine::SceneObject> cell;
};

}  // namespace Testing
