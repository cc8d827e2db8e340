#pragma once

struct ServiceSettings;

/// Reads settings.json. When it is missing or broken, the `Error` says where, and never quotes a key.
void ReadSettings(ServiceSettings& settings);
