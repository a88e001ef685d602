/*
 * Checks the guide manager, its marked items and the panel's mediator from Lua. The fixture
 * supplies a UI root and a helper that makes bare objects, and keeps the manager's single instance
 * in the global guide. The first test is one long story: its snippets change the same manager, so
 * their order matters. The second works on mediators made by hand.
 */
#include <gmock/gmock.h>

#include "bindings/Unit.h"
#include "services/App.h"
#include "support/BoundLuaTest.h"
#include "support/Frames.h"
#include "support/UiStage.h"

namespace Bindings {
namespace {

using Testing::Frames;

struct GuideSurface : Testing::BoundLuaTest {
    GuideSurface() {
        Import({"Engine", "Tovarin.Qor.UI", "Halvane"});
        SetGlobal("root", stage.root);
        Tovarin::Qor::App::managersInited = true;
        lua->Run(R"(
            function Add(name)
                local rect = UiRect.Create(name, root)
                return rect.sceneObject
            end
            guide = UIGuideManager.Instance)");
    }

    const Testing::UiStage stage{{800, 600}};
};

TEST_F(GuideSurface, ScriptsMarkObjectsAndDriveTheGuide) {
    // The first object is given all the optional arguments, name appending, sub-keys and priority,
    // and the second none, so that the next checks can tell passed values from defaults.
    lua->Run(R"(
        shop, play = Add("Btn"), Add("Play")
        guide:SetGuideItemComponent(shop, " Shop ", true, {"back"}, 4)
        guide:SetGuideItemComponent(play, "play")
        item = shop:GetComponent(UIGuideItem))");
    Frames::Step();
    // The key keeps its blanks as given. Sub-keys left out read as an empty list rather than nil,
    // and a Lua table assigned to bindSubKeys becomes a list of the same length. The interval is
    // formatted to one decimal, so rounding in the stored number does not show.
    ExpectResults({
        {"item.key, item.priority, item.appendObjectNameToKey, item.bindSubKeys.Count, item.bindSubKeys[0]",
         " Shop , 4, true, 1, back"},
        {"local other = play:GetComponent(UIGuideItem); return other.priority, other.appendObjectNameToKey, "
         "other.bindSubKeys.Count",
         "0, false, 0"},
        {"item.priority = 7; item.bindSubKeys = {'a', 'b'}; return item.priority, item.bindSubKeys.Count", "7, 2"},
        {"string.format('%.1f', UIGuideManager.checkInterval), UIGuideManager.maxCheckTimes, "
         "UIGuideManager.minPriority, UIGuideManager.findRetry, UIGuideManager.missionListSortFields.Length",
         "0.3, 0, -99, 1, 1"},
        {"UIGuideManager.maxCheckTimes, UIGuideManager.findRetry = 5, 2; "
         "UIGuideManager.missionListSortFields = UIGuideManager.missionListSortFields; "
         "return UIGuideManager.maxCheckTimes, UIGuideManager.findRetry, UIGuideManager.missionListSortFields.Length",
         "5, 2, 1"},
    });

    // ReadStory(3) answers true once and then false, until ShowGuide is called for the next step,
    // after which it is true again. GetMissionList gives nil until the database has a
    // MissionProcess table, then an empty list.
    ExpectResults({
        {"guide:ShowGuide(shop, 'shop'); return guide.currentTarget == shop, guide.currentGuideInfo", "true, nil"},
        {"guide:ReadStory(3), guide:ReadStory(3)", "true, false"},
        {"local step = Data.New(); step:Set('seq', 2); guide:ShowGuide(play, 'play', step, 0); "
         "return guide.currentGuideInfo == step, guide:ReadStory(3)",
         "true, true"},
        {"guide:GetMissionList()", "nil"},
        {"Tovarin.Qor.App.Database:AddTable(Table.New('MissionProcess', 'missionId')); "
         "return guide:GetMissionList().Count",
         "0"},
    });
    // Goes through the remaining calls in one run, with a guide still showing from above; by the
    // end no target may be left.
    ExpectResults(
        {{"guide:Disable(); guide:Enable(); guide:SkipGuide('1', 2); guide:Clear(); guide:Close(); "
          "guide:StartGuide(); guide:ClearMissionList(); guide:RemoveGuideItem(item); "
          "guide:AddGuideItem(item); return guide.currentTarget",
          "nil"}});
    // SkipGuide('1') counts as two arguments because the manager itself is one. AddGuideItem wants
    // the component, not the object that carries it.
    ExpectErrors({
        {"guide:ShowGuide(shop)", "invalid arguments to method: Tovarin.Qor.UI.UIGuideManager.ShowGuide"},
        {"guide:SkipGuide('1')", "takes '2' arguments"},
        {"guide:AddGuideItem(shop)", "UIGuideItem expected"},
        {"guide.currentTarget = play", "currentTarget"},
    });
}

TEST_F(GuideSurface, TheGuidePanelsMediatorCanBeMadeAndTold) {
    // Name and asset passed to the constructor replace the class's defaults, while two nils fall
    // back on them. The third snippet shows and closes a mediator that was given no target, and
    // its data must outlast ClosePrepare.
    ExpectResults({
        {"GuideMediator.Name, GuideMediator.ViewComponentAsset, GuideMediator.Layer",
         "GuideMediator, UI/Guide/GuidePanel, 2"},
        {"local panel = GuideMediator.New('Guide2', 'UI/Guide/Other'); "
         "return panel.MediatorName, panel.ViewObjectAsset, panel:ListNotifications()[0], panel.targetRt",
         "Guide2, UI/Guide/Other, OnShowGuide, nil"},
        {"local panel = GuideMediator.New(nil, nil); panel.currentData = Data.New(); "
         "panel:SetVisible(true); panel:ClosePrepare(); return panel.MediatorName, panel.currentData ~= nil",
         "GuideMediator, true"},
        {"GuideMediator.spotStartSize = Vector2.New(4, 6); return GuideMediator.spotStartSize.y", "6"},
    });
    // Both the static Name and the instance's targetRt can be read but not assigned.
    ExpectErrors({
        {"GuideMediator.New(1, 2, 3)", "invalid arguments to ctor method: Tovarin.Qor.UI.GuideMediator.New"},
        {"GuideMediator.New('a', 'b').targetRt = nil", "targetRt"},
        {"GuideMediator.Name = 'x'", "Name"},
    });
}

}  // namespace
}  // namespace Bindings
