#pragma once

#include "engine/core/Facility.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// An entry is there, but it was altered or written with another password or salt. Trying again will not help.
class DecryptionError : public Error {
public:
    using Error::Error;
};

/// The encrypted preference store: texts by key, kept across runs. The keys themselves are not secret.
/// Whatever fails is an `Error`, and so is any use before `Open`.
class EncryptedPreferences : public Facility<EncryptedPreferences> {
public:
    /// May be called again.
    void Open(std::string_view password, std::string_view salt);

    /// Whether or not the entry can be decrypted.
    bool Has(std::string_view key) const;

    /// None only when there is no such entry. See `DecryptionError`.
    std::optional<std::string> Read(std::string_view key) const;

    /// The entry is safely on the disk when this returns; after an `Error` the old one stands.
    void Write(std::string_view key, std::string_view text);
    void Delete(std::string_view key);

    /// See `StoreFile::Flush`.
    void Flush();

    /// Moves an entry, byte for byte, to the first free key "<key>.unreadable-N" and answers that key. Such a key can
    /// be read, but neither written nor deleted.
    std::string SetAside(std::string_view key);

private:
    using Secret = std::array<unsigned char, 32>;

    void RequireOpen() const;
    void RequireChangeable(std::string_view key) const;

    std::optional<Secret> m_Secret;
};

} // namespace Engine
