#include "core/game/TextManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "boot/resources/ResourceLoad.h"
#include "core/MessageManager.h"
#include "core/game/FontAsset.h"
#include "core/game/GameUtil.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace
{
// Keys whose lookups are traced as errors, so that developers find the screens that still
// ask for texts retired from the tables.
constexpr std::array<std::string_view, 4> TracedKeys = {"ui_tavrin_recruit", "ui_recruit", "ui_valkyrie_production",
                                                        "ui_create_destiny_piece"};

void ReplaceAll(std::string& text, std::string_view pattern, std::string_view replacement)
{
    if (pattern.empty())
        return;
    size_t pos = 0;
    while ((pos = text.find(pattern, pos)) != std::string::npos)
    {
        text.replace(pos, pattern.size(), replacement);
        pos += replacement.size();
    }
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

std::string TextManager::GetText(std::string_view key)
{
    std::vector<std::string> expanding;
    return Lookup(key, expanding);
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

// `expanding` holds the keys whose nested texts are being expanded, outermost first: a
// nested reference to one of them (a text that contains itself, directly or through others)
// stays as written instead of recursing.
std::string TextManager::Lookup(std::string_view key, std::vector<std::string>& expanding)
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

    std::string text = GetTextFromDic(realKey).value_or(std::string());
    if (text.empty())
        return text;

    if (text.find(Key1) != std::string::npos)
    {
        std::vector<std::string> names;
        size_t pos = 0;
        while (true)
        {
            const size_t open = text.find(Key1, pos);
            if (open == std::string::npos)
                break;
            const size_t close = text.find(Key1, open + Key1.size());
            if (close == std::string::npos)
                break;
            names.push_back(text.substr(open + Key1.size(), close - open - Key1.size()));
            pos = close + Key1.size();
        }

        expanding.emplace_back(realKey);
        for (const std::string& name : names)
        {
            const std::string_view nameKey = std::string_view(name).substr(0, name.find(Key4));
            const bool cyclic = std::find(expanding.begin(), expanding.end(), nameKey) != expanding.end();
            if (cyclic || static_cast<int>(expanding.size()) >= MaxNestingDepth)
                continue;
            const std::string nested = Lookup(name, expanding);
            ReplaceAll(text, std::string(Key1) + name + std::string(Key1), nested);
        }
        expanding.pop_back();
    }

    ConvertMarkup(text);

    if (argument)
        ReplaceAll(text, "{0}", *argument);
    return text;
}

// Each tag's opening (the tag, its value and "[") becomes a rich-text tag, and the first
// "]" of the whole text its closing tag, so tags convert from left to right. A tag cut short
// by the end of the text, or with no "]" left to close it, stays as written and the search
// goes on after it.
void TextManager::ConvertMarkup(std::string& text)
{
    size_t from = 0;
    for (int i = 0; i < MaxTagCount; ++i)
    {
        auto tag = FindTag(text, from);
        if (!tag)
            return;
        const size_t p = tag->startIndex;
        size_t openLength = 0;
        std::string opening;
        std::string_view closing;
        switch (tag->tagType)
        {
        case TextTag::Color:
            openLength = 9;
            if (p + openLength <= text.size())
                opening = "<color=#" + text.substr(p + 2, 6) + ">";
            closing = "</color>";
            break;
        case TextTag::Outline:
            openLength = 3;
            opening = "<material=" + std::string(OutlineMaterial) + ">";
            closing = "</material>";
            break;
        case TextTag::Size:
            openLength = 6;
            if (p + openLength <= text.size())
                opening = "<size=" + text.substr(p + 2, 3) + ">";
            closing = "</size>";
            break;
        default: return;
        }

        const bool cutShort = p + openLength > text.size();
        size_t bracket = cutShort ? std::string::npos : text.find(']');
        if (bracket != std::string::npos && bracket >= p && bracket < p + openLength)
            bracket = text.find(']', p + openLength); // the opening's own characters do not close it
        if (cutShort || bracket == std::string::npos)
        {
            from = p + 2;
            continue;
        }
        text.replace(p, openLength, opening);
        text.replace(text.find(']'), 1, closing);
    }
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
