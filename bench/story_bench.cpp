// links: gc_story gc_core
// Loading the content's whole story set (every scenario, the dialogue table and the
// positions, as the store reads them from the data bundle) against the least any reader of
// the same bytes costs: a plain split of every line at its tabs. The aim is the store within
// twice the plain split.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "buildpaths/BuildPaths.h"
#include "story/StoryManager.h"

namespace
{

struct StoryFile
{
    // The file name without its extension, passed to ReadScenario as the scenario's name.
    std::string name;
    std::string text;
};

struct StorySet
{
    std::vector<StoryFile> scenarios;
    std::string script;
    std::string positions;
    // Size of all the texts together; both benchmarks report throughput against it.
    size_t bytes = 0;
};

// Binary mode keeps line endings as stored, so the size equals the bytes on disk. A file that
// cannot be opened gives an empty text.
std::string Read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Reads the files once and holds them for the process. Both benchmarks call it before their loops,
// so disk time is in neither figure and both work on the same bytes.
const StorySet& Set()
{
    static const StorySet set = [] {
        StorySet s;
        const std::filesystem::path root = std::filesystem::path(GC_SOURCE_DIR) / "content" / "story";
        for (const auto& entry : std::filesystem::directory_iterator(root / "ScenarioData"))
            s.scenarios.push_back({entry.path().stem().string(), Read(entry.path())});
        s.script = Read(root / "ScriptData" / "Script.csv");
        s.positions = Read(root / "CharacterPosition" / "CharacterPosition.csv");
        for (const StoryFile& f : s.scenarios)
            s.bytes += f.text.size();
        s.bytes += s.script.size() + s.positions.size();
        return s;
    }();
    return set;
}

// Counts the cells of all lines, keeping empty ones. For "a", tab, "b", newline, tab, "c" the
// first line gives 2 cells and the second an empty one and "c", so 4. A blank line counts as 1,
// and a newline at the very end adds no further line.
size_t SplitCells(std::string_view text)
{
    size_t cells = 0;
    // Reused for each line, so its storage is allocated only while it grows.
    std::vector<std::string_view> line;
    size_t at = 0;
    while (at < text.size())
    {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        line.clear();
        size_t from = at;
        while (true)
        {
            const size_t tab = text.find('\t', from);
            // The search runs over the whole text, so a tab found at or past the line's end
            // belongs to a later line.
            if (tab == std::string_view::npos || tab >= end)
            {
                line.push_back(text.substr(from, end - from));
                break;
            }
            line.push_back(text.substr(from, tab - from));
            from = tab + 1;
        }
        cells += line.size();
        at = end + 1;
    }
    return cells;
}

// The floor for BM_StoryStoreLoad. Both divide the same byte count by their time, so twice the
// time reads as half the bytes per second.
void BM_BaselineTabSplit(benchmark::State& state)
{
    const StorySet& set = Set();
    for (auto _ : state)
    {
        size_t cells = 0;
        for (const StoryFile& f : set.scenarios)
            cells += SplitCells(f.text);
        cells += SplitCells(set.script) + SplitCells(set.positions);
        benchmark::DoNotOptimize(cells);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * set.bytes));
}
BENCHMARK(BM_BaselineTabSplit);

// Passes the three kinds of text through the store's own readers, with the texts already in
// memory.
void BM_StoryStoreLoad(benchmark::State& state)
{
    const StorySet& set = Set();
    for (auto _ : state)
    {
        size_t rows = 0;
        for (const StoryFile& f : set.scenarios)
        {
            // Made anew for each file, so building and freeing its sequence is part of the cost.
            Conversation_Scenario scenario;
            StoryManager::ReadScenario(f.name, f.text, scenario);
            rows += scenario.ListSequence.size();
        }
        // The callback only counts the row and lets go of its pointer, so keeping rows in the
        // store's containers is not measured here.
        StoryManager::ReadScript("Script", set.script, [&rows](std::shared_ptr<Conversation_Text>) {
            ++rows;
            return true;
        });
        StoryManager::ReadPositions("CharacterPosition", set.positions, [&rows](std::shared_ptr<Story_Position>) {
            ++rows;
            return true;
        });
        benchmark::DoNotOptimize(rows);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * set.bytes));
}
BENCHMARK(BM_StoryStoreLoad);

} // namespace

BENCHMARK_MAIN();
