/*
 * Gives records their default asset classes, each with a `Clear` that suits its record. Some
 * records are simply replaced by a fresh value or restore themselves through `LoadDefault`; those
 * with lists set up in the asset are reset entry by entry. `SaveDefaultPath` builds the asset's
 * path from the struct's name, so a struct and its asset must be renamed together.
 */
#pragma once

#include "player/save/ISaveDefault.h"
#include "player/save/SaveRoot.h"

// The assets in content/assets/Default/: one for each record but the offline reward's.

struct CurrencyBagSaveDefault final : ISaveDefault<CurrencyBagSave> {
    void Clear() override { SetEveryAmount(0.0f); }
    void CheatAllCurrency() { SetEveryAmount(1e9f); }

private:
    // Changes amounts only. The currencies listed in the asset stay, since an older save is
    // matched against them.
    void SetEveryAmount(float amount);
};

struct StaminaSaveDefault final : ISaveDefault<StaminaSave> {
    void Clear() override;
};

struct ChapterBagSaveDefault final : ISaveDefault<ChapterBagSave> {
    void Clear() override;

    /// Clears every chapter before that one, and opens it.
    void CheatChapterCompleteTo(int chapterId);
};

struct TutorialSaveDefault final : ISaveDefault<TutorialSave> {
    void Clear() override { Value.LoadDefault(); }
};

struct UnlockSaveDefault final : ISaveDefault<UnlockSave> {
    void Clear() override { Value.LoadDefault(); }
};

struct RateSaveDefault final : ISaveDefault<RateSave> {
    // Puts every field back to its initialiser in the record, so a new field needs no change here.
    void Clear() override { Value = {}; }
};

struct RemoteConfigSaveDefault final : ISaveDefault<RemoteConfigSave> {
    // Leaves `Value` as the asset has it. The body is there because `Clear` is pure virtual in the
    // base.
    void Clear() override {}
};

struct SettingSaveDefault final : ISaveDefault<SettingSave> {
    void Clear() override { Value = {}; }
};

struct AssetSaveDefault final : ISaveDefault<AssetSave> {
    void Clear() override { Value.LoadDefault(); }
};

struct PlayerQuestSaveDefault final : ISaveDefault<PlayerQuestSave> {
    // Resets each quest in place. Assigning an empty record instead would lose the list of quests
    // itself.
    void Clear() override { std::ranges::for_each(Value.Quests, &QuestSave::Reset); }
};

struct DailyQuestSaveDefault final : ISaveDefault<DailyQuestSave> {
    void Clear() override { std::ranges::for_each(Value.Quests, &QuestSave::Reset); }
};

struct AchievementSaveDefault final : ISaveDefault<AchievementSave> {
    void Clear() override;
};

struct ChestsSaveDefault final : ISaveDefault<ChestsSave> {
    void Clear() override { Value.LoadDefault(); }
};

struct DailyRewardSaveDefault final : ISaveDefault<DailyRewardSave> {
    void Clear() override;
};

struct OffersSaveDefault final : ISaveDefault<OffersSave> {
    void Clear() override { Value.LoadDefault(); }
};
