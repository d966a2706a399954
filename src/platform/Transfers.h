#pragma once
// The wait between frames, spent moving the HTTP transfers on.

#include <chrono>
#include <string>

namespace platform
{

/// Waits until `until` (the start of the next frame), advancing every HTTP request and
/// download in flight whenever one of their sockets is ready, so that a transfer's steps
/// (connect, TLS handshake, request, reply) do not each wait for a frame. Sleeps when no
/// transfer is in flight. Main thread only: the transfers' own callbacks run here, and
/// their owners see the ends at their next Poll, in the frame that follows.
void WaitForTransfers(std::chrono::steady_clock::time_point until);

/// Builds the state every transfer shares (libcurl's and the TLS library's initialisation, and
/// the trust store of `caFile`, empty for the system's anchors alone) on a worker thread, so
/// that the first request of the run does not build it inside a frame (tens of milliseconds).
/// Call it once, before any transfer; the first use of that state waits for the worker.
void PrepareTransfers(std::string caFile);

} // namespace platform
