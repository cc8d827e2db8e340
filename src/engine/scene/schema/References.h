#pragma once

#include <string_view>

namespace Engine {

class Component;
class Json;
class Object;

/// Finds the object that a template means by `path`, seen from `from`; a failure is reported at `place`.
///
/// "." is the object itself, ".." its parent and "/" the root. A path that begins with a plain name begins at the
/// nearest object of that name: the least deep one in or below `from`, else in or below its parent, and so on up.
Object& ResolveObject(Object& from, std::string_view path, const Json& place);

/// Whether "Class" or "Class#label" means this component. The class may be one that the component's own extends.
bool IsMeantBy(const Component& component, std::string_view name);

} // namespace Engine
