/*
 * Makes and deletes driver objects through a table with one pair of functions for each kind. A
 * name of 0 means that there is no object yet.
 */
#include "engine/graphics/GpuHandle.h"

#include <GLES3/gl3.h>

#include "engine/core/Error.h"
#include "engine/system/display/Window.h"

namespace Engine {
namespace {

// Programs are made one at a time by functions of another shape, so small lambdas fit them to this
// one.
struct Functions {
    void (*create)(GLsizei, GLuint*);
    void (*destroy)(GLsizei, const GLuint*);
};

/// In the order of `GpuHandle::Kind`.
const Functions ByKind[] = {
    {glGenTextures, glDeleteTextures},
    {glGenBuffers, glDeleteBuffers},
    {glGenVertexArrays, glDeleteVertexArrays},
    {glGenFramebuffers, glDeleteFramebuffers},
    {glGenRenderbuffers, glDeleteRenderbuffers},
    {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
     [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }},
};

}  // namespace

unsigned GpuHandle::Get() {
    if (Exists()) return _name;
    if (!Window::Find()) throw Error("nothing can be drawn without a window");
    ByKind[static_cast<int>(_kind)].create(1, &_name);
    return _name;
}

void GpuHandle::Reset() {
    // Without a window the name is only forgotten, with no call to the driver; a later `Get` makes
    // a new object.
    if (Exists() && Window::Find()) ByKind[static_cast<int>(_kind)].destroy(1, &_name);
    _name = 0;
}

}  // namespace Engine
