#include "game/TextManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "resources/ResourceLoad.h"
#include "core/MessageManager.h"
#include "game/FontAsset.h"
#include "game/GameUtil.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace
{
// Keys whose lookups are traced as errors, so that developers find the screens that still
// ask for texts retired from the tables.
constexpr std::array<std::string_view, 4> TracedKeys = {"ui_tavrin_recruit", "ui_recruit", "ui_valkyrie_production",
                                                        "ui_create_destiny_piece"};

// Replaces every occurrence in one pass; the result stops growing past `limit` bytes.
void ReplaceAll(std::string& text, std::string_view pattern, std::string_view replacement,
                size_t limit = std::string::npos)
{
    if (pattern.empty() || text.find(pattern) == std::string::npos)
        return;
    std::string out;
    size_t pos = 0;
    size_t found = 0;
    while ((found = text.find(pattern, pos)) != std::string::npos && out.size() <= limit)
    {
        out.append(text, pos, found - pos);
        out.append(replacement);
        pos = found + pattern.size();
    }
    out.append(text, pos, std::string::npos);
    text = std::move(out);
}

// The longest prefix of at most `limit` bytes that does not cut a UTF-8 sequence.
size_t Utf8Prefix(std::string_view text, size_t limit)
{
    if (text.size() <= limit)
        return text.size();
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return end;
}

// Characters (code points) of a UTF-8 text before a byte offset.
size_t CharacterIndex(std::string_view text, size_t byteOffset)
{
    size_t count = 0;
    for (size_t i = 0; i < byteOffset && i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            ++count;
    return count;
}

} // namespace

TextManager& TextManager::Instance()
{
    // Never destroyed: texts may be asked for while the process shuts down.
    static TextManager* instance = new TextManager();
    return *instance;
}

TextManager::TextManager()
{
    Init();
}

void TextManager::Init()
{
    if (_init)
        return;
    _init = true;
    _enText = LoadTable(std::string(TableName) + std::string(EnumToString(Language::EN)));
    LoadCurrentTables();
}

void TextManager::Init_AssetBundle()
{
    _assetbundleMode = true;
    _enText = LoadTable(std::string(TableName) + std::string(EnumToString(Language::EN)));
    LoadCurrentTables();
    UpdateFontAsset(false);
}

// A language of None keeps the loaded tables: the text widgets that preview another
// language switch to None and back without losing the texts on screen.
void TextManager::ChangeLanguage(Language language, bool sendMsg)
{
    if (language == _currentLanguage)
        return;
    _currentLanguage = language;
    if (language == Language::None)
        return;
    LoadCurrentTables();
    UpdateFontAsset(false);
    if (sendMsg)
        MessageManager::SendMessage(MessageID::Event_TextManager_ChangedLanguage, engine::Payload(language));
}

void TextManager::UpdateFontAsset(bool forceResource)
{
    std::string_view name;
    switch (_currentLanguage)
    {
    case Language::KO:
    case Language::EN: name = "Font_ko"; break;
    case Language::TW: name = "Font_tw"; break;
    default: return;
    }
    auto font = FontAsset::GetTMPFontAsset(name, forceResource);
    if (!font)
        return;
    auto& fallbacks = FontAsset::FallbackFonts();
    fallbacks.clear();
    fallbacks.push_back(std::move(font));
}

std::optional<std::string> TextManager::LoadTableText(const std::string& name) const
{
    if (_assetbundleMode)
        return ResourceLoad::GetTableData(name);
    return engine::Resources::LoadText("Data/TableData/" + name);
}

TextManager::Table TextManager::LoadTable(const std::string& name) const
{
    auto text = LoadTableText(name);
    if (!text)
        return {};
    return ParseTable(*text);
}

void TextManager::LoadCurrentTables()
{
    const std::string language(EnumToString(_currentLanguage));
    _text = LoadTable(std::string(TableName) + language);
    _text_error = LoadTable(std::string(ErrorTableName) + language);
    if (_text_error.empty())
        _text_error = LoadTable(std::string(ErrorTableName) + std::string(EnumToString(Language::KO)));
}

// Carriage returns go first; a line needs a key and a text; "\n" written as two characters
// becomes a line break. A key repeated in a file takes its last text.
TextManager::Table TextManager::ParseTable(std::string_view text)
{
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (c != '\r')
            clean.push_back(c);

    Table table;
    std::string_view rest(clean);
    while (!rest.empty())
    {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.empty())
            continue;
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            continue;
        std::string_view key = line.substr(0, tab);
        std::string_view value = line.substr(tab + 1);
        value = value.substr(0, value.find('\t'));
        std::string stored(value);
        ReplaceAll(stored, "\\n", "\n");
        table.insert_or_assign(std::string(key), std::move(stored));
    }
    return table;
}

