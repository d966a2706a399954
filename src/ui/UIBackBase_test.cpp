/*
 * Runs a table of messages against one UIBackBase on an object named "UIShop_01" and checks the
 * answer it posts. The component and the recorder are shared by all rows, so each row has to start
 * with an empty recorder and leave no posted message behind.
 */
#include "ui/UIBackBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using UIBackBaseTest = ui_testing::UIFrameworkTest;

TEST_F(UIBackBaseTest, ActsOnlyOnMessagesThatCarryItsOwnName)
{
    struct Case
    {
        MessageID heard;
        const char* name;
        MessageID answer; // None: no answer
    };
    // "UIShop_01_3" begins with the window's name and still gets no answer, because the whole name
    // is compared.
    const std::vector<Case> cases = {
        {MessageID::Call_UI_Push, "UIShop_01", MessageID::Call_BackKey_Register},
        {MessageID::Call_BackKey_Back, "UIShop_01", MessageID::Call_UI_Pop},
        {MessageID::Call_UI_Pop, "UIShop_01", MessageID::Call_BackKey_Unregister},
        {MessageID::Call_UI_Push, "UIShop_01_3", MessageID::None},
        {MessageID::Call_BackKey_Back, "UIMail", MessageID::None},
        {MessageID::Call_UI_Pop, "", MessageID::None},
    };
    engine::GameObject::Create("UIShop_01")->AddComponent<UIBackBase>();
    BusRecorder* rec = Record(
        {MessageID::Call_BackKey_Register, MessageID::Call_UI_Pop, MessageID::Call_BackKey_Unregister});
    for (const Case& c : cases)
    {
        rec->Clear();
        MessageManager::SendMessageImmediate(c.heard, std::string(c.name));
        rec->Clear(); // the message itself, where the recorder hears it too
        RunFrames(1);
        if (c.answer == MessageID::None)
        {
            EXPECT_TRUE(rec->Messages().empty()) << c.name;
            continue;
        }
        ASSERT_EQ(rec->Messages().size(), 1u) << c.name;
        EXPECT_EQ(rec->Messages()[0].id, c.answer) << c.name;
        EXPECT_EQ(rec->Messages()[0].data.ValueOr<std::string>({}), "UIShop_01");
        // After the Call_BackKey_Back row, the returning pop makes the component post an
        // unregistration, which would otherwise be counted in the next row.
        RunFrames(2); // the pop it posted comes back to it as well
    }
}

} // namespace
