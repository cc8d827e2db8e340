#include "player/save/SaveSlot.h"

#include "engine/core/Log.h"
#include "engine/storage/EncryptedPreferences.h"
#include "engine/storage/StoreFile.h"

#include <functional>
#include <string_view>

using Engine::EncryptedPreferences;
using Engine::Shelf;
using Engine::StoreFile;

namespace {

/// Names a document in the log, so that what a start reads can be matched with what an earlier run wrote.
std::string Fingerprint(std::string_view text) {
    return fmt::format("{} bytes, digest {:016x}", text.size(), std::hash<std::string_view>()(text));
}

} // namespace

std::optional<SaveRoot> SaveSlot::Read() {
    if (std::optional<SaveRoot> older = ReadPlain()) {
        m_Due = Due::Migration;
        TrySettle();
        return older;
    }
    std::optional<SaveRoot> stored = ReadEncrypted();
    m_Due = Due::Nothing;
    return stored;
}

void SaveSlot::Write(const SaveRoot& root) {
    std::string text = root.ToJson();
    Settle();
    // The quit saves twice in a row, and each write waits for the disk several times.
    if (text == m_Written) {
        return;
    }
    Engine::Log::Info("Writing the save: {}", Fingerprint(text));
    EncryptedPreferences::Get().Write(m_Key, text);
    EncryptedPreferences::Get().Flush();
    m_Written = std::move(text);
}

std::optional<SaveRoot> SaveSlot::ReadPlain() {
    const std::optional<Engine::StoredValue> entry = StoreFile::Get().Read(Shelf::Plain, m_Key);
    if (!entry) {
        return std::nullopt;
    }
    const auto* text = std::get_if<std::string>(&*entry);
    m_PlainText = text ? *text : "";
    try {
        return SaveRoot::FromJson(m_PlainText, m_Key);
    } catch (const Engine::Error& error) {
        Engine::Log::Error("The save in the plain store is unreadable, and stays there: {}", error.what());
        return std::nullopt;
    }
}

std::optional<SaveRoot> SaveSlot::ReadEncrypted() {
    std::optional<std::string> text;
    try {
        text = EncryptedPreferences::Get().Read(m_Key);
    } catch (const Engine::DecryptionError& error) {
        GiveUpOnEntry(error);
    }
    if (!text) {
        return std::nullopt;
    }
    try {
        SaveRoot root = SaveRoot::FromJson(*text, m_Key);
        Engine::Log::Info("Read the save: {}", Fingerprint(*text));
        return root;
    } catch (const Engine::Error& error) {
        GiveUpOnEntry(error);
    }
}

void SaveSlot::GiveUpOnEntry(const std::exception& reason) {
    m_Due = Due::SetAside;
    TrySettle();
    throw UnreadableSaveError(fmt::format("the save is unreadable: {}", reason.what()));
}

void SaveSlot::Settle() {
    switch (m_Due) {
    case Due::Read: Engine::Fail("the stored save has not been read, so it is left as it is");
    case Due::Migration: MigrateKey(); break;
    case Due::SetAside: SetEntryAside(); break;
    case Due::Nothing: break;
    }
    m_Due = Due::Nothing;
}

/// What fails here stays due, and the next `Write` tries it again.
void SaveSlot::TrySettle() {
    Engine::Guarded([this] { Settle(); }, [this] { return m_Key; });
}

/// No newer save may be written until the plain entry is gone, or the next start would put the old one back.
void SaveSlot::MigrateKey() {
    SetEntryAside();
    EncryptedPreferences::Get().Write(m_Key, m_PlainText);
    StoreFile::Get().Delete(Shelf::Plain, m_Key);
}

void SaveSlot::SetEntryAside() {
    EncryptedPreferences& store = EncryptedPreferences::Get();
    if (store.Has(m_Key)) {
        Engine::Log::Warning(R"(The former save is kept under the key "{}")", store.SetAside(m_Key));
    }
}