// What one lookup has spent of its budget, and the keys whose nested texts are being
// expanded, outermost first.
struct TextManager::LookupState
{
    std::vector<std::string> expanding;
    int expansions = 0;
    size_t work = 0; // bytes put together by every level so far
    bool exhausted = false;
};

std::string TextManager::GetText(std::string_view key)
{
    LookupState state;
    std::string text = Lookup(key, state);
    if (state.exhausted)
        engine::Log::Error(fmt::format("TextManager: the text of \"{}\" expands beyond {} nested texts or {} bytes; "
                                       "cut at {} bytes",
                                       key, MaxExpansions, MaxTextLength, text.size()));
    return text;
}

std::string TextManager::GetText(Language language, std::string_view key)
{
    if (language == _currentLanguage)
        return GetText(key);
    Table other = LoadTable(std::string(TableName) + std::string(EnumToString(language)));
    std::swap(_text, other);
    std::string text = GetText(key);
    std::swap(_text, other);
    return text;
}

// A nested reference to a key being expanded (a text that contains itself, directly or
// through others) or one beyond the depth limit stays as written. Once the lookup's budget
// is spent nothing more is added: every level ends with what it has so far.
std::string TextManager::Lookup(std::string_view key, LookupState& state)
{
    if (std::find(TracedKeys.begin(), TracedKeys.end(), key) != TracedKeys.end())
        engine::Log::Error(key);
    if (key.empty())
        return {};

    std::string_view realKey = key;
    std::optional<std::string_view> argument;
    if (const size_t percent = key.find(Key4); percent != std::string_view::npos)
    {
        realKey = key.substr(0, percent);
        std::string_view after = key.substr(percent + 1);
        argument = after.substr(0, after.find(Key4));
    }

    auto found = _text.find(std::string(realKey));
    if (found == _text.end() || found->second.empty())
        return {};
    const std::string_view raw = found->second;

    // Nested texts: each "@@name@@" pair, scanning from the start and resuming after each
    // closing pair, is replaced by the name's own lookup. The replacement is not scanned
    // again, neither for further names nor for markup.
    std::string text;
    std::vector<Range> nested;
    if (raw.find(Key1) == std::string_view::npos)
        text.assign(raw);
    else
    {
        state.expanding.emplace_back(realKey);
        size_t pos = 0;
        bool stopped = false;
        while (!stopped)
        {
            const size_t open = raw.find(Key1, pos);
            if (open == std::string_view::npos)
                break;
            const size_t close = raw.find(Key1, open + Key1.size());
            if (close == std::string_view::npos)
                break;
            text.append(raw.substr(pos, open - pos));
            const std::string_view name = raw.substr(open + Key1.size(), close - open - Key1.size());
            const std::string_view nameKey = name.substr(0, name.find(Key4));
            const bool cyclic =
                std::find(state.expanding.begin(), state.expanding.end(), nameKey) != state.expanding.end();
            if (cyclic || static_cast<int>(state.expanding.size()) >= MaxNestingDepth)
                text.append(raw.substr(open, close + Key1.size() - open));
            else if (state.exhausted || ++state.expansions > MaxExpansions)
            {
                state.exhausted = true;
                stopped = true;
            }
            else
            {
                const std::string inner = Lookup(name, state);
                nested.push_back({text.size(), text.size() + inner.size()});
                text.append(inner);
                stopped = state.exhausted;
            }
            if (text.size() > MaxTextLength || state.work + text.size() > MaxExpansionWork)
                stopped = state.exhausted = true;
            pos = close + Key1.size();
        }
        if (!stopped)
            text.append(raw.substr(pos));
        state.expanding.pop_back();
        state.work += text.size();
    }
    if (text.size() > MaxTextLength)
    {
        text.resize(Utf8Prefix(text, MaxTextLength));
        while (!nested.empty() && nested.back().begin >= text.size())
            nested.pop_back();
        if (!nested.empty())
            nested.back().end = std::min(nested.back().end, text.size());
    }

    text = ConvertMarkup(text, nested);

    if (argument)
        ReplaceAll(text, "{0}", *argument, MaxTextLength);
    if (text.size() > MaxTextLength)
    {
        text.resize(Utf8Prefix(text, MaxTextLength));
        state.exhausted = true;
    }
    return text;
}

