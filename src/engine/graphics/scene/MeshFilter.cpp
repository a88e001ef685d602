/*
 * Lists the mesh reference as a field, after those of the component base.
 */
#include "engine/graphics/scene/MeshFilter.h"

#include "engine/core/FieldList.h"

namespace Engine {
namespace {

const Registration<MeshFilter> MeshFilterRegistration;

}  // namespace

void MeshFilter::ListFields(FieldList& fields) {
    Component::ListFields(fields);
    fields.Add("mesh", _mesh);
}

}  // namespace Engine
