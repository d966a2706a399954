/*
 * Reads the server's data from a folder of JSON files and adjusts it in memory before use. Load
 * either fills a whole object or returns nothing with an error text, so the later methods can
 * count on settings and new account being JSON objects. The account steps edit the same
 * new-account object: UseDemoAccount has to run before ClearNewAccountTutorials, because it can
 * replace the hero list that the latter appends to. Notice pages and pictures are read from the
 * folder on each request, after a check of the name.
 */
#include "StandinContent.h"

#include <algorithm>
#include <cctype>

#include "StateFile.h"
#include "core/Encrypt.h"
#include "engine/Resources.h"
#include "tables/Table_Manager.h"

namespace standin
{

using nlohmann::json;

namespace
{

// Parsing without exceptions yields a discarded value on bad syntax, so broken text and a
// top-level array end in the same error. On that path out has already been overwritten.
bool ReadObject(const std::filesystem::path& file, json& out, std::string& error)
{
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text)
    {
        error = "cannot read " + file.string();
        return false;
    }
    out = json::parse(*text, nullptr, false);
    if (!out.is_object())
    {
        error = file.string() + " is not a JSON object";
        return false;
    }
    return true;
}

// Accepts one plain name with a non-empty stem. Dots and slashes are refused in the stem, so
// "a-1.png" passes while ".png", "a.b.png" and "../a.png" do not.
bool IsFileName(std::string_view name, std::string_view suffix)
{
    if (name.size() <= suffix.size() || !name.ends_with(suffix))
        return false;
    const std::string_view stem = name.substr(0, name.size() - suffix.size());
    return std::all_of(stem.begin(), stem.end(), [](char c) {
        // The cast matters: isalnum is undefined for negative values, which a plain char may hold
        // for non-ASCII bytes.
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
    });
}

} // namespace

std::optional<StandinContent> StandinContent::Load(const std::filesystem::path& folder, std::string& error)
{
    StandinContent content;
    content._folder = folder;
    // The first file that fails stops the chain, so error names that one.
    if (!ReadObject(folder / "settings.json", content._settings, error) ||
        !ReadObject(folder / "new_account.json", content._newAccount, error) ||
        !ReadObject(folder / "game_events.json", content._gameEvents, error) ||
        !ReadObject(folder / "game_contents.json", content._gameContents, error) ||
        !ReadObject(folder / "notices.json", content._notices, error) ||
        !ReadObject(folder / "arena_opponents.json", content._arenaOpponents, error) ||
        !ReadObject(folder / "rankings.json", content._rankings, error))
        return std::nullopt;
    // The lobby's guilds are optional: a folder without them starts with no guild.
    if (std::filesystem::exists(folder / "guilds.json") && !ReadObject(folder / "guilds.json", content._guilds, error))
        return std::nullopt;
    return content;
}

bool StandinContent::LoadTables(const std::filesystem::path& resourceFolder, const std::string& contentKey,
                                const std::string& logKey, std::string& error)
{
    // The keys come first, so a refused pair returns before the resource root and the tables are
    // touched. All three are process-wide, not part of this object.
    if (!Encrypt::Configure(contentKey, logKey))
    {
        error = "the content_key or log_key of the settings has the wrong length";
        return false;
    }
    engine::Resources::SetRoot(resourceFolder);
    Table_Manager::Instance().Init(true);
    return true;
}

std::optional<std::string> StandinContent::NoticePage(std::string_view name) const
{
    // A refused name and an unreadable file both give nullopt, so the caller can't tell them
    // apart.
    if (!IsFileName(name, ".html"))
        return std::nullopt;
    return ReadWholeFile(_folder / "notices" / std::string(name));
}

std::optional<std::string> StandinContent::Image(std::string_view name) const
{
    if (!IsFileName(name, ".png"))
        return std::nullopt;
    return ReadWholeFile(_folder / "images" / std::string(name));
}

// Rewrites the value of every "name=value" element after the first to serverType. With 5,
// "a=1#b=2#c" becomes "a=1#b=5#c".
void StandinContent::MapClientVersions(int32_t serverType)
{
    const std::string text = _settings.value("client_custom_data", std::string());
    std::string mapped;
    size_t start = 0;
    // The <= lets an empty element after a trailing '#' through, so that '#' is kept; an empty
    // text runs once and stays empty.
    for (bool first = true; start <= text.size(); first = false)
    {
        size_t end = text.find('#', start);
        if (end == std::string::npos)
            end = text.size();
        std::string element = text.substr(start, end - start);
        start = end + 1;
        if (const size_t eq = element.find('='); !first && eq != std::string::npos)
            element = element.substr(0, eq + 1) + std::to_string(serverType);
        mapped += (first ? "" : "#") + element;
    }
    _settings["client_custom_data"] = mapped;
}

// User members are merged one by one and keep what the demo account doesn't name, while the three
// lists are replaced whole. Without a demo_account object nothing changes.
void StandinContent::UseDemoAccount()
{
    const auto demo = _newAccount.find("demo_account");
    if (demo == _newAccount.end() || !demo->is_object())
        return;
    json& user = _newAccount["user"];
    if (!user.is_object())
        user = json::object();
    // A named copy, because items() refers to its object and would outlive a temporary in the loop
    // header.
    const json members = demo->value("user", json::object());
    for (const auto& [member, value] : members.items())
        user[member] = value;
    for (const char* list : {"heroes", "gifts", "vaults"})
        if (demo->contains(list))
            _newAccount[list] = (*demo)[list];
}

void StandinContent::ClearNewAccountTutorials()
{
    if (!_newAccount.contains("user") || !_newAccount["user"].is_object())
        return;
    // Only the first-play progress (1001 to 1008) goes: the openings of the contents a new
    // player holds from the start stay presented, as for every new account.
    json kept = json::array();
    // Ids up to 1000 and entries that are not integers are kept: [5, 1001, 1008] becomes [5].
    for (const json& id : _newAccount["user"].value("tutorials", json::array()))
        if (!id.is_number_integer() || id.get<int64_t>() <= 1000)
            kept.push_back(id);
    _newAccount["user"]["tutorials"] = std::move(kept);
    // The tutorial's own heroines: group 4 levels up heroine 1 and sets team 0 to 3, 1, -, 2.
    json& heroes = _newAccount["heroes"];
    if (!heroes.is_array())
        heroes = json::array();
    // Each call appends these heroines again, so the method should run once per loaded content.
    for (const json& hero : _newAccount.value("tutorial_heroes", json::array()))
        heroes.push_back(hero);
}

} // namespace standin
