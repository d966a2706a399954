#pragma once
// Texts by key in four languages, with nesting, markup and one argument.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/EnumName.h"

// clang-format off
#define GC_LIST_TextManager_Language(X) \
    X(None, 0) \
    X(KO, 1) \
    X(EN, 2) \
    X(JA, 3) \
    X(TW, 4) \
    X(Max, 5)
#define GC_LIST_TextManager_TextTag(X) \
    X(None, 0) \
    X(Color, 1) \
    X(Outline, 2) \
    X(Size, 3)
// clang-format on

/// The text service. Tables are plain tab-separated resources, one per language for the game
/// texts ("String_" + language name) and one for the server's error codes ("String_ErrorCode_"
/// + language name), read from the built-in resources until the content download switches the
/// source to the downloaded bundle "data" (once, never back).
///
/// A lookup expands nested texts ("@@key@@"), turns the markup "#Crrggbb[...]", "#O[...]" and
/// "#Snnn[...]" into the rich-text tags of the renderer and fills an argument given after a
/// "%" in the key into "{0}". Main thread only.
class TextManager
{
public:
    GC_NESTED_ENUM(Language, GC_LIST_TextManager_Language);
    GC_NESTED_ENUM(TextTag, GC_LIST_TextManager_TextTag);

    static constexpr std::string_view TableName = "String_";
    static constexpr std::string_view ErrorTableName = "String_ErrorCode_";
    static constexpr std::string_view OutlineMaterial = "Font_ko Material_Outline_ingame_Black";
    static constexpr std::string_view Key1 = "@@";
    static constexpr std::string_view Key2 = "@";
    static constexpr char Key4 = '%';
    static constexpr std::string_view Tag1 = "#C";
    static constexpr std::string_view Tag2 = "#O";
    static constexpr std::string_view Tag3 = "#S";
    static constexpr Language DafaultLanguage = Language::KO;

    /// How many tags one lookup converts at most, and the character position from which a
    /// tag is no longer looked for.
    static constexpr int MaxTagCount = 101;
    static constexpr size_t MaxTagPosition = 10000;
    /// How deep nested texts may refer to further nested texts.
    static constexpr int MaxNestingDepth = 16;
    /// The work of one lookup: nested texts expanded at most, the longest text it gives
    /// (bytes), and the bytes all its levels may put together. A lookup that reaches any of
    /// them ends with the text expanded so far.
    static constexpr int MaxExpansions = 1024;
    static constexpr size_t MaxTextLength = 65536;
    static constexpr size_t MaxExpansionWork = 4 * MaxTextLength;

    /// The one text service of the run, created (and loaded) at first use; it survives game
    /// resets.
    static TextManager& Instance();

    /// A service of its own (tests); loads like the shared one.
    TextManager();

    /// The first load; later calls do nothing.
    void Init();
    /// Switches the source to the downloaded bundle and reloads every table and the fallback
    /// font.
    void Init_AssetBundle();
    /// Switches to `language` (see the .cpp); posts Event_TextManager_ChangedLanguage for the
    /// next frame when `sendMsg` is set and the language changed to a real one.
    void ChangeLanguage(Language language, bool sendMsg);
    /// Makes the rich-text font of the current language the renderer's only fallback font.
    void UpdateFontAsset(bool forceResource);

    Language CurrentLanguage() const { return _currentLanguage; }

    /// The text of a key with nesting, markup and argument applied; empty when missing.
    std::string GetText(std::string_view key);
    /// The same in another language's table, read for this lookup only: the current
    /// language and its tables stay as they are.
    std::string GetText(Language language, std::string_view key);
    /// The text of a server error code; none when missing.
    std::optional<std::string> GetErrorText(int32_t code) const;
    /// The English text of a key as stored; empty when missing.
    std::string GetText_EN(std::string_view key) const;
    /// `GetText(key)` cut into plain parts and "@"-delimited parts (delimiters kept).
    struct SplitText
    {
        std::vector<std::string> parts;
        std::string originText;
    };
    SplitText GetTextKey2Split(std::string_view key);
    /// The raw text of the current table; none for a missing key.
    std::optional<std::string> GetTextFromDic(std::string_view key) const;

    /// The earliest markup tag of `text` at a character position below MaxTagPosition, at
    /// byte offset `from` or later.
    struct FoundTag
    {
        TextTag tagType = TextTag::None;
        size_t startIndex = 0; // byte offset of the tag's '#'
    };
    static std::optional<FoundTag> FindTag(std::string_view text, size_t from = 0);

    /// Parses a text table: key and text per line, tab-separated (see the .cpp).
    static std::unordered_map<std::string, std::string> ParseTable(std::string_view text);

    /// Converts the markup of `text` into rich-text tags in one pass over it; the byte ranges
    /// of `opaque` (nested texts, converted by their own lookups) are copied as they are.
    struct Range
    {
        size_t begin = 0;
        size_t end = 0;
    };
    static std::string ConvertMarkup(std::string_view text, const std::vector<Range>& opaque = {});

private:
    using Table = std::unordered_map<std::string, std::string>;

    std::optional<std::string> LoadTableText(const std::string& name) const;
    Table LoadTable(const std::string& name) const;
    void LoadCurrentTables();
    struct LookupState;
    std::string Lookup(std::string_view key, LookupState& state);

    Table _enText;
    Table _text;
    Table _text_error;
    Language _currentLanguage = Language::None;
    bool _init = false;
    bool _assetbundleMode = false;
};
