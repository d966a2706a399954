/*
 * Gives tests of Production_Manager a disk area of their own, with helpers that write input
 * workbooks and read results back. SetUp makes the folders, points the manager at them, then
 * starts recording toasts and counting changes. A test writes its workbooks, drives the manager
 * through pm() and checks Toasts, changes or a Snapshot. The free helpers hold no state and work
 * on rows and paths alone.
 */
#pragma once
// Test support for the authoring tool: a fresh engine, a temporary working folder with a
// documents folder and a data folder, fixture workbooks and the toasts in order.

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/MessageID.h"
#include "core/testing/BusRecorder.h"
#include "devtools/Production_Manager.h"
#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "platform/Workbook.h"

namespace authoring_test
{

namespace fs = std::filesystem;

/// A scenario row in the order of its nine cells.
inline Conversation_Sequence Row(int32_t id, TargetTag target, std::string key, ProductionTag kind,
                                 std::string emotion = {}, std::string script = {}, std::string value = {},
                                 std::string resource = {}, bool skip = false)
{
    Conversation_Sequence row;
    row.SeqId = id;
    row.TargetObjectTag = target;
    row.ProductionKey = std::move(key);
    row.ProdTag = kind;
    row.Emotion = std::move(emotion);
    row.ScriptKey = std::move(script);
    row.Value = std::move(value);
    row.ResourceKey = std::move(resource);
    row.IsSkipPoint = skip;
    return row;
}

inline bool SameRow(const Conversation_Sequence& a, const Conversation_Sequence& b)
{
    // Covers the nine cells that Row fills. A field added to the struct has to be added here too,
    // or rows that differ in it would still count as equal.
    return a.SeqId == b.SeqId && a.TargetObjectTag == b.TargetObjectTag && a.ProductionKey == b.ProductionKey &&
           a.ProdTag == b.ProdTag && a.Emotion == b.Emotion && a.ScriptKey == b.ScriptKey && a.Value == b.Value &&
           a.ResourceKey == b.ResourceKey && a.IsSkipPoint == b.IsSkipPoint;
}

inline std::string ReadFile(const fs::path& file)
{
    // A file that can't be opened gives an empty string, the same result as an empty file.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFile(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the caller can read the file
    // straight away. An existing file is replaced.
    std::ofstream(file, std::ios::binary) << text;
}

/// Every file below a folder with its contents, to show that nothing changed.
inline std::map<std::string, std::string> Snapshot(const fs::path& folder)
{
    // Keys are relative paths in sorted order, so two snapshots compare equal whatever order the
    // directory walk took. Empty folders leave no entry.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = ReadFile(entry.path());
    return files;
}

class AuthoringTest : public engine::testing::EngineTest
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "authoring-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs the string's own buffer. A
        // failure here ends SetUp before any folder below root is made.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        work = root / "work";
        docs = root / "docs";
        data = root / "data";
        fs::create_directories(work);
        // These folder names have to match the ones that ScenarioFile and ScriptFile build.
        fs::create_directories(docs / "Story" / "Scenario");
        fs::create_directories(docs / "Story" / "Scipt");
        fs::create_directories(data);
        Production_Manager::ResetForTest(work, data);
        pm().SetClientPath(docs);
        toasts = engine::GameObject::Create("toasts")->AddComponent<BusRecorder>(
            std::vector<MessageID>{MessageID::Call_Popup_ShowToast});
        // Registered last, so a change reported while the calls above run isn't counted.
        pm().SetChangeCallback([this] { ++changes; });
    }
    void TearDown() override
    {
        EngineTest::TearDown();
        // With an error code, remove_all reports a failure instead of throwing, so leftover files
        // don't fail the test.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    static Production_Manager& pm() { return Production_Manager::Instance(); }

    std::vector<std::string> Toasts() const
    {
        std::vector<std::string> texts;
        for (const auto& m : toasts->Messages())
            texts.push_back(m.data.ValueOr<std::string>({}));
        return texts;
    }
    void ClearRecords()
    {
        toasts->Clear();
        changes = 0;
    }

    fs::path ScenarioFile(const std::string& name) const { return docs / "Story" / "Scenario" / (name + ".xlsx"); }
    fs::path ScriptFile(const std::string& name = "Script.xlsx") const { return docs / "Story" / "Scipt" / name; }

    /// A scenario workbook as the tool writes it.
    void WriteScenario(const std::string& name, const std::vector<Conversation_Sequence>& rows)
    {
        Conversation_Scenario scenario{name, rows};
        platform::Workbook workbook;
        int32_t failed = 0;
        std::string error;
        // On failure ASSERT_TRUE leaves only this helper; the calling test carries on unless it
        // checks for itself.
        ASSERT_TRUE(pm().WriteScenarioSheet(workbook.AddSheet("sheet1"), scenario, failed, error)) << error;
        ASSERT_TRUE(workbook.Save(ScenarioFile(name)));
    }

    /// A script workbook of lines (header row, then one line per row, "||" for breaks).
    void WriteScript(const std::vector<Conversation_Text>& lines, const std::string& file = "Script.xlsx")
    {
        platform::Workbook workbook;
        platform::Worksheet& sheet = workbook.AddSheet("sheet1");
        sheet.SetText(1, 1, "키값");
        int32_t row = 2;
        for (const Conversation_Text& line : lines)
        {
            // Column 1 holds the key, 2 the resource, 3 to 6 the four talkers and 7 to 10 the four
            // talks. Row 1 is the header, so lines start at row 2.
            sheet.SetText(row, 1, line.Text_Key);
            sheet.SetText(row, 2, line.ResourceKey);
            for (int32_t i = 0; i < 4; ++i)
            {
                auto bars = [](std::string text) {
                    // The search resumes where the bars were put in, so a line break between A and
                    // B becomes A||B.
                    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at))
                        text.replace(at, 1, "||");
                    return text;
                };
                sheet.SetText(row, 3 + i, bars(line.ListTalker[static_cast<size_t>(i)]));
                sheet.SetText(row, 7 + i, bars(line.ListTalk[static_cast<size_t>(i)]));
            }
            ++row;
        }
        ASSERT_TRUE(workbook.Save(ScriptFile(file)));
    }

    static Conversation_Text Line(std::string key, std::string talker, std::string talk, std::string resource = {})
    {
        // Talker "A" and talk "Hi" fill the first two slots with "A", "A en" and "Hi", "Hi en";
        // the last two slots stay empty.
        Conversation_Text line;
        line.Text_Key = std::move(key);
        line.ResourceKey = std::move(resource);
        line.ListTalker = {talker, talker + " en", "", ""};
        line.ListTalk = {talk, talk + " en", "", ""};
        return line;
    }

    /// Five plain rows: a background, a move and three fades.
    static std::vector<Conversation_Sequence> FiveRows()
    {
        // The rows differ only in id and key, so Keys gives 1:k1 through 5:k5 in order.
        std::vector<Conversation_Sequence> rows;
        for (int32_t i = 1; i <= 5; ++i)
            rows.push_back(Row(i, TargetTag::Left, "k" + std::to_string(i), ProductionTag::Fade, "none", "", "0.5"));
        return rows;
    }

    std::vector<std::string> Keys(const Conversation_Scenario& scenario) const
    {
        std::vector<std::string> keys;
        for (const auto& row : scenario.ListSequence)
            keys.push_back(std::to_string(row.SeqId) + ":" + row.ProductionKey);
        return keys;
    }

    fs::path root, work, docs, data;
    // Owned by its game object, so the pointer is good only while that object lives.
    BusRecorder* toasts = nullptr;
    int changes = 0;
};

} // namespace authoring_test
