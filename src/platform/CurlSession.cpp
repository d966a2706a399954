#include "platform/CurlSession.h"
#include "platform/Transfers.h"

#include <curl/curl.h>
#include <openssl/crypto.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace platform::detail
{

namespace
{

// The anchors of one CA file setting: the system's, plus the file's when it loaded.
struct TrustStore
{
    X509_STORE* store = nullptr;
    bool loaded = false;
};

// True when `folder` holds certificates by subject hash ("5ad8a5d6.0"), the form the
// store can look a certificate up in.
bool HoldsHashedCertificates(const std::filesystem::path& folder)
{
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        const std::string name = it->path().filename().string();
        const size_t dot = name.find('.');
        if (dot == 8 && name.size() > 9 &&
            std::all_of(name.begin(), name.begin() + 8, [](unsigned char c) { return std::isxdigit(c) != 0; }) &&
            std::all_of(name.begin() + 9, name.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
            return true;
    }
    return false;
}

// Whether `file` is the system's own bundle (the library's default file, links followed),
// which the system's hashed folder holds certificate by certificate.
bool IsSystemBundle(const char* file)
{
    std::error_code namedError;
    std::error_code systemError;
    const std::filesystem::path named = std::filesystem::canonical(file, namedError);
    const std::filesystem::path system = std::filesystem::canonical(X509_get_default_cert_file(), systemError);
    return !namedError && !systemError && named == system;
}

// The system's trust anchors. Where the system keeps them in a hashed folder, the store
// looks a certificate up there when a chain needs it: loading the system's bundle file
// instead parses every one of its ~150 certificates, about 30 ms at each start. SSL_CERT_FILE
// naming that same bundle changes nothing; another bundle it names, or a system without the
// hashed folder, is loaded whole.
bool AddSystemAnchors(X509_STORE* store)
{
    const char* file = std::getenv(X509_get_default_cert_file_env());
    const char* dirs = std::getenv(X509_get_default_cert_dir_env());
    std::string folder = dirs != nullptr && *dirs != '\0' ? std::string(dirs) : X509_get_default_cert_dir();
    folder = folder.substr(0, folder.find(':'));
    if ((file == nullptr || *file == '\0' || IsSystemBundle(file)) && HoldsHashedCertificates(folder))
    {
        X509_LOOKUP* lookup = X509_STORE_add_lookup(store, X509_LOOKUP_hash_dir());
        return lookup != nullptr && X509_LOOKUP_add_dir(lookup, nullptr, X509_FILETYPE_DEFAULT) == 1;
    }
    return X509_STORE_set_default_paths(store) == 1;
}

class Session
{
public:
    Session()
    {
        // libcurl wants one global initialisation before any handle, on one thread.
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
        _share = curl_share_init();
        if (_share != nullptr)
        {
            curl_share_setopt(_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
            curl_share_setopt(_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
            curl_share_setopt(_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
        }
    }
    // Kept for the whole run: transfers torn down at exit may still remove their handles.
    ~Session() = delete;

    CURLM* Multi() const { return _multi; }
    CURLSH* Share() const { return _share; }

    // The store for `caFile` as the file is now: one that is replaced or rewritten (a test
    // server's new authority at the same path) gets a store of its own.
    TrustStore& Trust(const std::string& caFile)
    {
        std::string key = caFile;
        if (!caFile.empty())
        {
            std::error_code error;
            const auto size = std::filesystem::file_size(caFile, error);
            const auto written = std::filesystem::last_write_time(caFile, error);
            key += '\n' + std::to_string(error ? 0 : size) + '\n' +
                   std::to_string(error ? 0 : written.time_since_epoch().count());
        }
        // The system's anchors may be moved by the environment (SSL_CERT_FILE, SSL_CERT_DIR):
        // another setting there is another store.
        for (const char* variable : {X509_get_default_cert_file_env(), X509_get_default_cert_dir_env()})
        {
            const char* value = std::getenv(variable);
            key += '\n' + std::string(value != nullptr ? value : "");
        }
        auto it = _stores.find(key);
        if (it != _stores.end())
            return it->second;
        TrustStore t;
        t.store = X509_STORE_new();
        t.loaded = t.store != nullptr && AddSystemAnchors(t.store);
        if (t.loaded && !caFile.empty())
            t.loaded = X509_STORE_load_file(t.store, caFile.c_str()) == 1;
        return _stores.emplace(std::move(key), t).first->second;
    }

    bool Perform()
    {
        if (_multi == nullptr)
            return false;
        if (curl_multi_perform(_multi, &_running) != CURLM_OK)
            return false;
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(_multi, &queued))
            if (message->msg == CURLMSG_DONE)
                _results[message->easy_handle] = message->data.result;
        return true;
    }

    std::optional<int> TakeResult(CURL* easy)
    {
        auto it = _results.find(easy);
        if (it == _results.end())
            return std::nullopt;
        const int code = it->second;
        _results.erase(it);
        return code;
    }

    void Forget(CURL* easy) { _results.erase(easy); }

    // A handle added since the last advance counts as running until the next one says.
    void Added() { ++_running; }
    bool Busy() const { return _running > 0; }

    // Advances the transfers in flight as their sockets become ready, until `until`; with
    // none in flight it only sleeps. Everything stays on the calling (main) thread: the
    // transfers' callbacks run here, and their owners see the ends at their next Poll.
    void WaitUntil(std::chrono::steady_clock::time_point until)
    {
        using namespace std::chrono;
        for (;;)
        {
            if (_multi == nullptr || !Perform() || _running == 0)
                break;
            const auto left = duration_cast<milliseconds>(until - steady_clock::now()).count();
            // Under a millisecond left: no poll could end in time, the rest is slept.
            if (left <= 0)
                break;
            // libcurl shortens the wait to its own next timer (a time-out, a retry).
            int ready = 0;
            if (curl_multi_poll(_multi, nullptr, 0, static_cast<int>(std::min<int64_t>(left, 1000)), &ready) !=
                CURLM_OK)
                break;
        }
        std::this_thread::sleep_until(until);
    }

private:
    CURLM* _multi = nullptr;
    CURLSH* _share = nullptr;
    std::map<std::string, TrustStore> _stores;
    std::map<CURL*, int> _results;
    int _running = 0;
};

// The shared state built ahead by PrepareTransfers; waited for, once, by the first user.
std::future<void>& Preparation()
{
    static std::future<void> preparation;
    return preparation;
}

Session& BuiltSession()
{
    static Session* session = new Session();
    return *session;
}

// Whether the shared state is being built ahead and is not ready yet: no transfer can be in
// flight then, as the first one waits for it.
bool StillPreparing()
{
    const std::future<void>& preparation = Preparation();
    return preparation.valid() && preparation.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

Session& TheSession()
{
    std::future<void>& preparation = Preparation();
    if (preparation.valid()) [[unlikely]]
        preparation.get();
    return BuiltSession();
}

// Gives a new TLS context the trust store built once for its CA file.
CURLcode UseTrustStore(CURL*, void* sslContext, void* trust)
{
    const auto* t = static_cast<const TrustStore*>(trust);
    if (!t->loaded)
        return CURLE_SSL_CACERT_BADFILE;
    SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(sslContext), t->store);
    return CURLE_OK;
}

} // namespace

void CurlSession::Add(void* handle, const char* caFile)
{
    Session& s = TheSession();
    auto* easy = static_cast<CURL*>(handle);
    if (s.Share() != nullptr)
        curl_easy_setopt(easy, CURLOPT_SHARE, s.Share());
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // libcurl reads no CA bundle itself and keeps no store of its own (its cache would put
    // the first store it saw back over a later one): the context gets the store built once.
    curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(easy, CURLOPT_CA_CACHE_TIMEOUT, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &UseTrustStore);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, &s.Trust(caFile != nullptr ? caFile : ""));
    if (curl_multi_add_handle(s.Multi(), easy) == CURLM_OK)
        s.Added();
}

void* CurlSession::TrustStoreFor(const char* caFile)
{
    const TrustStore& t = TheSession().Trust(caFile != nullptr ? caFile : "");
    return t.loaded ? t.store : nullptr;
}

void CurlSession::Remove(void* handle)
{
    Session& s = TheSession();
    auto* easy = static_cast<CURL*>(handle);
    curl_multi_remove_handle(s.Multi(), easy);
    s.Forget(easy);
}

bool CurlSession::Perform() { return TheSession().Perform(); }

std::optional<int> CurlSession::TakeResult(void* easy) { return TheSession().TakeResult(static_cast<CURL*>(easy)); }

bool CurlSession::Busy() { return !StillPreparing() && TheSession().Busy(); }

} // namespace platform::detail

namespace platform
{

void WaitForTransfers(std::chrono::steady_clock::time_point until)
{
    if (detail::StillPreparing())
    {
        std::this_thread::sleep_until(until);
        return;
    }
    detail::TheSession().WaitUntil(until);
}

void PrepareTransfers(std::string caFile)
{
    std::future<void>& preparation = detail::Preparation();
    if (preparation.valid())
        return;
    // Nothing else touches the session until the worker is done: every user waits for it.
    preparation = std::async(std::launch::async,
                             [caFile = std::move(caFile)]
                             {
                                 // A run may end while this worker is still inside the TLS
                                 // library (one that ends within its first frames): the
                                 // library's clean-up at exit would free its state under the
                                 // worker, which crashed or hung the exit. The worker
                                 // initialises the library first, without that clean-up; the
                                 // system takes the memory back at exit.
                                 OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
                                 detail::BuiltSession().Trust(caFile);
                             });
}

} // namespace platform
