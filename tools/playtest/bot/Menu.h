#pragma once

#include "playtest/bot/Sight.h"

#include <string_view>

/// What the campaign's bot reads off the menu, and what it does in each of its screens. Each `bool` answers whether it
/// pressed something; one that did not leaves the screen to the caller.
namespace Playtest::Menu {

/// The tabs' buttons, from the left.
enum class Tab { Shop = 0, Battle = 1, Cards = 2 };

/// The class of the topmost view but the tab bar, the wallet and a toast; empty when there is none.
std::string_view TopView();

/// Taps the tab's button.
bool Open(const Sight& sight, Tab tab);

/// Moves on from a battle's result, the news, a reward, an offer or an advertisement, and claims the calendar's ready
/// days, the hours away and the drops of a chest, each plainly and without an advertisement.
bool AnswerPopup(const Sight& sight);

/// Takes the quest line's reward, or opens the calendar, when either has one ready.
bool ClaimOnHome(const Sight& sight);

/// Opens the chest that the player can open for free, by a key or by gems, the golden one first.
bool OpenChest(const Sight& sight);

int Stamina();
int StaminaPerBattle();

/// Between two recharges of stamina, which come only while the game runs.
double SecondsToRecharge();

/// The chapters that are cleared, and all there are.
int ChaptersCleared();
int ChapterCount();

/// The one that the last battle played, and the one that the next should play.
int ChapterPlayed();
int LastChapterOpen();

} // namespace Playtest::Menu
