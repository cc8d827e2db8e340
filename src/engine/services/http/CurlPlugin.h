#pragma once

#include "engine/services/http/HttpMessages.h"

#include <atomic>

/// The one function of the plugin "engine_curl". It blocks until the exchange is over or abandoned; any thread may call
/// it.
extern "C" void EngineHttpGet(const Engine::HttpRequest& request, const std::atomic<bool>& isAbandoned,
                              Engine::HttpResponse& response);