// Tags open from left to right; each takes as its closing the first "]" of the text not yet
// taken, not one of its own opening's characters and not inside an opening already
// converted, as if the text were converted tag by tag and the first "]" replaced each time.
// A tag cut short by the end of the text, reaching into a nested text or over a "]" that
// closes an earlier tag, or with no "]" left to close it, stays as written and the search
// goes on after its first two characters. Every try counts towards MaxTagCount.
std::string TextManager::ConvertMarkup(std::string_view text, const std::vector<Range>& opaque)
{
    // Walks the opaque ranges along positions that only grow.
    struct OpaqueCursor
    {
        const std::vector<Range>& ranges;
        size_t index = 0; // the first range that does not end before the last position asked
        const Range* At(size_t pos)
        {
            while (index < ranges.size() && ranges[index].end <= pos)
                ++index;
            return index < ranges.size() && ranges[index].begin <= pos ? &ranges[index] : nullptr;
        }
        const Range* Next() const { return index < ranges.size() ? &ranges[index] : nullptr; }
    };

    enum class BracketState : uint8_t { Free, Closing, Opening };
    struct Bracket
    {
        size_t pos;
        BracketState state;
        std::string_view closing;
    };
    std::vector<Bracket> brackets;
    OpaqueCursor bracketCursor{opaque};
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == ']' && bracketCursor.At(i) == nullptr)
            brackets.push_back({i, BracketState::Free, {}});
    if (brackets.empty())
        return std::string(text);

    struct Opening
    {
        size_t pos;
        size_t length;
        std::string tag;
    };
    std::vector<Opening> openings;
    OpaqueCursor tagCursor{opaque};
    size_t firstFree = 0;
    size_t from = 0;
    for (int tries = 0; tries < MaxTagCount;)
    {
        auto tag = FindTag(text, from);
        if (!tag)
            break;
        const size_t p = tag->startIndex;
        if (const Range* inside = tagCursor.At(p))
        {
            from = inside->end; // tags inside nested texts were converted by their own lookup
            continue;
        }
        ++tries;
        size_t openLength = 0;
        std::string_view closing;
        switch (tag->tagType)
        {
        case TextTag::Color: openLength = 9; closing = "</color>"; break;
        case TextTag::Outline: openLength = 3; closing = "</material>"; break;
        case TextTag::Size: openLength = 6; closing = "</size>"; break;
        default: return std::string(text);
        }
        const size_t openEnd = p + openLength;
        bool usable = openEnd <= text.size();
        if (usable && tagCursor.Next() != nullptr && tagCursor.Next()->begin < openEnd)
            usable = false;

        while (firstFree < brackets.size() && brackets[firstFree].state != BracketState::Free)
            ++firstFree;
        size_t close = firstFree;
        while (usable && close < brackets.size() &&
               (brackets[close].state != BracketState::Free ||
                (brackets[close].pos >= p && brackets[close].pos < openEnd)))
            ++close;
        if (!usable || close >= brackets.size())
        {
            from = p + 2;
            continue;
        }
        // The opening's own brackets go with it; one that already closes a tag keeps it as written.
        auto own = std::lower_bound(brackets.begin(), brackets.end(), p,
                                    [](const Bracket& b, size_t pos) { return b.pos < pos; });
        bool overlapsClosing = false;
        for (auto it = own; it != brackets.end() && it->pos < openEnd; ++it)
            overlapsClosing = overlapsClosing || it->state == BracketState::Closing;
        if (overlapsClosing)
        {
            from = p + 2;
            continue;
        }
        for (auto it = own; it != brackets.end() && it->pos < openEnd; ++it)
            it->state = BracketState::Opening;
        brackets[close].state = BracketState::Closing;
        brackets[close].closing = closing;

        std::string opening;
        switch (tag->tagType)
        {
        case TextTag::Color: opening = "<color=#" + std::string(text.substr(p + 2, 6)) + ">"; break;
        case TextTag::Outline: opening = "<material=" + std::string(OutlineMaterial) + ">"; break;
        default: opening = "<size=" + std::string(text.substr(p + 2, 3)) + ">"; break;
        }
        openings.push_back({p, openLength, std::move(opening)});
        from = openEnd;
    }

    std::string out;
    out.reserve(text.size() + openings.size() * 16);
    size_t nextOpening = 0;
    size_t nextBracket = 0;
    for (size_t i = 0; i < text.size();)
    {
        if (nextOpening < openings.size() && openings[nextOpening].pos == i)
        {
            out.append(openings[nextOpening].tag);
            i += openings[nextOpening].length;
            ++nextOpening;
            continue;
        }
        while (nextBracket < brackets.size() && brackets[nextBracket].pos < i)
            ++nextBracket;
        if (nextBracket < brackets.size() && brackets[nextBracket].pos == i &&
            brackets[nextBracket].state == BracketState::Closing)
            out.append(brackets[nextBracket].closing);
        else
            out.push_back(text[i]);
        ++i;
    }
    return out;
}

