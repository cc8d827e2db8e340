/*
 * Checks that the cards can be shown: each ally's card finds its frame and shadow sprites, and the
 * deck screen has as many slots as the saved deck.
 */
#include "check-content/Rules.h"
#include "data/Database.h"
#include "engine/render/Sprite.h"
#include "player/records/wallet/AssetSave.h"
#include "ui/menu/cards/CardPictures.h"
#include "ui/menu/cards/UIMain_Manage.h"

namespace CheckContent {
namespace {

void CheckCardPictures() {
    for (const AllyData& ally : Database::S()->Ally().allyTable) {
        // Only rows with Id 0 stand for a card. The default save likewise holds one card for each
        // ally type, with an id that ends in 0.
        if (ally.Id != 0) {
            continue;
        }
        const std::string id = UnitKey(ally.Type, ally.Id);
        for (const std::string& path : {CardPictures::Frame(ally.rarity), CardPictures::Shadow(id)}) {
            if (!Engine::Sprite::Find(path)) {
                Engine::Log::Error(R"(the card "{}" needs the sprite "{}")", id, path);
            }
        }
    }
}

void CheckDeckSlots() {
    // A surplus slot is as wrong as a missing one, so the counts must be equal.
    if (Engine::Template<UIMain_Manage>::Load("UI/UIMain_Manage")->SlotCount() != AssetSave::DeckSize) {
        Engine::Log::Error(R"("battleCards" needs the deck's {} slots)", AssetSave::DeckSize);
    }
}

} // namespace

void CheckCards(Report& report) {
    // A fault in the tables or the templates would only be told twice.
    if (report.FaultCount() == 0) {
        report.Check("tables/Ally.json", CheckCardPictures);
        report.Check("templates/UI/UIMain_Manage.json", CheckDeckSlots);
    }
}

} // namespace CheckContent
