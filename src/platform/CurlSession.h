#pragma once
// The libcurl state every transfer of the process shares.

#include <optional>

namespace platform::detail
{

/// One multi handle drives every HTTP request and download, so that connections to one host
/// are kept in its connection cache, and one share handle gives every transfer the same DNS
/// cache, TLS session cache and connections. The trust store (the system's anchors plus a
/// configured CA file) is built once per CA file and handed to each new TLS context, so the
/// CA bundle is read once per process instead of once per connection. Main thread only, as
/// the transfers are.
class CurlSession
{
public:
    /// Sets the shared options on `easy` (a CURL handle): the share handle and the trust of
    /// `caFile` (empty: the system's anchors alone), and adds it to the multi handle.
    static void Add(void* easy, const char* caFile);
    /// Takes `easy` out of the multi handle (and forgets a result not yet read).
    static void Remove(void* easy);
    /// Advances every transfer; cheap when called again in the same frame.
    static bool Perform();
    /// The libcurl result of `easy` once it has ended, read once.
    static std::optional<int> TakeResult(void* easy);
    /// Whether a transfer is under way: added and not yet ended, as the last advance saw it.
    static bool Busy();
    /// The trust store of `caFile` (an X509_STORE, built once as for the transfers) for a TLS
    /// context of our own, such as the lobby socket's; null when its anchors could not be read.
    /// The caller takes its own reference (SSL_CTX_set1_cert_store).
    static void* TrustStoreFor(const char* caFile);
};

} // namespace platform::detail
