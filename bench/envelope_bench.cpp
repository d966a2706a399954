// links: gc_net gc_platform
// The wire envelope of a login-like reply of about 24 KB. Reading: the envelope read (its
// JSON, Base64, AES and the UTF-8 check) and the reply's JSON parse, beside the baseline of a
// raw Base64 decode, AES decrypt and JSON parse of the same bytes; and the envelope read alone
// beside the raw decode and decrypt. Writing: the request envelope of the same text beside a
// raw AES encrypt and Base64 encode. Throughput is
// reported per byte of reply text.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>

#include "LoginLikeReply.h"
#include "net/WireEnvelope.h"
#include "platform/Crypto.h"

namespace
{

constexpr std::string_view Key = "devpacketkey0123456789abcdefghij";
constexpr std::string_view Iv = "devpacketiv01234";

const std::string& Reply()
{
    static const std::string text = bench_data::LoginLikeReply();
    return text;
}

const std::string& Envelope()
{
    static const std::string body = *WireEnvelope::WriteResponseBody(0, Reply(), Key, Iv);
    return body;
}

const std::string& Base64()
{
    static const std::string text =
        platform::Crypto::Base64Encode(*platform::Crypto::Aes256CbcEncrypt(Reply(), Key, Iv));
    return text;
}

void Bytes(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Reply().size()));
    state.counters["reply_bytes"] = static_cast<double>(Reply().size());
}

void BM_Baseline_DecodeDecryptParse(benchmark::State& state)
{
    for (auto _ : state)
    {
        auto cipher = platform::Crypto::Base64Decode(Base64());
        auto plain = platform::Crypto::Aes256CbcDecrypt(*cipher, Key, Iv);
        auto json = nlohmann::json::parse(*plain);
        benchmark::DoNotOptimize(json);
    }
    Bytes(state);
}
BENCHMARK(BM_Baseline_DecodeDecryptParse);

void BM_ReadResponseEnvelopeAndParse(benchmark::State& state)
{
    for (auto _ : state)
    {
        WireEnvelope::ReadError error;
        auto read = WireEnvelope::ReadResponseBody(Envelope(), Key, Iv, error);
        if (!read)
            state.SkipWithError("the envelope did not read");
        auto json = nlohmann::json::parse(read->text);
        benchmark::DoNotOptimize(json);
    }
    Bytes(state);
}
BENCHMARK(BM_ReadResponseEnvelopeAndParse);

void BM_Baseline_DecodeDecrypt(benchmark::State& state)
{
    for (auto _ : state)
    {
        auto cipher = platform::Crypto::Base64Decode(Base64());
        auto plain = platform::Crypto::Aes256CbcDecrypt(*cipher, Key, Iv);
        benchmark::DoNotOptimize(plain);
    }
    Bytes(state);
}
BENCHMARK(BM_Baseline_DecodeDecrypt);

void BM_ReadResponseEnvelope(benchmark::State& state)
{
    for (auto _ : state)
    {
        WireEnvelope::ReadError error;
        auto read = WireEnvelope::ReadResponseBody(Envelope(), Key, Iv, error);
        benchmark::DoNotOptimize(read);
    }
    Bytes(state);
}
BENCHMARK(BM_ReadResponseEnvelope);

void BM_Baseline_EncryptEncode(benchmark::State& state)
{
    for (auto _ : state)
    {
        auto cipher = platform::Crypto::Aes256CbcEncrypt(Reply(), Key, Iv);
        std::string text = platform::Crypto::Base64Encode(*cipher);
        benchmark::DoNotOptimize(text);
    }
    Bytes(state);
}
BENCHMARK(BM_Baseline_EncryptEncode);

void BM_WriteRequestEnvelope(benchmark::State& state)
{
    for (auto _ : state)
    {
        auto body = WireEnvelope::WriteRequestBody(Reply(), Key, Iv);
        benchmark::DoNotOptimize(body);
    }
    Bytes(state);
}
BENCHMARK(BM_WriteRequestEnvelope);

} // namespace

BENCHMARK_MAIN();
