/*
 * Checks loading and language texts from Lua, with two small built-in assets in place of real
 * content. The fixture publishes both managers as the globals resources and language. The tests
 * then load, look up, convert and unload assets, and fill placeholders in translated strings.
 */
#include <gmock/gmock.h>

#include "support/BoundLuaTest.h"
#include "support/Content.h"

namespace Bindings {
namespace {

class ResourceSurface : public Testing::BoundLuaTest {
protected:
    ResourceSurface() {
        Import({"Halvane"});
        lua->Run("resources, language = ResourceManager.Instance, LanguageManager.Instance");
    }

    // Members are built before the constructor body runs, so the content is in place by the time
    // the managers are first fetched.
    const Testing::BuiltInContent content{
        {{"UI/Home.template.json", "{}"}, {"Lang/en.json", R"({"Score": "{0}:{1}"})"}}};
};

TEST_F(ResourceSurface, LoadsAssetsAndChoosesTheFormOfGet) {
    // An item stores its path in lower case, yet the asset is still found and keeps the name Home.
    // LoadList calls back before it returns, so done is already true. The second argument of Get
    // may be a flag or a type name, and a type that does not match the asset gives nil. The JSON
    // key 'Score' is found as 'score'.
    ExpectResults({
        {"item = ResourceItem.New('UI/Home', Engine.SceneObject); return item.assetPath, item.cache, item.loadAll",
         "ui/home, true, false"},
        {"resources:LoadList({item, ResourceItem.New('Lang/en.json')}, function() done = true end); return done",
         "true"},
        {"item.cachedObject.name, item.versionType, item.type", "Home, Resource, Engine.SceneObject"},
        {"resources:Get('UI/Home').name, resources:Get('UI/Home', true).name", "Home, Home"},
        {"resources:Get('UI/Home', 'SceneObject').name, resources:Get('UI/Home', 'Sprite', true)", "Home, nil"},
        {"resources:GetString('Lang/en.json'), resources:GetString('none')", R"({"Score": "{0}:{1}"}, nil)"},
        {"resources:LoadJsonAsset('Lang/en.json', function(data) score = data:Get('score') end); return score",
         "{0}:{1}"},
        {"local other = ResourceManager.New(); other:SetResourceLoader(resources.resourceLoader); "
         "return other.resourceLoader == resources.resourceLoader",
         "true"},
        {"resources:UnloadUnusedAssets(); return resources:IsCached('UI/Home', 'SceneObject')", "false"},
    });
    ExpectErrors({{"resources:Load(nil)", "resource item"}, {"resources:SetResourceLoader(nil)", "resource loader"}});
}

TEST_F(ResourceSurface, FillsInTheTextsOfTheLanguage) {
    // A placeholder without an argument adds nothing, as '{1}' with one value shows. D and X
    // format integers, so the numbers are wrapped in System.Int64: D5 pads to five digits without
    // counting the sign, and 171 = 10 * 16 + 11 prints as ab. G3 keeps three significant digits.
    ExpectResults({
        {"language:Initialize('Lang', {'en', 'ar'}, 'en'); return language.isInited, language.Language", "true, en"},
        {"language.languages.Count, language.facade == Facade.Instance", "2, true"},
        {"language:Get('Score'), language:Get('Score', 2, 'one'), language:Format('{1}', 1)", "{0}:{1}, 2:one, "},
        {"language:Get(5)", "error: invalid arguments to method: Halvane.LanguageManager.Get"},
        {"language:Format('{0:D5} {1:X4} {2:D5} {3:x2} {4:G3}', System.Int64.New(42), System.Int64.New(255), "
         "System.Int64.New(-42), System.Int64.New(171), 1234.5678)",
         "00042 00FF -00042 ab 1.23E+03"},
    });
}

}  // namespace
}  // namespace Bindings
