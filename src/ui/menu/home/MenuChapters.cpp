/*
 * Turns the save's newest unlocked chapter into an id and writes a chapter's labels, adding 1 for
 * display only, so ids stay zero-based everywhere else.
 */
#include "ui/menu/home/MenuChapters.h"

#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "player/save/GameData.h"

int MenuChapters::LastUnlocked() {
    const ChapterSave* chapter = GameData::S()->ChapterBag.GetLastChapterUnlocked();
    if (!chapter) {
        Engine::Fail("the save has no chapters");
    }
    return chapter->Id;
}

void MenuChapters::ShowName(int chapterId, Engine::Text& number, Engine::Text& title) {
    number.SetFormat("{0}", chapterId + 1);
    title.SetFormat("{0} {1}", Engine::Translate("General/Chapter"), chapterId + 1);
}
