#pragma once

#include "engine/core/Error.h"
#include "player/save/SaveRoot.h"

#include <optional>
#include <string>

/// The stored entry cannot be decrypted or parsed.
class UnreadableSaveError final : public Engine::Error {
public:
    using Error::Error;
};

/// The document's entry in the encrypted store. It never writes over anything that it has not read.
class SaveSlot {
public:
    explicit SaveSlot(std::string key) : m_Key(std::move(key)) {}

    const std::string& Key() const { return m_Key; }

    /// The stored document; none for a new player. One that an older version left in the plain store comes first, and
    /// is moved here. After an `UnreadableSaveError` the entry is set aside, and the slot is free for a new player.
    /// Any other `Error` is a failure of the store itself: the entry may well be sound, and stays as it is.
    std::optional<SaveRoot> Read();

    /// Whether a `Read` has seen the entry, readable or not. Until then `Write` is refused.
    bool WasRead() const { return m_Due != Due::Read; }

    /// After an `Error` the store holds the old document or the new one, whole. The document that this slot has
    /// written last is not written again.
    void Write(const SaveRoot& root);

private:
    /// What must happen before the entry may be written.
    enum class Due { Read, Migration, SetAside, Nothing };

    std::optional<SaveRoot> ReadPlain();
    std::optional<SaveRoot> ReadEncrypted();
    [[noreturn]] void GiveUpOnEntry(const std::exception& reason);

    void Settle();
    void TrySettle();
    void MigrateKey();
    void SetEntryAside();

    std::string m_Key;
    Due m_Due = Due::Read;

    /// The plain entry, while its migration is due.
    std::string m_PlainText;

    /// What the last `Write` has put in the store.
    std::string m_Written;
};
