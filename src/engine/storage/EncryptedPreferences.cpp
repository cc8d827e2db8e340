/*
 * Encrypts texts with libsodium and keeps them on the encrypted shelf of `StoreFile`. `Open`
 * derives the secret that `Read` and `Write` use, and must come first, as every public method but
 * `Open` checks. An entry that cannot be decrypted is still there for `Has`, makes `Read` throw,
 * and can be moved out of the way with `SetAside`, which frees its key for a new text.
 */
#include "engine/storage/EncryptedPreferences.h"

#include "engine/storage/StoreFile.h"

#include <sodium.h>

namespace Engine {
namespace {

constexpr std::string_view SetAsideMark = ".unreadable-";

/// An entry is a nonce, then the box: the authentication tag and the encrypted text.
constexpr std::size_t NonceSize = crypto_secretbox_NONCEBYTES;
constexpr std::size_t Overhead = NonceSize + crypto_secretbox_MACBYTES;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// The nonce is drawn anew for each call, so the same text gives a different entry each time. It is
// stored in front because decryption needs it. With a nonce of 24 bytes and a tag of 16, a text of
// 3 bytes becomes an entry of 43.
std::string Encrypt(std::string_view text, const unsigned char* secret) {
    std::string entry(Overhead + text.size(), '\0');
    unsigned char* nonce = WritableBytes(entry);
    randombytes_buf(nonce, NonceSize);
    crypto_secretbox_easy(nonce + NonceSize, Bytes(text), text.size(), nonce, secret);
    return entry;
}

std::optional<std::string> Decrypt(const StoredValue& value, const unsigned char* secret) {
    const auto* entry = std::get_if<std::string>(&value);
    // The size check must come before the subtraction below, which would wrap around for a shorter
    // entry. An entry of exactly `Overhead` bytes is valid and holds an empty text.
    if (!entry || entry->size() < Overhead) {
        return std::nullopt;
    }
    std::string text(entry->size() - Overhead, '\0');
    const unsigned char* nonce = Bytes(*entry);
    // The tag is verified here, so a changed entry or a wrong secret gives none instead of garbled
    // text.
    if (crypto_secretbox_open_easy(WritableBytes(text), nonce + NonceSize, entry->size() - NonceSize, nonce, secret) !=
        0) {
        return std::nullopt;
    }
    return text;
}

} // namespace

void EncryptedPreferences::Open(std::string_view password, std::string_view salt) {
    static_assert(std::tuple_size_v<Secret> == crypto_secretbox_KEYBYTES);
    // A repeated start answers 1, which is no failure, so `Open` can run again.
    if (sodium_init() < 0) {
        Fail("the encryption library cannot start");
    }
    // Both ship with the game, so a slow password hash would guard nothing. The length keeps the two apart.
    const std::string material = fmt::format("{}:{}{}", salt.size(), salt, password);
    // Salt "ab" with password "c" gives "2:abc", and salt "a" with password "bc" gives "1:abc", so
    // their secrets differ. A later `Open` replaces the secret, and entries written under a
    // different one then fail in `Read`.
    Secret& secret = m_Secret.emplace();
    crypto_generichash(secret.data(), secret.size(), Bytes(material), material.size(), nullptr, 0);
}

bool EncryptedPreferences::Has(std::string_view key) const {
    RequireOpen();
    return StoreFile::Get().Read(Shelf::Encrypted, key).has_value();
}

std::optional<std::string> EncryptedPreferences::Read(std::string_view key) const {
    RequireOpen();
    const std::optional<StoredValue> entry = StoreFile::Get().Read(Shelf::Encrypted, key);
    if (!entry) {
        return std::nullopt;
    }
    std::optional<std::string> text = Decrypt(*entry, m_Secret->data());
    if (!text) {
        throw DecryptionError(fmt::format("{}: cannot decrypt \"{}\": it was altered, or written with another password",
                                          StoreFile::Get().Path(), key));
    }
    return text;
}

void EncryptedPreferences::Write(std::string_view key, std::string_view text) {
    RequireChangeable(key);
    StoreFile::Get().Write(Shelf::Encrypted, key, Encrypt(text, m_Secret->data()));
}

void EncryptedPreferences::Delete(std::string_view key) {
    RequireChangeable(key);
    StoreFile::Get().Delete(Shelf::Encrypted, key);
}

void EncryptedPreferences::Flush() {
    RequireOpen();
    StoreFile::Get().Flush();
}

// For "save" the first choice is "save.unreadable-1", then "save.unreadable-2" if that is taken.
// An entry already set aside is refused, so marks do not pile up. The key plays no part in the
// encryption, so the moved entry can be decrypted just as before.
std::string EncryptedPreferences::SetAside(std::string_view key) {
    RequireChangeable(key);
    for (int number = 1;; ++number) {
        std::string freeKey = fmt::format("{}{}{}", key, SetAsideMark, number);
        if (!Has(freeKey)) {
            StoreFile::Get().Rename(Shelf::Encrypted, key, freeKey);
            return freeKey;
        }
    }
}

void EncryptedPreferences::RequireOpen() const {
    if (!m_Secret) {
        Fail("the encrypted preference store has not been opened");
    }
}

void EncryptedPreferences::RequireChangeable(std::string_view key) const {
    RequireOpen();
    // The mark is refused anywhere in a key, not just at its end, so ordinary keys must not
    // contain it.
    if (key.find(SetAsideMark) != std::string_view::npos) {
        Fail("the entry \"{}\" was set aside and cannot be changed", key);
    }
}

} // namespace Engine
