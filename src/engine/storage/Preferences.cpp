/*
 * Reads and changes the plain shelf of `StoreFile` through two helpers that treat failure
 * differently. `Get` lets errors through to the caller, while `Succeeds` turns them into a log
 * entry and false.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"

namespace Engine::Preferences {
namespace {

// `T` comes from the fallback and must be one of the types a `StoredValue` holds, which is why
// `GetString` makes a `std::string` first. The fallback serves only an absent key.
template <class T>
T Get(std::string_view key, const T& fallback, std::string_view kind) {
    const std::optional<StoredValue> value = StoreFile::Get().Read(Shelf::Plain, key);
    if (value && !std::holds_alternative<T>(*value)) {
        Fail("the preference \"{}\" is not {}", key, kind);
    }
    return value ? std::get<T>(*value) : fallback;
}

template <class Change>
bool Succeeds(Change change) {
    try {
        // `StoreFile::Get` is called inside the try block, so an `Error` from it is also logged
        // and answered with false. Other exceptions pass through.
        change(StoreFile::Get());
        return true;
    } catch (const Error& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

} // namespace

bool Has(std::string_view key) {
    return StoreFile::Get().Read(Shelf::Plain, key).has_value();
}

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback, "a whole number");
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback), "a text");
}

bool SetInt(std::string_view key, int value) {
    return Succeeds([&](StoreFile& file) { file.Write(Shelf::Plain, key, value); });
}

bool SetString(std::string_view key, std::string_view value) {
    return Succeeds([&](StoreFile& file) { file.Write(Shelf::Plain, key, std::string(value)); });
}

bool Delete(std::string_view key) {
    return Succeeds([&](StoreFile& file) { file.Delete(Shelf::Plain, key); });
}

std::map<std::string, StoredValue> All() {
    return StoreFile::Get().ReadAll(Shelf::Plain);
}

} // namespace Engine::Preferences
