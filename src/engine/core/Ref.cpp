/*
 * Throws on behalf of each `Ref<T>`, so that `Ref.h` needs no `Error.h`.
 */
#include "engine/core/Ref.h"

#include "engine/core/Error.h"

namespace Engine {

void Detail::FailOnNone() {
    throw Error("used a reference that is none: it was never set, or its target has been destroyed");
}

} // namespace Engine
