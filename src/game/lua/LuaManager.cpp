#include "game/lua/LuaManager.h"

#include <unistd.h>

#include <algorithm>
#include <array>

#include "engine/assets/AssetFormat.h"
#include "engine/assets/TextAsset.h"
#include "engine/script/CModules.h"
#include "engine/script/LuaState.h"
#include "engine/script/ScriptDelegate.h"
#include "engine/script/ScriptFileLoader.h"
#include "engine/script/ScriptLooper.h"
#include "engine/script/ScriptRoutines.h"
#include "engine/script/ScriptTable.h"
#include "engine/text/Parse.h"
#include "engine/text/Regex.h"
#include "engine/text/Strings.h"
#include "engine/text/Unicode.h"
#include "framework/time/CoroutineProvider.h"
#include "resources/ResourceManager.h"
#include "resources/VersionManager.h"
#include "services/constants/AppConst.h"
#include "services/constants/LuaConst.h"

namespace Tovarin::Qor {
namespace {

using Engine::LuaState, Engine::TextAsset, Engine::ToLower;

const Registration<LuaManager> LuaManagerRegistration;

std::string FullName(const std::string& moduleName, const std::string& funcName) {
    return moduleName.empty() ? funcName : moduleName + "." + funcName;
}

/// A field as a formula sees it. It is handed over as a value, so no text can become code.
Value AsOperand(const Value& field) {
    const std::string text = field.ToString();
    if (text.empty()) return 0;
    if (const auto number = Engine::TryParse<double>(text)) return *number;
    if (field.If<bool>()) return field;
    return text == "true" || text == "false" ? Value(text == "true") : Value(text);
}

/// "assets/res/lua/ui/login.lua.bytes" is the script "lua/ui/login.lua".
std::string ScriptOfAsset(std::string_view assetName) {
    const std::string name = ToLower(assetName);
    const size_t folder = name.find(ToLower(LuaManager::LuaPath));
    return Engine::Replace(name.substr(folder == std::string::npos ? 0 : folder), FrameworkConst::BytesExtension, "");
}

}  // namespace

void LuaManager::Initialize(const Action& callbackOnInited) {
    _isInited = false;
    _requiredFiles.clear();
    _callbackOnInited = callbackOnInited;
    if (_isBound) return LoadLuaFiles();
    if (_lua) return;  // The binder has it, and goes on from there.

    InitLoader();
    _lua = Make<LuaState>();
    OpenLibs();
    Bind();
}

std::optional<ScriptHost::Values> LuaManager::CallFunction(const std::string& moduleName, const std::string& funcName,
                                                           bool needReturn, const Values& args) {
    const std::string name = FullName(moduleName, funcName);
    const auto function = _isInited && !name.empty() ? _lua->FindFunction(name) : nullptr;
    if (!function) return std::nullopt;

    LuaState::SetLastCallName(name);
    if (needReturn)
        return Engine::ScriptDelegate<Delegate<std::optional<Values>(const Values&)>>::Around(function)(args);
    function->Call(args);
    return std::nullopt;
}

bool LuaManager::HasFunction(const std::string& moduleName, const std::string& funcName) const {
    return _isBound && _lua->HasFunction(FullName(moduleName, funcName));
}

Value LuaManager::RunCode(const std::string& code, const std::string& chunkName) {
    return GetState().Run(code, chunkName);
}

float LuaManager::CountFormula(const std::string& strFormula, const Ref<IData>& data) {
    static const Engine::Regex FieldPattern(R"((?i)#\{([a-z0-9_]+)\})");
    std::vector<std::string> names;
    Values operands;
    for (const auto& match : FieldPattern.FindAll(Engine::ToUtf16(strFormula))) {
        const std::string name = Engine::ToUtf8(match[1].text);
        if (std::ranges::count(names, name) > 0) continue;
        names.push_back(name);
        operands.push_back(AsOperand(data ? data->Get(name) : Value()));
    }

    const std::string expression = FieldPattern.Replace(strFormula, "$1");
    const std::string locals = names.empty() ? "" : fmt::format("local {} = ...\r\n", Engine::Join(names, ", "));
    const Value result =
        GetState().Compile(fmt::format("{}return {}\r\n", locals, expression), expression)->Call(operands);
    return result.IsNone() ? 0 : Engine::Parse<float>(result.ToString());
}

void LuaManager::Require(const std::string& fileName, bool forceReload) {
    const std::string name = ToLower(fileName);
    if (!name.ends_with(FrameworkConst::LuaExtension) || (IsRequired(name) && !forceReload)) return;
    const Ref<ResourceManager>& resources = ResourceManager::Instance();
    // A loading run unloads the bundle once its callbacks have run, so a panel's script that is required later, at
    // the panel's start or at a second bind, is the copy that the load left in the cache.
    Ref<TextAsset> script = resources->GetResourceLoader()->LoadAsset<TextAsset>(name);
    if (!script) script = resources->Get<TextAsset>(name);
    if (!script || script->GetBytes().empty()) return;

    _requiredFiles.insert(name);
    RunCode(script->GetText(), name);
    resources->Unref(name);
}

bool LuaManager::IsRequired(std::string_view fileName) const {
    return _requiredFiles.contains(ToLower(fileName));
}

void LuaManager::LoadList(const std::vector<std::string>& files, const Action& callback) {
    ResourceItems items;
    for (const std::string& file : files)
        if (!IsRequired(file)) items.push_back(ResourceItem::For<TextAsset>(file));
    if (items.empty()) return callback();

    const auto run = [this, files, callback] {
        for (const std::string& file : files) Require(file);
        callback();
    };
    ResourceManager::Instance()->LoadList(items, {this, run}, true);
}

std::string LuaManager::GetModuleName(std::string_view mediatorName) {
    return std::string(Engine::LastSegment(mediatorName));
}

std::string LuaManager::LocalMachineName() {
    std::array<char, 256> name{};
    if (gethostname(name.data(), name.size() - 1) != 0 || name[0] == '\0') return "localhost";
    return name.data();
}

void LuaManager::OpenZbsDebugger(const std::string& ip) {
    if (std::error_code unreachable; !std::filesystem::is_directory(LuaConst::zbsDir, unreachable)) {
        if (FrameworkConst::Debug) DebugEx::LogWarning("ZeroBraneStudio not install or LuaConst.zbsDir not right");
        return;
    }
    GetState().GetGlobals()->Set("DebugServerIp", ip);
    if (!LuaConst::openLuaSocket) OpenLuaSocket();
    Engine::ScriptFileLoader::Get().AddSearchPath(LuaConst::zbsDir);
}

void LuaManager::OpenPanel(const std::string& panel, bool monopoly, const Action& callback,
                           const std::string& parentPanel) {
    _panels->OpenPanel(panel, monopoly, callback, parentPanel);
}

void LuaManager::OpenSubPanel(const std::string& panel, const std::string& parent, const Action& callback) {
    _panels->OpenSubPanel(panel, parent, callback);
}

void LuaManager::ClosePanel(const std::string& panel, bool destroy, bool closeTooltip, const Action& callback) {
    _panels->ClosePanel(panel, destroy, closeTooltip, callback);
}

void LuaManager::BackPanel(const Action& callback, bool closeAll) {
    _panels->BackPanel(callback, closeAll);
}

Engine::ScriptFileLoader& LuaManager::InitLoader() {
    Engine::ScriptFileLoader& loader = Engine::ScriptFileLoader::Get();
    loader.AddSearchPath(LuaConst::luaResDir());
    loader.AddSearchPath(LuaConst::luaDir());
    return loader;
}

void LuaManager::OpenLibs() {
    using namespace Engine::CModules;
    for (const Engine::CModule* module : {&Protobuf, &Struct, &Lpeg}) _lua->Open(*module);
    if (LuaConst::openLuaSocket) OpenLuaSocket();
}

void LuaManager::Bind() {
    if (!_binder) throw Error("the Lua host was given no binder");
    CoroutineProvider::Instance()->StartRoutine(_binder(_lua, {this, &LuaManager::BindCompleted}));
}

void LuaManager::BindCompleted() {
    _isBound = true;
    Engine::OpenScriptRoutines(*_lua, *this);
    LoadLuaFiles();
}

void LuaManager::LoadLuaFiles() {
    ResourceManager::Instance()->Load(ResourceItem::For<TextAsset>(mainLuaFile), {this, &LuaManager::OnLoadFinished},
                                      true);
}

void LuaManager::StartMain() {
    Require(mainLuaFile);
    LoadRequireList();
}

void LuaManager::LoadRequireList() {
    std::vector<std::string> files;
    for (const Value& entry : CallFunction("", "RequireList", true).value_or(Values()))
        files.push_back(entry.To<std::string>());
    LoadList(files, {this, &LuaManager::CallMain});
}

void LuaManager::CallMain() {
    if (!_isInited) return;
    if (!_lua->HasFunction("Main"))
        return Engine::Log::Error(
            fmt::format("the scripts define no function Main{}",
                        IsRequired(mainLuaFile) ? "" : ": " + mainLuaFile + " could not be loaded"));
    _lua->FindFunction("Main")->Call();
    _callbackOnInited();
}

void LuaManager::OnCreate() {
    ScriptHost::Set(Share(this));
}

// Only at the program's end: closing the state flushes the files that scripts left open.
void LuaManager::Release() {
    _isBound = _isInited = false;
    _lua = nullptr;
    ManagerMono::Release();
}

LuaState& LuaManager::GetState() const {
    if (!_isBound) throw Error("the Lua state is not ready");
    return *_lua;
}

int LuaManager::LuaOpen_Socket_Core(lua_State* state) {
    return Engine::CModules::SocketCore.open(state);
}

int LuaManager::LuaOpen_Mime_Core(lua_State* state) {
    return Engine::CModules::MimeCore.open(state);
}

void LuaManager::OpenLuaSocket() {
    LuaConst::openLuaSocket = true;
    _lua->Preload({Engine::CModules::SocketCore.name, LuaOpen_Socket_Core});
    _lua->Preload({Engine::CModules::MimeCore.name, LuaOpen_Mime_Core});
}

void LuaManager::OnLoadFinished() {
    if (!Alive(_loop)) {
        _lua->Start();
        _loop = GetSceneObject().AddComponent<Engine::ScriptLooper>();
        _loop->SetState(*_lua);
    }
    _isInited = true;

    const std::string bundleName = std::string(AppConst::LuaScriptPackName) + VersionManager::AssetTail;
    if (const auto bundle = ResourceManager::Instance()->GetResourceLoader()->GetLoadedAssetBundle(bundleName))
        for (const std::string& assetName : std::vector(bundle->GetAssetNames())) Require(ScriptOfAsset(assetName));
    StartMain();
}

}  // namespace Tovarin::Qor
