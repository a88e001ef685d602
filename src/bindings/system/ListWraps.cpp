/*
 * Instantiates the shared list members for three item types: texts, data references and scene
 * object references.
 */
#include "bindings/Unit.h"
#include "bindings/system/ListMembers.h"
#include "engine/scene/SceneObject.h"
#include "framework/data/IData.h"

namespace Bindings {

// Texts can be sorted and binary-searched without a comparison; the other two item types need the
// script to pass one.
BRASCA_UNIT(System_Collections_Generic_List_stringWrap) {
    ListMembers<std::string>::Add(lua.GenericClass<List<std::string>>());
}

BRASCA_UNIT(System_Collections_Generic_List_Halvane_IDataWrap) {
    ListMembers<Ref<IData>>::Add(lua.GenericClass<List<Ref<IData>>>());
}

BRASCA_UNIT(System_Collections_Generic_List_Engine_SceneObjectWrap) {
    ListMembers<Ref<SceneObject>>::Add(lua.GenericClass<List<Ref<SceneObject>>>());
}

}  // namespace Bindings
