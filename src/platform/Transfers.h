#pragma once
// The wait between frames, spent moving the HTTP transfers on.

#include <chrono>

namespace platform
{

/// Waits until `until` (the start of the next frame), advancing every HTTP request and
/// download in flight whenever one of their sockets is ready, so that a transfer's steps
/// (connect, TLS handshake, request, reply) do not each wait for a frame. Sleeps when no
/// transfer is in flight. Main thread only: the transfers' own callbacks run here, and
/// their owners see the ends at their next Poll, in the frame that follows.
void WaitForTransfers(std::chrono::steady_clock::time_point until);

} // namespace platform
