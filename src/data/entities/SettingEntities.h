#pragma once

#include "data/entities/TableEntity.h"

/// The named settings. Read them through `GeneralTable` once the `Database` is built.
class DB_General final : public TableEntity<DB_General> {
    DB_COLUMNS((std::string, Name), (std::string, Value))

    /// The first row of that `ConfigKey`, or null; for what start-up needs before the `Database`.
    static const DB_General* FindSetting(std::string_view key) {
        return FindEntity([key](const DB_General& row) { return row.Name() == key; });
    }
};

/// A row is named after a language, and holds the text that the language list shows for it.
class DB_Language final : public TableEntity<DB_Language> {
    DB_COLUMNS((std::string, Language))
};

/// A row is one sound cue, and is named after its group.
class DB_SoundAnimation final : public TableEntity<DB_SoundAnimation> {
    DB_COLUMNS((std::string, Animation), (Texts, Paths), (float, Rate))
};
