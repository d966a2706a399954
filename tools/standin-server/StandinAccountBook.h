#pragma once
// The accounts of the stand-in's state and their sign-in: guest ids, platform tokens and the
// credentials the later calls must carry.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "StandinAccount.h"

namespace standin
{

struct StandinRequest;

/// The sign-in side of the state document:
///
///   "accounts"      user id → account (StandinAccount)
///   "guests"        SHA-256 of a guest id → user id
///   "platforms"     kind + ":" + SHA-256 of a platform token → user id
///   "next_user_id"  the number of the next account
///
/// Guest ids and credentials are long-lived sign-in secrets, so the state keeps only their
/// SHA-256 digests; a fresh credential is issued at every sign-in and replaces the last one.
class StandinAccountBook
{
public:
    explicit StandinAccountBook(nlohmann::json& document) : _document(document) {}

    /// Signs in the guest of `guestId`, creating the account from `accountTemplate` when the id
    /// is new; the `AccountInfo` record with a fresh credential.
    nlohmann::json SignInGuest(const std::string& guestId, const nlohmann::json& accountTemplate);
    /// The same for a platform sign-in ("google", "apple", "facebook"): any token maps to one
    /// account.
    nlohmann::json SignInPlatform(std::string_view kind, const std::string& token,
                                  const nlohmann::json& accountTemplate);
    /// Attaches a platform token to a signed-in account; its `AccountInfo` with a fresh credential.
    nlohmann::json Bind(StandinAccount account, std::string_view kind, const std::string& token);

    /// The account whose user id and credential the request's "X-QV-id" and "X-QV-credential"
    /// headers carry; null when either is missing or they do not match.
    nlohmann::json* Authenticate(const StandinRequest& request);

    /// The account that signed in last (guest or platform); null before any sign-in.
    nlohmann::json* Latest();

    /// The account other than `self` whose player name is `name`; null when none.
    const nlohmann::json* FindByName(std::string_view name, const nlohmann::json& self) const;

private:
    nlohmann::json& Accounts();
    // The account `group` ("guests", "platforms") maps `key` to, made from the template when none.
    nlohmann::json& SignIn(const char* group, const std::string& key, const nlohmann::json& accountTemplate,
                           bool& created);
    nlohmann::json Issue(nlohmann::json& account);

    nlohmann::json& _document;
};

} // namespace standin
