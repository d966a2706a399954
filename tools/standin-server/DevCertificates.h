#pragma once
// The development certificates of the stand-in server.

#include <filesystem>
#include <optional>
#include <string>

namespace standin
{

/// A certificate and its private key, both PEM.
struct PemPair
{
    std::string certificate;
    std::string privateKey;
};

/// The stand-in's trust: a development CA ("ca.pem") and the server certificate it signed
/// for 127.0.0.1 and localhost, kept in the state folder and made on first start. Keys are
/// ECDSA P-256; private keys are written owner-only.
struct DevCertificates
{
    std::filesystem::path caFile;
    PemPair server;

    /// Loads the folder's certificates, or makes and writes them when any file is missing.
    /// None, with `error` set, when they can be neither read nor written.
    static std::optional<DevCertificates> LoadOrCreate(const std::filesystem::path& stateDir, std::string& error);

    /// A self-signed certificate for the same names that no client trusts.
    static std::optional<PemPair> MakeUntrusted(std::string& error);
};

} // namespace standin
