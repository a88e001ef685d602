#pragma once

#include "framework/data/Data.h"
#include "ui/ViewMediator.h"

namespace Tovarin::Qor::UI {

/// A panel that is filled from the record of one notification, which it hears only while it is shown.
class PopupMediator : public ViewMediator {
public:
    std::vector<std::string> ListNotifications() override { return {_dataNotification}; }
    void HandleNotification(const Ref<INotification>& notification) override;

    /// Replaces what the popup showed and did before. Null leaves it as it is.
    void Show(const Ref<Data>& data);

protected:
    template <class Panel>
    PopupMediator(const Settings<Panel>& given, const char* dataNotification)
        : ViewMediator(given), _dataNotification(dataNotification) {}

    virtual void Fill(const Data& data) = 0;

    /// The record's callback at that key, given by the client or as a script's function; none for anything else.
    static Action GetAction(const Data& data, const char* key);

    /// Sets the label at that path, shaped for the language.
    void SetText(std::string_view path, const std::string& text) const;

    /// Makes `action` all that a click on the button at that path does.
    void SetClick(std::string_view path, const Action& action) const;

    /// The button's label is `text`, or failing that the language's text of `defaultKey`.
    void SetLabel(std::string_view path, const std::string& text, std::string_view defaultKey) const;

private:
    const char* _dataNotification;
};

}  // namespace Tovarin::Qor::UI
