#pragma once
// TLS trust settings shared by the libcurl transfers.

namespace platform::detail
{

/// Verifies the peer and its host name on `easy` (a CURL handle) and, when `caFile` is not
/// empty, adds its anchors to the store libcurl fills from the system. `caFile` must outlive
/// the transfer.
void SetTrust(void* easy, const char* caFile);

} // namespace platform::detail
