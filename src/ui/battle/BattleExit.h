#pragma once

/// The two ways of giving a battle up. Each lets time run again, forgets the chapter's snapshot and changes the scene.
namespace BattleExit {

/// To the menu.
void Quit();

/// To the same chapter's first wave.
void Replay();

} // namespace BattleExit
