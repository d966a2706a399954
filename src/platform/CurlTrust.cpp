#include "platform/CurlTrust.h"

#include <curl/curl.h>
#include <openssl/ssl.h>

namespace platform::detail
{

namespace
{
// Adds the configured anchors to the store libcurl has already filled from the system.
CURLcode AddTrustAnchors(CURL*, void* sslContext, void* caFile)
{
    auto* ctx = static_cast<SSL_CTX*>(sslContext);
    if (SSL_CTX_load_verify_locations(ctx, static_cast<const char*>(caFile), nullptr) != 1)
        return CURLE_SSL_CACERT_BADFILE;
    return CURLE_OK;
}
} // namespace

void SetTrust(void* easy, const char* caFile)
{
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (caFile != nullptr && caFile[0] != '\0')
    {
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &AddTrustAnchors);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, caFile);
    }
}

} // namespace platform::detail
