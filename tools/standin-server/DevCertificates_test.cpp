/*
 * Checks the certificates by running OpenSSL's own chain verification on them, as a TLS client
 * would. The fixture gives each test a folder that is removed before and after it. The one test
 * follows a state folder through its first start and a reload, then compares it with a certificate
 * the CA did not sign.
 */
#include "DevCertificates.h"

#include <gtest/gtest.h>

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "StateFile.h"

namespace standin
{
namespace
{

// The BIO reads straight from `pem` without copying, so the string must outlive the call. The
// caller frees the result.
X509* ReadCertificate(const std::string& pem)
{
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    return cert;
}

// Whether `caPem` vouches for `leafPem` as a TLS server at `host` (an IP address or a name).
bool Verifies(const std::string& caPem, const std::string& leafPem, const char* host, bool ip)
{
    X509* ca = ReadCertificate(caPem);
    X509* leaf = ReadCertificate(leafPem);
    X509_STORE* store = X509_STORE_new();
    // The store takes its own reference to the CA, which is why `ca` is still freed separately at
    // the end.
    X509_STORE_add_cert(store, ca);
    X509_STORE_CTX* ctx = X509_STORE_CTX_new();
    X509_STORE_CTX_init(ctx, store, leaf, nullptr);
    X509_VERIFY_PARAM* param = X509_STORE_CTX_get0_param(ctx);
    // The server purpose makes the extended key usage count, and strict mode adds checks on the
    // extensions themselves.
    X509_VERIFY_PARAM_set_purpose(param, X509_PURPOSE_SSL_SERVER);
    X509_VERIFY_PARAM_set_flags(param, X509_V_FLAG_X509_STRICT);
    // Addresses and names are matched against different kinds of subject alternative name, so each
    // needs its own setter.
    if (ip)
        X509_VERIFY_PARAM_set1_ip_asc(param, host);
    else
        X509_VERIFY_PARAM_set1_host(param, host, 0);
    const bool ok = X509_verify_cert(ctx) == 1;
    // The context only borrows the store and the leaf, so it goes first.
    X509_STORE_CTX_free(ctx);
    X509_STORE_free(store);
    X509_free(leaf);
    X509_free(ca);
    return ok;
}

class DevCertificatesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("gc_standin_certs_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(DevCertificatesTest, FirstStartMakesACaThatVouchesForBothLoopbackNamesAndKeepsIt)
{
    std::string error;
    std::optional<DevCertificates> made = DevCertificates::LoadOrCreate(dir / "state", error);
    ASSERT_TRUE(made) << error;
    const std::string ca = *ReadWholeFile(made->caFile);
    EXPECT_TRUE(Verifies(ca, made->server.certificate, "127.0.0.1", true));
    EXPECT_TRUE(Verifies(ca, made->server.certificate, "localhost", false));
    EXPECT_FALSE(Verifies(ca, made->server.certificate, "127.0.0.2", true));
    EXPECT_FALSE(Verifies(ca, made->server.certificate, "example.org", false));

    struct stat info{};
    ASSERT_EQ(::stat((dir / "state" / "server-key.pem").c_str(), &info), 0);
    // The mask drops the file type bits, leaving the permissions: read and write for the owner
    // alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((dir / "state" / "ca-key.pem").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Equal text proves the second call loaded the files, since newly made certificates would have
    // other keys and serials.
    std::optional<DevCertificates> again = DevCertificates::LoadOrCreate(dir / "state", error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->server.certificate, made->server.certificate);
    EXPECT_EQ(*ReadWholeFile(again->caFile), ca);

    std::optional<PemPair> untrusted = DevCertificates::MakeUntrusted(error);
    ASSERT_TRUE(untrusted) << error;
    EXPECT_FALSE(Verifies(ca, untrusted->certificate, "127.0.0.1", true));
}

} // namespace
} // namespace standin
