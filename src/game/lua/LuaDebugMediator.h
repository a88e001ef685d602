#pragma once

#include "ui/ViewMediator.h"

namespace Tovarin::Qor::UI {

/// A console that runs what is typed into it as Lua. The client itself never opens it.
class LuaDebugMediator : public ViewMediator {
public:
    static constexpr char Name[] = "LuaDebugMediator";
    static constexpr char ViewComponentAsset[] = "UI/Popup/LuaDebugPanel";
    static constexpr int Layer = ViewLayer::Top;

    explicit LuaDebugMediator(const std::string& mediatorName = {}, const std::string& assetPath = {})
        : ViewMediator(Settings<LuaDebugMediator>{mediatorName, assetPath}) {}

    void Start() override;

private:
    void Run() const;
    void Close() const;
};

}  // namespace Tovarin::Qor::UI
