#pragma once
// One dialogue line of the story store, in the four text languages.

#include <array>
#include <string>

/// One dialogue line: the speaker's portrait key, and the speaker's name and the line in the
/// four text languages (Korean, English, Japanese, Taiwanese); an empty cell is an empty text.
struct Conversation_Text
{
    std::string Text_Key;
    std::string ResourceKey;
    std::array<std::string, 4> ListTalker;
    std::array<std::string, 4> ListTalk;
};
