// links: gc_net
// Reading a login-like reply of about 24 KB: the plain nlohmann parse of the text (the
// baseline) beside the parse and mapping through the record declarations, and the writing of
// the same record. Throughput is reported per byte of reply text.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>

#include "LoginLikeReply.h"
#include "net/RecordJson.h"
#include "net/UserInfo.h"

namespace
{

using namespace Network;

const std::string& Reply()
{
    static const std::string text = bench_data::LoginLikeReply();
    return text;
}

void BM_PlainJsonParse(benchmark::State& state)
{
    const std::string& text = Reply();
    for (auto _ : state)
    {
        auto json = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["reply_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_PlainJsonParse);

void BM_ReadRecordText(benchmark::State& state)
{
    const std::string& text = Reply();
    for (auto _ : state)
    {
        auto record = ReadRecordText<UserInfo>(text);
        if (!record)
            state.SkipWithError("the reply did not read");
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadRecordText);

void BM_WriteRecordText(benchmark::State& state)
{
    auto record = ReadRecordText<UserInfo>(Reply());
    for (auto _ : state)
    {
        std::string text = WriteRecordText(*record);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Reply().size()));
}
BENCHMARK(BM_WriteRecordText);

} // namespace

BENCHMARK_MAIN();
