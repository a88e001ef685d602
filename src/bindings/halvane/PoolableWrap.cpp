/*
 * Binds `Poolable`, the base of pooled items, with a reset method and a writable created-from-pool
 * flag.
 */
#include "bindings/Unit.h"
#include "framework/pools/Poolable.h"

namespace Bindings {

BRASCA_UNIT(Halvane_PoolableWrap) {
    lua.Class<Poolable>("Poolable")
        .Method("Reset", &Poolable::Reset)
        .Constructor(New<>())
        .Property("IsCreatedFromPool", &Poolable::IsCreatedFromPool, &Poolable::SetCreatedFromPool);
}

}  // namespace Bindings
