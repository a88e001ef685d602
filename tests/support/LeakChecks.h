#pragma once

namespace Testing {

/// The GL driver leaks a little in a module that is unloaded before the check runs, so no suppression can name it. A
/// test that opens a context sets this.
inline bool hasOpenedGl = false;

}  // namespace Testing
