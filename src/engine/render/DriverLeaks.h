#pragma once

namespace Engine {

/// The graphics driver leaks a little each time it starts. Under LeakSanitizer this excuses those leaks and no others;
/// elsewhere it does nothing. Call it while the driver is loaded.
void ExcuseDriverLeaks();

} // namespace Engine