std::optional<TextManager::FoundTag> TextManager::FindTag(std::string_view text, size_t from)
{
    if (from >= text.size())
        return std::nullopt;
    FoundTag best;
    size_t bestPos = std::string_view::npos;
    const std::array<std::pair<std::string_view, TextTag>, 3> tags = {
        std::pair{Tag1, TextTag::Color}, std::pair{Tag2, TextTag::Outline}, std::pair{Tag3, TextTag::Size}};
    for (const auto& [tag, type] : tags)
    {
        const size_t pos = text.find(tag, from);
        if (pos < bestPos)
        {
            bestPos = pos;
            best.tagType = type;
        }
    }
    if (bestPos == std::string_view::npos)
        return std::nullopt;
    // A byte offset below the limit is below it in characters too; only longer texts count.
    if (bestPos >= MaxTagPosition && CharacterIndex(text, bestPos) >= MaxTagPosition)
        return std::nullopt;
    best.startIndex = bestPos;
    return best;
}

std::optional<std::string> TextManager::GetErrorText(int32_t code) const
{
    auto it = _text_error.find(std::to_string(code));
    if (it == _text_error.end())
        return std::nullopt;
    return it->second;
}

std::string TextManager::GetText_EN(std::string_view key) const
{
    auto it = _enText.find(std::string(key));
    return it == _enText.end() ? std::string() : it->second;
}

TextManager::SplitText TextManager::GetTextKey2Split(std::string_view key)
{
    SplitText result;
    result.originText = GetText(key);
    result.parts = GameUtil::SplitByKey(Key2, result.originText);
    return result;
}

std::optional<std::string> TextManager::GetTextFromDic(std::string_view key) const
{
    auto it = _text.find(std::string(key));
    if (it == _text.end())
        return std::nullopt;
    return it->second;
}
