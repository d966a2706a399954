// links: gc_tables nlohmann_json::nlohmann_json
// Loading the whole content pack, against a baseline that reads, deciphers and cuts the same
// files into lines and cells without building any row. The gap between the two is what
// row construction and the id index cost.

#include "buildpaths/BuildPaths.h"
#include "core/Encrypt.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "tables/Table_Manager.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{

// The keys are the project's development settings, read as the client reads them.
bool Configure()
{
    // The work is done on the first call and its result kept, so either benchmark can run first or
    // alone.
    static const bool configured = []
    {
        // Two steps up from this source file, from bench to the project root, so the working
        // directory does not matter.
        const auto settingsFile =
            std::filesystem::path(__FILE__).parent_path().parent_path() / "config" / "client.json";
        std::ifstream in(settingsFile);
        // Parsing without exceptions turns a missing or malformed file into a discarded value,
        // which both benchmarks report as a skip.
        const auto settings = nlohmann::json::parse(in, nullptr, false);
        if (settings.is_discarded())
            return false;
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        return Encrypt::Configure(settings.value("content_key", ""), settings.value("log_key", ""));
    }();
    return configured;
}

// Sums the table files as stored, still enciphered. It loads each file again, so it is called
// after the timed loops. Tables that do not load add nothing.
size_t StoredBytes()
{
    size_t bytes = 0;
    for (const auto& info : Table_Manager::Instance().GetTableInfoList())
        if (auto text = engine::Resources::LoadText("Data/TableData/" + info.fileName))
            bytes += text->size();
    return bytes;
}

void BM_LoadAllTables(benchmark::State& state)
{
    if (!Configure())
    {
        state.SkipWithError("config/client.json is missing or malformed");
        return;
    }
    Table_Manager& tables = Table_Manager::Instance();
    size_t rows = 0;
    for (auto _ : state)
    {
        tables.Init(true);
        // Makes the compiler treat memory as read here, so the writes of the load cannot be
        // dropped as unused.
        benchmark::ClobberMemory();
    }
    // Row counts are read from the table list once the loads are done, outside the timing.
    for (const auto& info : tables.GetTableInfoList())
        rows += info.rowCount;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * StoredBytes()));
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMicrosecond);

// The same reads and the same decipher; cells are cut into views and counted, nothing else.
void BM_DecipherAndSplitOnly(benchmark::State& state)
{
    if (!Configure())
    {
        state.SkipWithError("config/client.json is missing or malformed");
        return;
    }
    std::vector<std::string> names;
    // The names are copied out up front, so the timed loop touches only the files and their text.
    for (const auto& info : Table_Manager::Instance().GetTableInfoList())
        names.push_back(info.fileName);
    std::vector<std::string_view> cells;
    // clear() keeps the capacity, so lines of up to 64 cells cause no allocation.
    cells.reserve(64);
    size_t cellCount = 0;
    for (auto _ : state)
    {
        for (const std::string& name : names)
        {
            auto stored = engine::Resources::LoadText("Data/TableData/" + name);
            // Tables that cannot be read or deciphered are passed over without ending the run.
            if (!stored)
                continue;
            auto plain = Encrypt::AESDecrypt256(*stored);
            if (!plain)
                continue;
            // With "\r\n" endings the last cell of each line would otherwise keep the "\r". This
            // must come before the views below are taken, because erasing shifts the characters
            // they point at.
            if (plain->find('\r') != std::string::npos)
                std::erase(*plain, '\r');
            std::string_view text = *plain;
            size_t pos = 0;
            while (pos < text.size())
            {
                size_t end = text.find('\n', pos);
                if (end == std::string_view::npos)
                    end = text.size();
                // The views point into plain, which lives until the next table; cells is cleared
                // before it is filled again.
                const std::string_view line = text.substr(pos, end - pos);
                cells.clear();
                size_t cellStart = 0;
                // Cuts at each comma, with no regard for quotes. "1,,3" gives "1", an empty cell
                // and "3". After a closing comma, as in "1,", cellStart equals the line's length
                // and substr gives an empty last cell.
                for (;;)
                {
                    const size_t comma = line.find(',', cellStart);
                    if (comma == std::string_view::npos)
                    {
                        cells.push_back(line.substr(cellStart));
                        break;
                    }
                    cells.push_back(line.substr(cellStart, comma - cellStart));
                    cellStart = comma + 1;
                }
                cellCount += cells.size();
                pos = end + 1;
            }
        }
        // The count grows over all iterations and is not reported; it is there to keep the
        // splitting from being optimised away.
        benchmark::DoNotOptimize(cellCount);
    }
    // The same byte count as in BM_LoadAllTables, so the two rates can be compared directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * StoredBytes()));
}
BENCHMARK(BM_DecipherAndSplitOnly)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
