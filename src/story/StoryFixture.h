#pragma once
// Test support for the story player: a store, a voice table and recorders of fixtures.

#include <map>
#include <memory>
#include <string>

#include "game/testing/GameTestSupport.h"
#include "resources/ResourceLoad.h"
#include "story/StoryManager.h"
#include "ui/testing/GameLogRecorder.h"
#include "ui/testing/UIFrameworkTest.h"

namespace story_testing
{

/// A voice table row: `name`, then its 36 clip cells, the cell of `column` (0 common_1,
/// 2 laugh_1, ...) holding `clip`.
inline std::string VoiceRow(int id, const std::string& name, int column, const std::string& clip)
{
    std::string row = std::to_string(id) + "," + name;
    for (int i = 0; i < 36; ++i)
        row += "," + (i == column ? clip : std::string());
    return row + "\n";
}

/// The UI framework's engine with a fresh story store read from `files` (bundle paths to
/// texts), a voice table whose "a" says "voice_a_laugh" in laugh_1, the episodes 13
/// (scenario "short") and 14 ("nowhere"), and the game log kept.
class StoryTest : public ui_testing::UIFrameworkTest
{
protected:
    StoryTest() { StoryManager::ResetForTest(); }
    ~StoryTest() override { StoryManager::ResetForTest(); }

    static void LoadStory(std::map<std::string, std::string, std::less<>> files)
    {
        ResourceLoad::SetDataBundle(std::make_shared<game_testing::MemoryBundle>(std::move(files)));
        StoryManager::Instance().Init();
    }

    game_testing::TempResources resources{"story"};
    game_testing::FixtureTables tables{
        resources,
        {{"Story_Voice", VoiceRow(1, "a", 2, "voice_a_laugh") + VoiceRow(2, "b", 2, "voice_b_laugh")},
         {"Story_low", "13,1,title,img,short,1,,1,0,20\n14,1,title,img,nowhere,1,,1,0,20\n"}}};
    ui_testing::GameLogRecorder log;
};

} // namespace story_testing
