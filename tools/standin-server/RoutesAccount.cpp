// Settings, game events, contents, notices, the guest and platform sign-in, login, logout
// and the daily check.

#include <ctime>
#include <string>

#include "RouteAreas.h"
#include "RouteSupport.h"
#include "StandinContent.h"
#include "StandinServer.h"

namespace standin
{

using Network::ErrorCode;
using nlohmann::json;

namespace
{

// The sign-in calls of one platform: sign in, and bind to the signed-in account.
void AddPlatform(RouteTable& table, const std::string& kind)
{
    // No account is signed in yet, so this is a content route. The handler outlives this function
    // and therefore keeps its own copy of `kind`.
    AddContentRoute(table, "POST", "/accounts/" + kind,
                    [kind](const StandinRequest& request, StandinState& state, const StandinContent& content) {
                        // A missing token reads as null and, like a number or a list, becomes the
                        // empty text refused below. The member is indexed after the check because
                        // a const record must not be indexed by a missing key.
                        const std::string token = request.record.value("token", json()).is_string()
                                                      ? request.record["token"].get<std::string>()
                                                      : std::string();
                        if (token.empty())
                            return Fail(ErrorCode::kWrongDataId);
                        return Ok(StandinAccountBook(state.Document())
                                      .SignInPlatform(kind, token, content.NewAccount()));
                    });
    // Binding works on the account whose credentials the request carries. Arg turns a missing,
    // null or non-text token into "", which is refused as in the sign-in.
    AddAccountRoute(table, "POST", "/accounts/" + kind + "/bind", [kind](AccountCall& call) {
        const std::string token = call.Arg<std::string>("token", "");
        if (token.empty())
            return Fail(ErrorCode::kWrongDataId);
        return Ok(call.book.Bind(call.account, kind, token));
    });
}

} // namespace

void RegisterAccountRoutes(RouteTable& table)
{
    AddContentRoute(table, "GET", "/setting", [](const StandinRequest&, StandinState& state, const StandinContent&) {
        json settings = state.Settings();
        settings["server_date"] = UtcNow("%Y-%m-%dT%H:%M:%S+00:00");
        return Ok(std::move(settings));
    });
    AddAccountRoute(
        table, "GET", "/game-events", [](AccountCall& call) { return Ok(call.content.GameEvents()); },
        PathArgs::Integers, AccountAccess::Read);
    AddAccountRoute(table, "GET", "/game-contents", [](AccountCall& call) { return Ok(call.GameContents()); });
    AddAccountRoute(table, "GET", "/notices", [](AccountCall& call) {
        // The pages are served by this server; their addresses follow the host the client used.
        json notices = call.content.Notices();
        // The loop rewrites a copy, so the content's own notices keep their relative paths and
        // each call can get the host it used.
        for (json& notice : notices["notices"])
        {
            // Only a path starting with "/" is completed; a full address or an empty one stays as
            // it is. The Host header is taken whole, with its port if it has one, and loopback
            // stands in when it is absent.
            const std::string page = notice.value("content_url", "");
            if (page.starts_with("/"))
                notice["content_url"] = "https://" + HeaderOf(call.request, "Host", "127.0.0.1") + page;
            // So are the banner pictures.
            const std::string image = notice.value("image_url", "");
            if (image.starts_with("/"))
                notice["image_url"] = "https://" + HeaderOf(call.request, "Host", "127.0.0.1") + image;
        }
        return Ok(std::move(notices));
    });

    AddContentRoute(table, "POST", "/accounts/guest",
                    [](const StandinRequest& request, StandinState& state, const StandinContent& content) {
                        // `value` returns a temporary, which the const reference keeps alive to
                        // the end of the handler.
                        const json& id = request.record.value("account_id", json());
                        // The type is tested first because reading a non-string as text would
                        // throw.
                        if (!id.is_string() || id.get<std::string>().empty())
                            return Fail(ErrorCode::kWrongDataId);
                        return Ok(StandinAccountBook(state.Document()).SignInGuest(id, content.NewAccount()));
                    });
    // Each name gives two routes, such as "/accounts/google" and "/accounts/google/bind".
    for (const char* kind : {"google", "apple", "facebook"})
        AddPlatform(table, kind);

    AddAccountRoute(table, "POST", "/user/login", [](AccountCall& call) {
        // A copy of the user record: the members added below belong to the reply and are not saved
        // with the account.
        json user = call.account.User();
        user["user_id"] = call.account.Document().value("user_id", "");
        user["developer"] = call.state.Developer();
        user["gift_count"] = call.account.List("gifts").size();
        user["vault_count"] = call.account.List("vaults").size();
        return Ok(std::move(user));
    });
    // Changes nothing in the account, hence the reading access.
    AddAccountRoute(table, "POST", "/user/logout", [](AccountCall&) { return Ok(); }, PathArgs::Integers, AccountAccess::Read);
    // Resets nothing itself: the account's day is started before the handler runs, so the counters
    // copied here are already those of the current day.
    AddAccountRoute(table, "POST", "/user/check-daily", [](AccountCall& call) {
        const json& user = call.account.User();
        json reply = json::object();
        // Members that are missing or null are left out of the reply instead of being sent as
        // null.
        for (const char* member :
             {"heart", "heart_next_regen_seconds", "items", "worlds", "ticket", "ticket2", "astron_pass", "daily_point",
              "daily_play_guild_stage", "daily_play_event_stage", "v_pass_point", "v_pass_reward_ids",
              "v_pass_premium_reward_ids", "tower_unlocked_ids", "tower_levels", "daily_arena_ticket_purchase",
              "daily_arena_enemy_refresh", "subscriptions", "dungeon", "ads_reward_ids", "activity", "ranking",
              "gift_count"})
            if (user.contains(member) && !user[member].is_null())
                reply[member] = user[member];
        // Replaces a count copied from the user record by the real length of the gift list: with 2
        // recorded and 3 gifts listed, the reply says 3.
        reply["gift_count"] = call.account.List("gifts").size();
        return Ok(std::move(reply));
    });
}

} // namespace standin
