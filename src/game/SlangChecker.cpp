#include "game/SlangChecker.h"

#include "resources/ResourceLoad.h"

namespace
{
// Folds what a player can type to look different but read the same: ASCII capitals and the
// full-width Latin letters and digits (U+FF10-FF19, U+FF21-FF3A, U+FF41-FF5A) become ASCII
// lower-case letters and digits. CJK has no letter case; everything else stays as it is.
std::string Lower(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'A' && c <= 'Z')
        {
            out.push_back(static_cast<char>(c - 'A' + 'a'));
            continue;
        }
        if (c == 0xEF && i + 2 < text.size())
        {
            const auto b1 = static_cast<unsigned char>(text[i + 1]);
            const auto b2 = static_cast<unsigned char>(text[i + 2]);
            const unsigned codePoint = 0xF000u | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
            const bool sequence = (b1 & 0xC0) == 0x80 && (b2 & 0xC0) == 0x80;
            char folded = 0;
            if (sequence && codePoint >= 0xFF10 && codePoint <= 0xFF19)
                folded = static_cast<char>('0' + (codePoint - 0xFF10));
            else if (sequence && codePoint >= 0xFF21 && codePoint <= 0xFF3A)
                folded = static_cast<char>('a' + (codePoint - 0xFF21));
            else if (sequence && codePoint >= 0xFF41 && codePoint <= 0xFF5A)
                folded = static_cast<char>('a' + (codePoint - 0xFF41));
            if (folded != 0)
            {
                out.push_back(folded);
                i += 2;
                continue;
            }
        }
        out.push_back(static_cast<char>(c));
    }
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
