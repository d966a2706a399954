// links: gc_boot_download
// The change check of the content download over a 2,000-entry list whose files are all up to
// date (the common start-up), against a baseline of plain stat calls on the same files, in
// the same run.

#include "boot/download/ContentList.h"

#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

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

} // namespace

BENCHMARK_MAIN();
