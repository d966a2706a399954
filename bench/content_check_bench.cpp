// links: gc_boot_download
// The change check of the content download over a 2,000-entry list whose files are all up to
// date (the common start-up), against a baseline of plain stat calls on the same files, in
// the same run; and the check of one unpacked megabyte file (the comparison of the checksum
// and length the unpack verified with the list entry) beside the read of the file alone,
// the least a check that read the file again would cost.

#include "boot/download/ContentList.h"
#include "engine/FileRead.h"
#include "net/Crc32.h"

#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

constexpr int Entries = 2000;

struct Fixture
{
    std::filesystem::path folder;
    DownloadContentsInfo list;

    Fixture()
    {
        folder = std::filesystem::temp_directory_path() / ("gc-content-check-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (int i = 0; i < Entries; ++i)
        {
            Data_Asset asset;
            asset.BundleName = "bundle_" + std::to_string(i);
            asset.CRC32 = "0badf00d";
            asset.OriginSize = 16 + i % 7;
            asset.Size = asset.OriginSize;
            std::ofstream(folder / asset.BundleName, std::ios::binary) << std::string(static_cast<size_t>(asset.OriginSize), 'x');
            list.Infos.push_back(std::move(asset));
        }
    }
    ~Fixture() { std::filesystem::remove_all(folder); }
};

Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

void BM_ChangeCheck(benchmark::State& state)
{
    Fixture& f = Shared();
    for (auto _ : state)
    {
        std::vector<Data_Asset> downloads = content_list::FindDownloads(f.folder, f.list, f.list);
        benchmark::DoNotOptimize(downloads);
    }
    state.SetItemsProcessed(state.iterations() * Entries);
}
BENCHMARK(BM_ChangeCheck)->Unit(benchmark::kMicrosecond);

void BM_StatBaseline(benchmark::State& state)
{
    Fixture& f = Shared();
    std::vector<std::string> paths;
    for (const Data_Asset& asset : f.list.Infos)
        paths.push_back((f.folder / asset.BundleName).string());
    for (auto _ : state)
    {
        int64_t total = 0;
        for (const std::string& path : paths)
        {
            struct stat info;
            if (::stat(path.c_str(), &info) == 0)
                total += info.st_size;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * Entries);
}
BENCHMARK(BM_StatBaseline)->Unit(benchmark::kMicrosecond);

// One unpacked file of a megabyte with its entry, as the check after an unpack sees it.
struct BigFile
{
    static constexpr size_t Bytes = size_t{1} << 20;
    std::filesystem::path file;
    Data_Asset asset;
    uint32_t checksum = 0;

    BigFile()
    {
        file = std::filesystem::temp_directory_path() / ("gc-content-check-big-" + std::to_string(::getpid()));
        std::vector<uint8_t> bytes(Bytes);
        uint32_t seed = 7;
        for (uint8_t& b : bytes)
        {
            seed = seed * 1103515245u + 12345u;
            b = static_cast<uint8_t>(seed >> 16);
        }
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        char crc[9];
        std::snprintf(crc, sizeof crc, "%08x", Crc32().Get(std::span<const uint8_t>(bytes)));
        asset.BundleName = "big";
        asset.CRC32 = crc;
        asset.OriginSize = static_cast<int64_t>(Bytes);
        checksum = Crc32().Get(std::span<const uint8_t>(bytes));
    }
    ~BigFile() { std::filesystem::remove(file); }
};

BigFile& SharedBig()
{
    static BigFile big;
    return big;
}

void BM_CheckFileMegabyte(benchmark::State& state)
{
    BigFile& f = SharedBig();
    for (auto _ : state)
    {
        const bool ok = content_list::Matches(f.asset, f.checksum, BigFile::Bytes);
        if (!ok)
            state.SkipWithError("the file did not check out");
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(BigFile::Bytes));
}
BENCHMARK(BM_CheckFileMegabyte)->Unit(benchmark::kMicrosecond);

void BM_ReadMegabyteBaseline(benchmark::State& state)
{
    BigFile& f = SharedBig();
    for (auto _ : state)
    {
        auto bytes = engine::ReadWholeFile<std::vector<uint8_t>>(f.file);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(BigFile::Bytes));
}
BENCHMARK(BM_ReadMegabyteBaseline)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
