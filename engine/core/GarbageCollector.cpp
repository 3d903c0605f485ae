/*
 * Counts each request and has malloc_trim return free heap memory to the system.
 */
#include "engine/core/GarbageCollector.h"

#include <malloc.h>

namespace engine {

void GarbageCollector::Collect() {
    ++s_collections;
    malloc_trim(0);
}

} // namespace engine
