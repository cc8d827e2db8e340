#pragma once

namespace Engine {
class Text;
} // namespace Engine

/// What the menu's screens say about chapters.
namespace MenuChapters {

/// The id of the chapter that the player has come to. An `Error` for a save without chapters.
int LastUnlocked();

/// The player counts from 1: "2" and "Chapter 2" for the id 1.
void ShowName(int chapterId, Engine::Text& number, Engine::Text& title);

} // namespace MenuChapters
