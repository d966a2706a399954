#pragma once
// The banned-word check of names, greetings and chat lines.

#include <string>
#include <string_view>
#include <vector>

/// Tests a text against the banned-word list "Slang_TW" of the downloaded data bundle. Made
/// for one check: the name, greeting and chat screens refuse a text it reports.
class SlangChecker
{
public:
    static constexpr std::string_view ListName = "Slang_TW";

    /// Remembers `str` and loads the banned words; without the list every text passes.
    explicit SlangChecker(std::string str);

    /// True when the text, ignoring letter case, contains a banned word. An empty argument
    /// checks the remembered text again; any other is remembered.
    bool CheckSlang(std::string_view str = {});

    /// The banned words of a list text: two header lines, then the second tab-separated
    /// field of each line.
    static std::vector<std::string> ParseList(std::string_view text);

private:
    std::vector<std::string> _slangList;
    std::string _targetString;
};
