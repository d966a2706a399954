/*
 * Drives an input field through simulated clicks, keys and text, one frame at a time, and checks
 * its text, label, focus and events. The fixture builds the field, its label and a separate image
 * to press on; the parameterized suites add tables of limits and press positions. Input is pushed
 * first and takes effect in the RunFrames call that follows.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::ui
{
namespace
{

class InputFieldTest : public testing::UiTest
{
protected:
    InputFieldTest()
    {
        GameObject* o = Box("Name", nullptr, {0, 0, 300, 40});
        o->AddComponent<Image>();
        field = o->AddComponent<InputField>();
        // The label is a child of the field, so a press on it must count as a press inside.
        GameObject* label = Box("Text", o, {0, 0, 300, 40});
        text = label->AddComponent<Text>();
        field->SetTextComponent(text);
        field->OnValueChanged().AddListener([this](const std::string& s) { changes.push_back(s); });
        field->OnSubmit().AddListener([this](const std::string& s) { submitted = s; });
        Box("Elsewhere", nullptr, {500, 500, 100, 100})->AddComponent<Image>();
    }
    void Focus()
    {
        // (10, 10) lies within the field's 300 by 40 box.
        Input::PushClick({10, 10});
        RunFrames(1);
    }
    void Type(const std::string& s)
    {
        Input::PushText(s);
        RunFrames(1);
    }

    InputField* field = nullptr;
    Text* text = nullptr;
    std::vector<std::string> changes;
    std::string submitted;
};

struct LimitCase
{
    const char* name;
    int limit;
    ContentType type;
    // Each string is typed in a frame of its own, so a later one is filtered against what the
    // earlier ones left.
    std::vector<std::string> typed;
    const char* result;
};

class InputLimits : public InputFieldTest, public ::testing::WithParamInterface<LimitCase>
{
};

TEST_P(InputLimits, AcceptsWhatFits)
{
    const LimitCase& c = GetParam();
    field->SetCharacterLimit(c.limit);
    field->SetContentType(c.type);
    Focus();
    for (const std::string& s : c.typed)
        Type(s);
    EXPECT_EQ(field->GetText(), c.result);
    // The label must follow the stored text, not the raw typed text.
    EXPECT_EQ(text->GetText(), c.result);
}

// With a limit of 4, three syllables and then one more fill the field, so "!" is dropped. In
// "ab가나다라" with a limit of 5 the sixth character is cut, whatever its length in bytes.
INSTANTIATE_TEST_SUITE_P(
    Limits, InputLimits,
    ::testing::Values(
        //        name            limit type                       typed                    result
        LimitCase{"koreanCountsCharacters", 4, ContentType::Standard, {"김철수", "님", "!"}, "김철수님"},
        LimitCase{"mixedScripts", 5, ContentType::Standard, {"ab가나다라"}, "ab가나다"},
        LimitCase{"noLimit", 0, ContentType::Standard, {"hello", " world"}, "hello world"},
        LimitCase{"integerDropsOthers", 0, ContentType::IntegerNumber, {"-1a2", "-3"}, "-123"},
        LimitCase{"controlCharactersDropped", 0, ContentType::Standard, {"a\nb\tc"}, "abc"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputFieldTest, TypesOnlyWhileFocusedAndSubmitsOnReturn)
{
    // No focus yet, so this text is lost and must not turn up after Focus either.
    Type("x");
    EXPECT_EQ(field->GetText(), "");
    Focus();
    EXPECT_TRUE(field->IsFocused());
    Type("한글");
    Input::PushKeyDown(Key::Backspace);
    RunFrames(1);
    // Backspace takes off a whole syllable, three bytes in UTF-8, not one byte.
    EXPECT_EQ(field->GetText(), "한");
    Input::PushKeyDown(Key::Return);
    RunFrames(1);
    EXPECT_EQ(submitted, "한");
    EXPECT_FALSE(field->IsFocused());
    // The Return frame leaves the text as it was and so adds no third entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"한글", "한"}));
}

struct PressCase
{
    const char* name;
    Vector2 at;     // screen position of the press
    bool focused;   // after it
};

class InputPress : public InputFieldTest, public ::testing::WithParamInterface<PressCase>
{
};

TEST_P(InputPress, EndsEditingOnlyOutsideTheField)
{
    Focus();
    // Only the pointer goes down here: editing must end on the press, without waiting for the
    // release.
    Input::PushPointerDown(GetParam().at);
    RunFrames(1);
    EXPECT_EQ(field->IsFocused(), GetParam().focused);
    Input::PushPointerUp(GetParam().at);
    Type("typed");
    // Checks the effect of focus as well as the flag: text typed after an outside press is
    // ignored.
    EXPECT_EQ(field->GetText(), GetParam().focused ? "typed" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Presses, InputPress,
    ::testing::Values(
        //        name             at          focused
        PressCase{"onItsLabel", {20, 20}, true},
        PressCase{"onAnotherImage", {550, 550}, false},
        PressCase{"onNothing", {900, 100}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputFieldTest, AssignedTextIsLimitedAndShownPlain)
{
    field->SetCharacterLimit(3);
    field->SetText("<b>굵게</b>");
    // The limit counts the markup as plain characters, so the first three are "<b>".
    EXPECT_EQ(field->GetText(), "<b>");
    EXPECT_FALSE(text->SupportRichText());
    EXPECT_EQ(field->DebugText(), "\"<b>\" limit=3");
}

} // namespace
} // namespace engine::ui
