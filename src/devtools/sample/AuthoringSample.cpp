// Writes the authoring tool's sample documents folder from the runtime story files, with the
// tool's own workbook writer: the script workbook from "Script.csv" and one scenario workbook
// per scenario named.
//
//   authoring-sample STORY_DIR DOCS_DIR WORK_DIR NAME...
//
// STORY_DIR is laid out as content/story (ScenarioData/, ScriptData/Script.csv); WORK_DIR
// holds the tool's own setting file. Exit 0 when every workbook was written.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "devtools/Production_Manager.h"
#include "platform/Workbook.h"
#include "story/StoryManager.h"

namespace fs = std::filesystem;

namespace
{

std::string Read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int Fail(const std::string& why)
{
    std::fprintf(stderr, "authoring-sample: %s\n", why.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
        return Fail("usage: authoring-sample STORY_DIR DOCS_DIR WORK_DIR NAME...");
    const fs::path story = argv[1];
    const fs::path docs = argv[2];
    const fs::path work = argv[3];
    fs::create_directories(docs / "Story" / "Scenario");
    fs::create_directories(docs / "Story" / "Scipt");
    fs::create_directories(work);

    Production_Manager manager(work, work);
    manager.SetClientPath(docs);
    NamedList<Conversation_Text> lines;
    if (!StoryManager::ReadScript("Script", Read(story / "ScriptData" / "Script.csv"),
                                  [&lines](std::shared_ptr<Conversation_Text> line) {
                                      std::string key = line->Text_Key;
                                      return lines.Add(std::move(key), std::move(line));
                                  }))
        return Fail("Script.csv is not UTF-8 text");
    manager.SetTextList(std::move(lines));
    manager.CsvToXlsx();
    if (!fs::exists(manager.ScriptFolder() / Production_Manager::DefaultScriptFileName))
        return Fail("the script workbook was not written");

    for (int i = 4; i < argc; ++i)
    {
        const std::string name = argv[i];
        Conversation_Scenario scenario{name, {}};
        if (!Production_Manager::IsSafeName(name) ||
            !StoryManager::ReadScenario(name, Read(story / "ScenarioData" / (name + ".csv")), scenario) ||
            scenario.ListSequence.empty())
            return Fail("the scenario " + name + " cannot be read");
        platform::Workbook workbook;
        int32_t failedId = 0;
        std::string error;
        if (!manager.WriteScenarioSheet(workbook.AddSheet(std::string(Production_Manager::SheetName)), scenario,
                                        failedId, error))
            return Fail(name + " row " + std::to_string(failedId) + ": " + error);
        if (const platform::WorkbookStatus saved = workbook.Save(manager.ScenarioFolder() / (name + ".xlsx")); !saved)
            return Fail(saved.error);
    }
    return 0;
}
