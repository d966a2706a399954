// The developer overlay's main menu over a battle screen, drawn with the SDL2 backend and
// compared with the stored PNG src/devtools/testdata/debug_overlay.png; when it is missing
// the test writes it and says so.

#include <gtest/gtest.h>

#include <chrono>

#include "core/MessageManager.h"
#include "core/SceneName.h"
#include "devtools/GameDebugMode.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

class DebugOverlayScreen : public ui_testing::ScreenshotTest
{
};

TEST_F(DebugOverlayScreen, TheMainMenuOverABattle)
{
    using namespace std::chrono;
    // 2026/03/14 15:09:26 local time, shown on the twelve-hour clock.
    const auto now = sys_days{year{2026} / 3 / 14} + hours{15} + minutes{9} + seconds{26};
    engine::Time::SetUtcClock([now] { return now; });
    engine::Time::SetLocalOffset(seconds{0});

    auto* overlay = engine::GameObject::Create("Debug")->AddComponent<GameDebugMode>();
    overlay->Show();
    MessageManager::Instance().SendImmediate(MessageID::Call_Scene_Load, nullptr,
                                             engine::Payload(SceneName::BattleStageScene));
    RunFrames(60);
    ExpectStoredPicture("debug_overlay", "src/devtools/testdata/debug_overlay.png");
}

} // namespace
