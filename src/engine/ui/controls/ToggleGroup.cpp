/*
 * Works out which toggles are on from its members at each call, so there is no second record to
 * keep in step. Toggles add and remove themselves.
 */
#include "engine/ui/controls/ToggleGroup.h"

#include "engine/core/FieldList.h"
#include "engine/ui/controls/Toggle.h"

namespace Engine {
namespace {

const Registration<ToggleGroup> ToggleGroupRegistration;

}  // namespace

std::vector<Ref<Toggle>> ToggleGroup::GetTogglesOn() const {
    std::vector<Ref<Toggle>> toggles;
    for (Toggle* member : _members)
        if (member->IsOn()) toggles.push_back(Share(member));
    return toggles;
}

void ToggleGroup::ListFields(FieldList& fields) {
    UiBehaviour::ListFields(fields);
    fields.Add("allowAllOff", allowsAllOff);
}

// The list holds references, so it stays valid if a listener changes the members.
void ToggleGroup::SwitchOffAllBut(const Toggle* kept) {
    for (const Ref<Toggle>& toggle : GetTogglesOn())
        if (toggle.get() != kept && Alive(toggle)) toggle->Switch(false);
}

}  // namespace Engine
