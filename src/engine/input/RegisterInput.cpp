/*
 * Makes the input components known to the class registry, draggable and drop target alike.
 */
#include "engine/input/RegisterInput.h"

#include "engine/input/DragAndDrop.h"
#include "engine/scene/schema/ClassRegistry.h"

namespace Engine {

void RegisterInputClasses(ClassRegistry& registry) {
    registry.Add<Draggable, DropTarget>();
}

} // namespace Engine
