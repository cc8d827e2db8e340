#pragma once

#include "engine/storage/StoreFile.h"

/// The plain preference store: whole numbers and texts by key, kept across runs.
///
/// A read that fails, or finds the other kind of value, is an `Error` and never the fallback. A change that fails is
/// logged as an error and answers false, so that a full disk does not stop a button half-way.
namespace Engine::Preferences {

bool Has(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

bool SetInt(std::string_view key, int value);
bool SetString(std::string_view key, std::string_view value);

/// A key that is not there counts as deleted.
bool Delete(std::string_view key);

std::map<std::string, StoredValue> All();

} // namespace Engine::Preferences
