/*
 * Makes, stores and reloads the PEM certificates with which the server speaks TLS. LoadOrCreate
 * returns the stored server pair when the set is on disk; otherwise it makes two keys, lets
 * MakeCertificate build a CA and a server certificate signed by it, and writes all four files.
 * MakeUntrusted takes the same path without a CA or any file. OpenSSL objects are held in owning
 * pointers, so each early return frees them.
 */
#include "DevCertificates.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

#include "StateFile.h"

namespace standin
{

namespace
{

// Carries the OpenSSL free function as a template argument, so the deleter has no state.
// unique_ptr does not call it for a null pointer, which lets a failed allocation be held and
// tested like any other.
template <auto Free> struct Deleter
{
    template <typename T> void operator()(T* p) const { Free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Deleter<X509_free>>;
using Bio = std::unique_ptr<BIO, Deleter<BIO_free>>;

// Ten years of 365 days, leap days not counted: 315,360,000 seconds, which also fits a 32-bit
// long.
constexpr long ValidSeconds = 10L * 365 * 24 * 3600;

// Builds an extension from OpenSSL's text syntax. Values such as "hash" and "keyid:always" are
// worked out from the certificates in the context, so the subject's public key must be set before
// the call.
bool AddExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (ext == nullptr)
        return false;
    // The certificate takes its own copy at the end of its list, so the extension is freed whether
    // or not adding worked.
    const bool added = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return added;
}

// A certificate for `key` named `commonName`, signed by `issuerKey` (self-signed when the
// issuer is null); a CA or a server certificate for the loopback names.
Cert MakeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, bool ca)
{
    Cert cert(X509_new());
    if (!cert)
        return nullptr;
    X509* x = cert.get();
    unsigned char serial[16];
    RAND_bytes(serial, sizeof serial);
    // Clearing the top bit (0xFF becomes 0x7F) keeps the serial within 16 bytes, as DER would
    // otherwise prepend a zero byte to keep it positive.
    serial[0] &= 0x7F;
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(x));
    BN_free(number);
    // Versions count from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(x, 2);
    // Starts an hour in the past, so a client whose clock runs a little behind does not find the
    // certificate not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), ValidSeconds);
    X509_set_pubkey(x, key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // `issuer` and `issuerKey` must be both null or both given; otherwise the issuer name and the
    // signature would belong to different keys.
    X509* signer = issuer != nullptr ? issuer : x;
    X509_set_issuer_name(x, X509_get_subject_name(signer));
    // The CA needs this identifier too: the authority key identifier of a certificate it signs is
    // copied from it.
    bool ok = AddExtension(x, signer, NID_subject_key_identifier, "hash");
    if (ca)
    {
        ok = ok && AddExtension(x, signer, NID_basic_constraints, "critical,CA:TRUE") &&
             AddExtension(x, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    else
    {
        ok = ok && AddExtension(x, signer, NID_basic_constraints, "critical,CA:FALSE") &&
             AddExtension(x, signer, NID_key_usage, "critical,digitalSignature") &&
             AddExtension(x, signer, NID_ext_key_usage, "serverAuth") &&
             AddExtension(x, signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        if (issuer != nullptr)
            ok = ok && AddExtension(x, signer, NID_authority_key_identifier, "keyid:always");
    }
    // Signing comes last because the signature covers every field and extension set above.
    if (!ok || X509_sign(x, issuerKey != nullptr ? issuerKey : key, EVP_sha256()) == 0)
        return nullptr;
    return cert;
}

std::string ToPem(X509* cert)
{
    Bio bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(bio.get(), cert);
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &data);
    // The data still belongs to the BIO, so it is copied into the string before `bio` is freed.
    return std::string(data, static_cast<size_t>(n));
}

// No cipher is passed, so the key text is unencrypted; LoadOrCreate therefore passes `true` when
// it writes the key files.
std::string ToPem(EVP_PKEY* key)
{
    Bio bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(n));
}

Key NewKey()
{
    return Key(EVP_EC_gen("P-256"));
}

} // namespace

std::optional<DevCertificates> DevCertificates::LoadOrCreate(const std::filesystem::path& stateDir,
                                                             std::string& error)
{
    DevCertificates out;
    out.caFile = stateDir / "ca.pem";
    const std::filesystem::path serverCert = stateDir / "server.pem";
    const std::filesystem::path serverKey = stateDir / "server-key.pem";
    std::optional<std::string> cert = ReadWholeFile(serverCert);
    std::optional<std::string> key = ReadWholeFile(serverKey);
    // Only these three files decide; a missing ca-key.pem alone does not cause a new set. If one
    // of the three is missing, everything is made anew, since an old server certificate would not
    // chain to a new CA.
    if (cert && key && std::filesystem::exists(out.caFile))
    {
        out.server = {*cert, *key};
        return out;
    }

    std::error_code ec;
    // The error code is not examined; the writes below decide whether the folder is usable.
    std::filesystem::create_directories(stateDir, ec);
    Key caKey = NewKey();
    Key key2 = NewKey();
    if (!caKey || !key2)
    {
        error = "cannot make keys";
        return std::nullopt;
    }
    Cert ca = MakeCertificate(caKey.get(), "game-server-standin development CA", nullptr, nullptr, true);
    Cert server = ca ? MakeCertificate(key2.get(), "127.0.0.1", ca.get(), caKey.get(), false) : nullptr;
    if (!server)
    {
        error = "cannot make the development certificates";
        return std::nullopt;
    }
    out.server = {ToPem(server.get()), ToPem(key2.get())};
    // The CA last: its presence marks a complete set.
    if (!WriteFileReplacing(stateDir / "ca-key.pem", ToPem(caKey.get()), true, error) ||
        !WriteFileReplacing(serverKey, out.server.privateKey, true, error) ||
        !WriteFileReplacing(serverCert, out.server.certificate, false, error) ||
        !WriteFileReplacing(out.caFile, ToPem(ca.get()), false, error))
        return std::nullopt;
    return out;
}

// Uses the same names and extensions as the real server certificate but signs with its own key, so
// a client that refuses it does so for want of trust and not because of the name.
std::optional<PemPair> DevCertificates::MakeUntrusted(std::string& error)
{
    Key key = NewKey();
    Cert cert = key ? MakeCertificate(key.get(), "127.0.0.1", nullptr, nullptr, false) : nullptr;
    if (!cert)
    {
        error = "cannot make the untrusted certificate";
        return std::nullopt;
    }
    return PemPair{ToPem(cert.get()), ToPem(key.get())};
}

} // namespace standin
