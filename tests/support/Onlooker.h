#pragma once

/// From now on prints "text PATH TEXT" as a text comes into sight, "button PATH X Y" where a button comes to rest, and
/// the same line with "no-" before it when that holds no longer. The script `onlooker.sh` reads them.
void AddOnlooker();
