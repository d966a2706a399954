// links: gc_devtools gc_platform
// One row edit of the authoring tool on a scenario of 300 rows in a folder of 30 such
// workbooks: the edit rewrites the whole sheet, saves it and reads the whole folder again,
// all inside one frame. Beside it, in the same run, the plain cost of writing the same 30
// workbooks once with libxlsxwriter. The counter "edit_over_write30" is the ratio of the two:
// how many folder writes one edit costs the frame it blocks.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devtools/Production_Manager.h"
#include "platform/Workbook.h"

namespace
{

namespace fs = std::filesystem;

constexpr int Workbooks = 30;
constexpr int Rows = 300;

struct Folder
{
    fs::path root;
    std::unique_ptr<Production_Manager> manager;
    std::vector<Conversation_Scenario> scenarios;

    Folder()
    {
        std::string pattern = (fs::temp_directory_path() / "authoring-bench-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        fs::create_directories(root / "docs" / "Story" / "Scenario");
        manager = std::make_unique<Production_Manager>(root / "work", root / "data");
        fs::create_directories(root / "data");
        manager->SetClientPath(root / "docs");
        for (int w = 0; w < Workbooks; ++w)
        {
            Conversation_Scenario scenario{"bench_" + std::to_string(w), {}};
            for (int r = 1; r <= Rows; ++r)
            {
                Conversation_Sequence row;
                row.SeqId = r;
                row.TargetObjectTag = r % 2 == 0 ? TargetTag::Left : TargetTag::Background;
                row.ProductionKey = "In";
                row.ProdTag = r % 2 == 0 ? ProductionTag::Fade : ProductionTag::Color;
                row.Emotion = "smile";
                row.Value = "0.5#" + std::to_string(r);
                row.ResourceKey = "story_bg_castle_day";
                scenario.ListSequence.push_back(std::move(row));
            }
            scenarios.push_back(std::move(scenario));
        }
        WriteAll(root / "docs" / "Story" / "Scenario");
        manager->LoadScenarioByFolder();
        manager->SetCurrentScenario(manager->GetScenarioList().Find("bench_0"));
    }
    ~Folder()
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // The 30 workbooks written once, as a save writes each.
    void WriteAll(const fs::path& folder) const
    {
        for (const Conversation_Scenario& scenario : scenarios)
        {
            platform::Workbook workbook;
            int32_t failed = 0;
            std::string error;
            manager->WriteScenarioSheet(workbook.AddSheet("sheet1"), scenario, failed, error);
            workbook.Save(folder / (scenario.ScenarioName + ".xlsx"));
        }
    }
};

Folder& TheFolder()
{
    static Folder folder;
    return folder;
}

double SecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_WriteThirtyWorkbooks(benchmark::State& state)
{
    Folder& folder = TheFolder();
    const fs::path out = folder.root / "plain";
    fs::create_directories(out);
    for (auto _ : state)
        folder.WriteAll(out);
    state.counters["rows"] = Workbooks * Rows;
}
BENCHMARK(BM_WriteThirtyWorkbooks)->Unit(benchmark::kMillisecond);

void BM_RowEditWithRewriteAndReload(benchmark::State& state)
{
    Folder& folder = TheFolder();
    const fs::path out = folder.root / "plain";
    fs::create_directories(out);
    double edits = 0;
    double writes = 0;
    int64_t n = 0;
    for (auto _ : state)
    {
        const auto current = folder.manager->GetCurrentScenario();
        Conversation_Sequence after = current->ListSequence[150];
        after.Value = std::to_string(n);
        edits += SecondsOf([&] { folder.manager->ModifySequence(current->ListSequence[150], after); });
        state.PauseTiming();
        writes += SecondsOf([&] { folder.WriteAll(out); });
        state.ResumeTiming();
        ++n;
    }
    state.counters["edit_over_write30"] = writes > 0 ? edits / writes : 0;
}
BENCHMARK(BM_RowEditWithRewriteAndReload)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
