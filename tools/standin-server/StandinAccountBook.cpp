/*
 * Finds or creates accounts in the state document by the digest of a sign-in secret and checks
 * later calls against the digest of the last issued credential. Both kinds of sign-in go through
 * SignIn and then Issue, which replaces the credential, while Bind adds a mapping to an account
 * that already exists. The map and account entries they touch are passed to NoteStateEntry before
 * they are written. References and pointers handed out lead into the document itself, so writes
 * through them change the state.
 */
#include "StandinAccountBook.h"

#include <openssl/crypto.h>

#include "RouteSupport.h"
#include "RouteTable.h"
#include "StateJournal.h"

namespace standin
{

using nlohmann::json;

namespace
{

// The lengths are compared first because CRYPTO_memcmp reads a.size() bytes from both. It does not
// stop at the first difference, so its time does not depend on where the texts differ.
bool SameText(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace

json& StandinAccountBook::Accounts()
{
    json& accounts = _document["accounts"];
    if (!accounts.is_object())
        accounts = json::object();
    return accounts;
}

json& StandinAccountBook::SignIn(const char* group, const std::string& digest, const json& accountTemplate,
                                 bool& created)
{
    json& map = _document[group];
    if (!map.is_object())
        map = json::object();
    json& accounts = Accounts();
    NoteStateEntry(_document, group, digest);
    // A mapping counts only while its account exists; otherwise the code below makes a new account
    // and overwrites the stale mapping.
    if (const auto it = map.find(digest); it != map.end() && it->is_string() && accounts.contains(it->get<std::string>()))
    {
        created = false;
        NoteStateEntry(_document, "accounts", it->get<std::string>());
        return accounts[it->get<std::string>()];
    }
    const int64_t number = _document.value("next_user_id", int64_t{10000001});
    // The first account of a new state gets 10000001 and leaves 10000002 here. Adding a member
    // does not move the others in the document's std::map, so map and accounts stay valid.
    _document["next_user_id"] = number + 1;
    const std::string userId = std::to_string(number);
    NoteStateEntry(_document, "accounts", userId);
    map[digest] = userId;
    accounts[userId] = StandinAccount::Create(accountTemplate, userId);
    created = true;
    return accounts[userId];
}

json StandinAccountBook::Issue(json& account)
{
    _document["latest_user_id"] = account.value("user_id", "");
    const std::string credential = RandomHex(24);
    // One digest per account: overwriting it ends the previous credential. The plain text leaves
    // only in the record returned below.
    account["credential_sha256"] = Sha256Hex(credential);
    return json{{"account_id", account.value("account_id", "")},
                {"account_type", account.value("account_type", "")},
                {"user_id", account.value("user_id", "")},
                {"credential", credential}};
}

json* StandinAccountBook::Latest()
{
    const auto id = _document.find("latest_user_id");
    if (id == _document.end() || !id->is_string())
        return nullptr;
    json& accounts = Accounts();
    const auto it = accounts.find(id->get<std::string>());
    if (it == accounts.end())
        return nullptr;
    NoteStateEntry(_document, "accounts", it.key());
    return &*it;
}

json StandinAccountBook::SignInGuest(const std::string& guestId, const json& accountTemplate)
{
    bool created = false;
    json& account = SignIn("guests", Sha256Hex(guestId), accountTemplate, created);
    // Set on creation only, so a guest account bound to a platform keeps its platform type when
    // the guest id signs in again.
    if (created)
        account["account_type"] = "guest";
    json info = Issue(account);
    // The guest id is the device's own secret: it is answered back, never stored.
    if (account.value("account_type", "") == "guest")
        info["account_id"] = guestId;
    return info;
}

json StandinAccountBook::SignInPlatform(std::string_view kind, const std::string& token, const json& accountTemplate)
{
    const std::string digest = Sha256Hex(token);
    bool created = false;
    // The kind in the key keeps equal tokens of two platforms apart.
    json& account = SignIn("platforms", std::string(kind) + ":" + digest, accountTemplate, created);
    if (created)
    {
        account["account_type"] = kind;
        account["account_id"] = std::string(kind) + "-" + digest.substr(0, 20);
    }
    return Issue(account);
}

json StandinAccountBook::Bind(StandinAccount account, std::string_view kind, const std::string& token)
{
    json& document = account.Document();
    const std::string digest = Sha256Hex(token);
    json& platforms = _document["platforms"];
    if (!platforms.is_object())
        platforms = json::object();
    NoteStateEntry(_document, "platforms", std::string(kind) + ":" + digest);
    NoteStateEntry(_document, "accounts", document.value("user_id", ""));
    platforms[std::string(kind) + ":" + digest] = document.value("user_id", "");
    document["account_type"] = kind;
    document["account_id"] = std::string(kind) + "-" + digest.substr(0, 20);
    return Issue(document);
}

json* StandinAccountBook::Authenticate(const StandinRequest& request)
{
    const std::string userId = HeaderOf(request, "X-QV-id");
    const std::string credential = HeaderOf(request, "X-QV-credential");
    if (userId.empty() || credential.empty())
        return nullptr;
    json& accounts = Accounts();
    const auto it = accounts.find(userId);
    if (it == accounts.end() || !it->is_object())
        return nullptr;
    const std::string stored = it->value("credential_sha256", "");
    // An account with no digest yet is refused before anything is compared.
    if (stored.empty() || !SameText(stored, Sha256Hex(credential)))
        return nullptr;
    return &*it;
}

const json* StandinAccountBook::FindByName(std::string_view name, const json& self) const
{
    const auto accounts = _document.find("accounts");
    if (accounts == _document.end() || !accounts->is_object())
        return nullptr;
    for (const json& account : *accounts)
        if (&account != &self && account.contains("user") && account["user"].value("name", "") == name)
            return &account;
    return nullptr;
}

} // namespace standin
