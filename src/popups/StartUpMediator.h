#pragma once

#include "ui/ViewMediator.h"

namespace Tovarin::Qor::UI {

/// The logo and a line of play tips, from the start until the game is entered. The login scene is loaded while it
/// shows.
class StartUpMediator : public ViewMediator {
public:
    static constexpr char Name[] = "StartUpMediator";
    static constexpr char ViewComponentAsset[] = "Built-In/UI/StartUp/StartUpPanel";
    static constexpr int Layer = ViewLayer::UIBase;

    explicit StartUpMediator(const std::string& mediatorName = {}, const std::string& assetPath = {});

    std::vector<std::string> ListNotifications() override;
    void HandleNotification(const Ref<INotification>& notification) override;
    void Start() override;

    /// A hidden panel that is shown again has started already, and takes the login scene back here.
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPlayTips() const;
};

}  // namespace Tovarin::Qor::UI
