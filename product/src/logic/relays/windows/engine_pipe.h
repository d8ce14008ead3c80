#pragma once

#include <chrono>
#include <string>

#include "product/src/logic/relays/relay_owners.h"

// Asking Docker's engine for its containers, over the named pipe of its API on Windows.
namespace velkin::windows_relays {

// Docker Desktop's engine, as its own command-line client reaches it.
inline constexpr wchar_t kEnginePipe[] = L"\\\\.\\pipe\\docker_engine";
inline constexpr std::chrono::seconds kEngineTimeLimit{5};

// The running containers (GET /containers/json) from the engine at `pipe`, synchronously: for a
// thread of its own. Never fails: a pipe that is not there is RelayGap::engineMissing, one that
// refuses this user (who is not in the docker-users group) engineRefused, and anything else,
// with the system's words or the reply's status, notAnswering. The reply is read until the
// engine closes the pipe, for at most `limit`.
relays::EngineFacts askEngine(const std::wstring& pipe = kEnginePipe,
                              std::chrono::milliseconds limit = kEngineTimeLimit);

}  // namespace velkin::windows_relays
