#pragma once
// The stand-in's server data: the JSON files of content/server and the game tables of the
// content pack, read through the client's table library from the built table files.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace standin
{

/// The server files the routes answer from. All of them are read once at start.
class StandinContent
{
public:
    /// Reads settings.json, new_account.json, game_events.json, game_contents.json,
    /// notices.json, arena_opponents.json, rankings.json and, when present, guilds.json from `folder`; none, with `error`, when one is missing or not an object.
    static std::optional<StandinContent> Load(const std::filesystem::path& folder, std::string& error);

    /// Loads the built table files below `resourceFolder` ("Data/TableData/<name>") with the
    /// content and log keys of the settings; false, with `error`, when the keys are refused.
    /// Tables that cannot be read are loaded empty with one log line each, as in the client.
    static bool LoadTables(const std::filesystem::path& resourceFolder, const std::string& contentKey,
                           const std::string& logKey, std::string& error);

    const nlohmann::json& Settings() const { return _settings; }
    const nlohmann::json& NewAccount() const { return _newAccount; }
    /// New accounts start as the demo account of new_account.json's "demo_account" (its "user"
    /// members over the new player's, its heroines, mail and vault entries) instead of the new
    /// player's own start (--demo-account); nothing changes without that member.
    void UseDemoAccount();
    /// New accounts start without first-play progress, so the first-play tutorial runs, and
    /// also own the heroines of new_account.json's "tutorial_heroes" that the tutorial's
    /// steps name (--new-account-tutorial).
    void ClearNewAccountTutorials();
    /// Maps every client version of the settings' client_custom_data to server type
    /// `serverType` ("0#1.23.0 kqm=0" becomes "0#1.23.0 kqm=10"), keeping the choice flag.
    void MapClientVersions(int32_t serverType);
    /// Replaces the settings reply (tests).
    void SetSettingsForTest(nlohmann::json settings) { _settings = std::move(settings); }
    const nlohmann::json& GameEvents() const { return _gameEvents; }
    const nlohmann::json& GameContents() const { return _gameContents; }
    const nlohmann::json& Notices() const { return _notices; }
    /// The computer players of both arenas ("players": enemy records with three battle teams).
    const nlohmann::json& ArenaOpponents() const { return _arenaOpponents; }
    /// The ranking lists the stand-in answers beside the account, and the rank grades.
    const nlohmann::json& Rankings() const { return _rankings; }
    /// guilds.json (optional): the lobby's guilds at the first start, the diamonds a guild
    /// costs and the seconds a leaver waits; an empty object without the file.
    const nlohmann::json& Guilds() const { return _guilds; }

    /// The notice page `name` ("notice-welcome.html") of the notices folder; none when the
    /// name is not a plain file name of letters, digits, "-" and "_" ending in ".html", or no
    /// such page exists. The name comes from the request path, so nothing else is opened.
    std::optional<std::string> NoticePage(std::string_view name) const;
    /// The picture `name` ("event-period-tab.png") of the images folder, under the same rule
    /// with ".png" for ".html".
    std::optional<std::string> Image(std::string_view name) const;

private:
    std::filesystem::path _folder;
    nlohmann::json _settings;
    nlohmann::json _newAccount;
    nlohmann::json _gameEvents;
    nlohmann::json _gameContents;
    nlohmann::json _notices;
    nlohmann::json _arenaOpponents;
    nlohmann::json _rankings;
    nlohmann::json _guilds = nlohmann::json::object();
};

} // namespace standin
