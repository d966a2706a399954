#include "core/game/SlangChecker.h"

#include "boot/resources/ResourceLoad.h"

namespace
{
// ASCII letters only: the lists hold Latin and CJK words, and CJK has no letter case.
std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}
} // namespace

SlangChecker::SlangChecker(std::string str) : _targetString(std::move(str))
{
    // The banned-word list is a plain text asset of the bundle "data", read like the tables.
    if (auto text = ResourceLoad::GetTableData(ListName))
        _slangList = ParseList(*text);
}

std::vector<std::string> SlangChecker::ParseList(std::string_view text)
{
    std::string clean;
    for (char c : text)
        if (c != '\r')
            clean.push_back(c);
    std::vector<std::string> words;
    std::string_view rest(clean);
    int lineIndex = 0;
    while (!rest.empty())
    {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (lineIndex++ < 2)
            continue;
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            continue;
        std::string_view word = line.substr(tab + 1);
        word = word.substr(0, word.find('\t'));
        if (!word.empty())
            words.push_back(Lower(word));
    }
    return words;
}

bool SlangChecker::CheckSlang(std::string_view str)
{
    if (!str.empty())
        _targetString = std::string(str);
    const std::string lower = Lower(_targetString);
    for (const std::string& word : _slangList)
        if (lower.find(word) != std::string::npos)
            return true;
    return false;
}
