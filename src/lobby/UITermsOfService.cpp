/*
 * Keeps the two page addresses for the whole program and filters them when they are set, so a
 * reader gets either an https address or an empty string.
 */
#include "lobby/UITermsOfService.h"

#include "core/LogManager.h"
#include "engine/Application.h"

namespace
{
struct Pages
{
    std::string terms;
    std::string privacy;
};

Pages& PageUrls()
{
    static Pages pages;
    return pages;
}

// The prefix must match in lower case. An empty setting passes without an error, while a refused
// one is logged and comes back empty.
std::string HttpsOnly(std::string url, const char* setting)
{
    if (!url.empty() && !url.starts_with("https://"))
    {
        LogManager::LogError(std::string(setting) + " is not an https address; the terms popup opens no page for it");
        url.clear();
    }
    return url;
}
} // namespace

void UITermsOfService::SetPageUrls(std::string termsUrl, std::string privacyUrl)
{
    PageUrls().terms = HttpsOnly(std::move(termsUrl), "terms_url");
    PageUrls().privacy = HttpsOnly(std::move(privacyUrl), "privacy_url");
}

const std::string& UITermsOfService::TermsUrl()
{
    return PageUrls().terms;
}

const std::string& UITermsOfService::PrivacyUrl()
{
    return PageUrls().privacy;
}
