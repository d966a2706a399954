#pragma once
// Test support for the authoring tool's screen: a temporary working folder with documents,
// exports and data and the tool built on it as the authoring scene builds it; and the UI
// framework's engine with a story store and character pictures in a bundle folder.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/testing/BusRecorder.h"
#include "devtools/AuthoringFixture.h"
#include "devtools/AuthoringLayout.h"
#include "devtools/AuthoringPanelParts.h"
#include "devtools/UISequence.h"
#include "devtools/ProductionController.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "resources/AssetBundleManager.h"
#include "resources/testing/BundleFolder.h"
#include "story/StoryFixture.h"

namespace authoring_test
{

/// A temporary working folder with documents, exports and data, the tool's back end made
/// fresh on it, and the tool's workbooks written as the tool writes them.
struct ToolFolder
{
    ToolFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "authoring-tool-XXXXXX").string();
        EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        work = root / "work";
        docs = root / "docs";
        data = root / "data";
        for (const fs::path& folder : {work, docs / "Story" / "Scenario", docs / "Story" / "Scipt", data})
            fs::create_directories(folder);
        Production_Manager::ResetForTest(work, data);
        pm().SetClientPath(docs);
    }
    ~ToolFolder()
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    ToolFolder(const ToolFolder&) = delete;
    ToolFolder& operator=(const ToolFolder&) = delete;

    static Production_Manager& pm() { return Production_Manager::Instance(); }

    /// The tool's start-up on what the documents folder holds, then its screen on `canvas`.
    void Open(engine::GameObject& canvas) const
    {
        pm().LoadScenarioByFolder();
        if (fs::exists(docs / "Story" / "Scipt" / "Script.xlsx"))
            pm().LoadScript("Script.xlsx");
        pm().LoadPosition();
        BuildAuthoringTool(canvas);
    }

    void WriteScenario(const std::string& name, const std::vector<Conversation_Sequence>& rows) const
    {
        Conversation_Scenario scenario{name, rows};
        platform::Workbook workbook;
        int32_t failed = 0;
        std::string error;
        ASSERT_TRUE(pm().WriteScenarioSheet(workbook.AddSheet("sheet1"), scenario, failed, error)) << error;
        ASSERT_TRUE(workbook.Save(docs / "Story" / "Scenario" / (name + ".xlsx")));
    }

    /// The script workbook "Script.xlsx" of these lines, which stay loaded (a scenario
    /// workbook's line rows are written from them).
    static void WriteScript(const std::vector<Conversation_Text>& lines)
    {
        NamedList<Conversation_Text> list;
        for (const Conversation_Text& line : lines)
            list.Add(line.Text_Key, std::make_shared<Conversation_Text>(line));
        pm().SetTextList(std::move(list));
        pm().CsvToXlsx();
    }

    /// A line whose talker and text carry the language's name after the Korean one.
    static Conversation_Text Line(std::string key, std::string talker, std::string talk, std::string resource = {})
    {
        Conversation_Text line;
        line.Text_Key = std::move(key);
        line.ResourceKey = std::move(resource);
        line.ListTalker = {talker, talker + " en", talker + " ja", talker + " tw"};
        line.ListTalk = {talk, talk + " en", talk + " ja", talk + " tw"};
        return line;
    }

    fs::path root, work, docs, data;
};

class AuthoringToolTest : public story_testing::StoryTest, public ToolFolder
{
protected:
    AuthoringToolTest()
    {
        AssetBundleManager::Instance().Init({});
        const std::string png = boot_testing::PngHeader(300, 600);
        bundles.Write("npc", {{"illustration_full_npc_mira.png", png},
                              {"illustration_full_npc_mira_smile.png", png},
                              {"illustration_full_npc_olin.png", png},
                              {"illustration_full_npc_olin_smile.png", png},
                              {"illustration_full_npc_kai.png", png}});
        toasts = Record({MessageID::Call_Popup_ShowToast});
    }

    using ToolFolder::pm;

    /// The tool opened on the canvas; `current` becomes the current scenario when given.
    void Open(const std::string& current = {})
    {
        ToolFolder::Open(*canvasObject);
        RunFrames(2);
        if (!current.empty())
        {
            pm().SetCurrentScenario(pm().GetScenarioList().Find(current));
            RunFrames(1);
        }
    }

    template <class T> T* Find() const
    {
        auto found = canvasObject->GetComponentsInChildren<T>(true);
        return found.empty() ? nullptr : found.front();
    }
    ProductionController* Preview() const { return Find<ProductionController>(); }
    UISequence* Editor() const { return Find<UISequence>(); }
    engine::GameObject* Stage(TargetTag tag) const
    {
        return Preview()->TargetObjects[static_cast<size_t>(tag)].Get();
    }
    static void Click(const engine::Ref<engine::ui::Button>& button) { button->OnClick().Invoke(); }
    static std::string ShownText(const engine::Ref<engine::ui::Dropdown>& drop) { return authoring_panel::Shown(*drop); }
    /// Picks the option reading `text`, as a choice in the open list does.
    static void Choose(const engine::Ref<engine::ui::Dropdown>& drop, const std::string& text)
    {
        const int index = authoring_panel::FindOption(*drop, text);
        ASSERT_GE(index, 0) << text;
        drop->SetValue(index);
    }
    std::vector<std::string> Toasts() const
    {
        std::vector<std::string> texts;
        for (const auto& m : toasts->Messages())
            texts.push_back(m.data.ValueOr<std::string>({}));
        return texts;
    }
    /// The entries of a list's content that are shown and not being destroyed.
    static std::vector<engine::GameObject*> Entries(engine::GameObject* content)
    {
        std::vector<engine::GameObject*> entries;
        for (size_t i = 0; i < content->ChildCount(); ++i)
            if (engine::GameObject* child = content->GetChild(i); !child->IsDestroyPending() && child->ActiveSelf())
                entries.push_back(child);
        return entries;
    }

    boot_testing::BundleFolder bundles{"authoring_tool"};
    BusRecorder* toasts = nullptr;
};

} // namespace authoring_test
