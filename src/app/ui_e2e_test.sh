#!/usr/bin/env bash
# The play-through harness end to end, with the programs of this build (never rebuilt here):
#
#     ui_e2e_test.sh CASE SOURCE_DIR BUILD_DIR
#
#   handoff     run-offline gives --seed to both processes and --standin-<option> to the
#               stand-in alone (the stand-in's start line says what it was given)
#   run-client  run-client on a fresh data folder with no settings file plays against the
#               stand-in and reaches the lobby; a second run signs in to the same account
#   smoke       scripts/ui/smoke.txt twice: each run ends 0 with a picture of the title and of
#               the lobby at the frame's size, and the stand-in's records are the same
#   language    the battle entry's game log names the heroines in the chosen language
#   manual-battle
#               scripts/ui/manual-battle.txt twice: stage 106 played by taps to its result,
#               each run ending 0 with a result line, both lines the same
#   content-tutorial
#               scripts/ui/content-tutorial.txt: stage 102 won opens the world map, whose
#               tutorial runs on the overlay; the stand-in records the content's id, and a
#               second run on the same data folder wins stage 102 again without a tutorial
#   stage-start scripts/ui/stage-start.txt twice: from the lobby through the world map, the
#               stage screen and the stage window into the first stage, played by the auto
#               toggle to a win; each run prints the same result line (the log digest aside)
#   stage-loop  scripts/ui/stage-loop.txt twice: the stage battle won by the auto toggle, the
#               victory's first page and its second with the rewards, the lobby button, the
#               stage window again by the return route and back presses to the lobby; each
#               run prints the same result line (the log digest aside) and gets the same
#               rewards
#   first-start scripts/ui/first-start.txt from a fresh data folder with nothing pressed for the
#               player: the standard quality chosen by its button's label, the terms agreed,
#               a guest signed in, the first notice's drawn page, the first stage's hand and
#               three turns of tapped cards before the auto toggle wins it; pictures of the
#               choice, the notice and the hand, and no finding on any screen (missing
#               pictures and sounds included)
#   battle-walk scripts/ui/battle-walk.txt: the first stage's hand, the detail of a heroine held
#               (her skills, the stat breakdown, the condition help) and of a monster held (its
#               skills), the pause popup, and the victory: each a screen the checks look at
#   summon-walk scripts/ui/summon-walk.txt: the first banner's odds popup and the custom-pick
#               banner's pick-up picker, each shown and closed; the normal banner's free summon
#               by a rewarded video drawing an R heroine, whose reveal offers the second free
#               summon for a second video, taken
#   shop-walk   scripts/ui/shop-walk.txt: the goods that ask for a heroine the account lacks
#               (the shortfall popup), and the gold chest with the stand-in's diamonds spent
#               (the lack-of-diamonds popup); the token tab's wallpaper exchanged, its reveal
#               instead of the reward dialog; the arena exchange's popup, over which the
#               currency bar shows the arena set until the popup's X closes it
#   collection-walk
#               scripts/ui/collection-walk.txt: an owned SSR heroine's detail plays her cel clip
#               full-screen and comes back when it ends
#   recruit-walk scripts/ui/recruit-walk.txt: the recipe panel's history popup, the
#               dismantling tab, a production finished by "Complete all", the second slot
#               unlocked and its production reset by a rewarded video, in that order of calls
#   boss-walk   scripts/ui/boss-walk.txt on an account with stage 102 won: stage 103 played by
#               the auto toggle to its boss, whose own bar is checked, and to its result
#   popups-walk scripts/ui/popups-walk.txt: the greeting dialog, the notice board, a monster's
#               information, a reward's item information and the bag it leads to, a tap on a
#               cell of the mail's reward dialog, and the maintenance notice of a 503 answer
#   first-start-walk
#               scripts/ui/first-start-walk.txt on a fresh data folder without --auto-start: the
#               content download and its quality choice, the terms and the sign-in choice,
#               each tapped by the script
#   defeat-walk scripts/ui/defeat-walk.txt on an account whose team is one heroine at level 1
#               and whose first world is won: its veteran stage lost by the auto toggle, a
#               monster's conditions in its detail on the way, and the defeat screen
#   guild-walk  scripts/ui/guild-walk.txt on a guest raised to the guild's level, in the content
#               guild: the attendance's reward information
#   lobby-return scripts/ui/lobby-return.txt: from the lobby into a stage battle, out through
#               its pause popup, back on the stage window, and back presses to the lobby
#   stage-repeat scripts/ui/stage-repeat.txt: the stage window's repeat switch on, two won
#               battles of stage 101 (the second started by the countdown, its repeat toggle
#               switched off), and the series' summary of both runs, closed by its button
#   achievements scripts/ui/achievements.txt: the top bar's achievement button opens the window
#               on its stage missions, and the first mission's entry jumps to its stage window;
#               that stage is won, its mission claimed in place (one claim request), and the
#               next mission's entry jumps to the next stage's window, which shows its place
#   rewards     scripts/ui/mail-receive-all.txt: the top bar's mail button and receive-all end
#               on one reward dialog over an empty mailbox; scripts/ui/welcome-back.txt on an
#               account away for 20 days: the lobby shows the welcome-back popup, a choice is
#               claimed and the popup closes with the reward dialog
#   event-days  scripts/ui/event-days.txt: a new guest opens the event window from the lobby
#               and takes day 1 of the monthly attendance; the stand-in's day moves on and
#               day 2 is taken: two claims, each answered with a reward dialog
#   heroine-levelup
#               scripts/ui/heroine-levelup.txt: the mega menu, the heroine list, a card and its
#               level tab, where a two-second hold sends one experience request with every
#               potion taken and the level shown is the reply's; then a skin is put on and the
#               skin popup closes
#   event-missions
#               scripts/ui/event-missions.txt: the first stage won, the event window's mission
#               tab claims the won stage's mission (one claim, its dialog, the chain's next step
#               shown first) and then everything else the win reached (one receive-all)
#   event-goal  scripts/ui/event-goal.txt: the goal tab of a new account claims its day-1
#               sign-in goal and then the first point threshold, each with its reward dialog
#   event-attendance  scripts/ui/event-attendance.txt: the monthly tab's first day claimed, its
#               reward dialog checked cell by cell against the stand-in's record
#   customise   scripts/ui/customise.txt: the lobby's customisation screen opens over the wallpaper,
#               picks heroine 1003 and her skin 3 in the skin popup, wallpaper 2 and track 1,
#               presses Large and closes, sending that heroine and skin once as the profile
#               heroine; a second run on the same state shows them in the lobby; the lobby
#               heroine stands on screen in the lobby and after Large
#   tutorial-battle
#               scripts/ui/tutorial-battle.txt on a new account without tutorials: the title
#               leads into the tutorial battle, whose guided taps play four cards; the heroines'
#               skills clear the first wave, the boss's wave casts its skills, and the group's
#               end is recorded on the stand-in (1002)
#   first-play-tutorial
#               scripts/ui/first-play-tutorial.txt on the stand-in's own new account (a new
#               player's start, no option), twice at once, with the auto player: the whole first-play tutorial, its three battles included, until
#               the run exits on its end; the stand-in records 1002 to 1008 in that order, and
#               both runs print the same battle lines (skills, damage, deaths, result checks)
#   first-play-taps
#               scripts/ui/first-play-taps.txt on the stand-in's own new account from a fresh
#               data folder, without the auto player: the script's taps play the whole
#               first-play tutorial, its three battles included, to the lobby; the stand-in
#               records 1002 to 1008 in that order and the lobby's picture is taken
#   heroine-skill
#               scripts/ui/heroine-skill.txt: the skill tab trains slot 0 (one ResearchSkill with
#               skill_index 0) and its slot shows the new level; the card view's upgrade popup
#               trains slot 1 and the training-complete popup shows its new level, then closes
#   enhance     scripts/ui/enhance.txt: the equipment tab's enhancement popup; material 100
#               held and one HeroEquipment sent with it, then target 60 and a run of three:
#               three more requests, and the result popup's counts are the stand-in's outcomes
#   awaken-rebirth-enchant
#               scripts/ui/awaken-rebirth-enchant.txt: the prepared heroine awakened (one
#               HeroAwake, the result screen, then the unlock window once) and reborn (one
#               HeroRebirth and its result screen); the tabs show the stand-in's values after;
#               the enchant lock toasts, and heroine 1012's piece is enchanted (one
#               HeroEquipmentEnchant with enchantment 1 and two scrolls, its result popup)
#   lobby-extras
#               scripts/ui/lobby-extras.txt: the banners swipe both ways and a tap opens the
#               event window; two units of gold are exchanged (ShopExchange with count 2); the
#               waiting daily pass is claimed (UserSubscriptions) and its reward dialog opens;
#               "UIGameEvent" lists the stand-in's running events
#   bingo       scripts/ui/bingo.txt: stage 101 won drops a bingo coin; the event window's bingo
#               tab opens a box at random and box 0 by choice, and ends on the reward dialog
#               with both boxes open
#   bingo-board scripts/ui/bingo-board.txt: random picks open a whole board, the claim takes the
#               all-bingo reward and deals a fresh board, and after one more pick the reset,
#               confirmed, deals another for diamonds
#   team-edit   scripts/ui/team-edit.txt: the lobby menu opens the team editor, slot 0's heroine
#               moves onto slot 3 and closing the editor sends one team save with the new slots
#   team-formation scripts/ui/team-formation.txt: the team editor from the lobby buys formation
#               experience on the formation tab and renames team 2 on the team tab: one purchase
#               request and one team save with the new name
#   research    scripts/ui/research.txt: the lobby menu opens the rune research, the first rune is
#               studied once and then five times by the automatic study: six rune studies
#   gacha       scripts/ui/gacha.txt twice: the lobby menu opens the summon screen, whose first
#               banner is summoned ten times; each run sends one ten-summon and both reveals
#               show the same ten heroines; the new SSR's review prompt says what it asks, is
#               answered, and a tap on "<" leaves the summon screen
#   sweep       scripts/ui/sweep.txt: stages 101 and 102 won, the statistics of the second, two
#               sweeps of 102 (two quick requests) ending in the victory screen's sweep mode, and
#               the quick battle picker with both stages ticked: a repeated series of two runs
#               that the repeat toggle ends in its summary, its runs in the ticked order; the
#               stage screen the Lobby button returns to is whole when its stage window closes
#   locked-content
#               scripts/ui/locked-content.txt on a new account: the mega menu's guild entry and
#               the world map's tower and maze buttons show their locks, and each tap shows the
#               toast saying what opens the content while the screen stays
#   sweep-refusal
#               scripts/ui/sweep-refusal.txt on an account with stage 101 cleared and tickets:
#               the first quick request refused for stamina shows the lack dialog over the
#               stage window, the run screen closed, and the stage window answers again
#   collection  scripts/ui/collection.txt: the lobby menu opens the album, the heroine at 55
#               pieces is recruited (one POST /heroes/1009) and her detail opens on both tabs
#   grinder     scripts/ui/grinder.txt: the workshop from the lobby, its grinder tab grinds a
#               token each of two heroines (two break-hero requests, one after the other) and
#               claims the full gauge (one break-hero-reward)
#   recruit     scripts/ui/recruit.txt (seed 7): the recruit window from the lobby, a random
#               recipe produced in the first slot (/research/hero-v1), finished at once for
#               diamonds (/research/hero/complete), the heroine, new to the account, revealed
#               with her first-get card and listed
#   gacha-back  scripts/ui/gacha-back.txt: the summon screen from the lobby menu, closed by a
#               tap on its "<" button
#   awaken-reward scripts/ui/awaken-reward.txt: the album's heroine at awakening 5 has her
#               reward waiting; one claim (/heroes/{id}/awake-reward) and her taken stamp
#   grinder-refused scripts/ui/grinder-refused.txt: two grinds, the second refused for the gold
#               the stand-in was cut to; the gauge reads the first reply's total, claim shown
#   reset-trans scripts/ui/reset-trans.txt on the developer account of
#               scripts/ui/reset-trans-account.json, laid over the stand-in state of a first
#               sign-in: one heroine reset with a ticket (/heroes/1001/refund, use_ticket true)
#               and the R heroine transcended (/heroes/1008/upgrade), her grade popup shown;
#               then the SR heroine (/heroes/1010/upgrade), with the SR grade popup
#   story       scripts/ui/story.txt: the lobby menu opens the story screen, episode 11 plays with
#               auto on, its log opened and closed, and its reward dialog shows (one POST
#               /user/stories/11); the collection's photo book then counts the picture it unlocked
#               and opens it in the picture viewer, where a drag moves it and a pinch zooms it in
#   story-battle scripts/ui/story-battle.txt: episode 13 loads the stage battle scene with its
#               opening scenario; the pause popup's lobby button takes the story route back to
#               the story screen with chapter 1 open, and no reward is claimed
#   shop        scripts/ui/shop.txt with --store-script ok: the lobby menu opens the shop, a
#               diamond goods is bought (/shop/general/4002) and a real-money one through the
#               stand-in store (one product, dev.daily.pack), whose result leads to the vault
#               tab, where the delivered entry is collected (/vaults/<its _id>)
#   season-pass scripts/ui/season-pass.txt: the lobby menu opens the season pass; the Daily tab
#               claims the sign-in mission (/missions/daily/1, 30 points), the track its first
#               free step (/user/veltra-pass/30); the pass is bought through the stand-in store
#               (one product, dev.season.pass), collected from the vault and the first premium
#               step claimed (/user/veltra-pass-premium/30); the last dump's bar shows the value
#               the track's steps give its points
#   exchange    scripts/ui/exchange.txt (seed 7): the lobby menu opens the shop; its trade tab
#               asks for the random lineup (/shop/random) and buys two of an entry
#               (/shop/random/<data_id>, count 2); the token tab buys one token exchange
#               (/shop/exchange/<id>)
#   account-bind
#               scripts/ui/account-bind.txt (Google sign-in scripted to succeed): the settings'
#               account tab binds the guest to Google; the stand-in records one
#               /accounts/google/bind and answers with a Google account
#   profile-rename
#               scripts/ui/profile-rename.txt: the lobby's user panel opens the user info
#               window; its rename popup's first name is refused as taken (-22, the popup
#               stays), the second is sent and stored on the stand-in, and the profile shows it;
#               the history tab's ranking board button then opens the account ranking board
#   event-first-tab
#               scripts/ui/event-first-tab.txt on a fresh data folder: the event window that the
#               lobby opens after sign-in names its first tab (the account tab) "Account Level
#               Rewards"
#   stage-mission-gauge
#               scripts/ui/stage-mission-gauge.txt on an account with stage 101 won: the
#               achievement window's first stage mission reads 1/1 with its claim shown and its
#               gauge as wide as its track
#   bingo-back-key
#               scripts/ui/bingo-back-key.txt: two back presses during a bingo random pick
#               leave the event window open, the pick ends on its reward dialog (one
#               /bingo/select-com), and a press after it closes the window
#   mail-english
#               scripts/ui/mail-english.txt: the new account's mailbox in the English client
#               lists its four mails under English titles
#   event-seasonal
#               scripts/ui/event-summer.txt and scripts/ui/event-bazaar.txt, each on the
#               stand-in's clock moved into the panel's season (2025, 2035) before sign-in:
#               the event window lists the summer exchange, then the desert bazaar, and each
#               panel shows its goods on a checked screen; its first row's trade takes the
#               coins its button shows and grants what the reward dialog shows
#   bingo-effects
#               scripts/ui/bingo-effects.txt on a board laid all open but a bomb at box 0:
#               the chosen bomb's blast, its open neighbours' failed openings, the all-open
#               board and its claim's reward dialog, drawn over the effects still playing, show
#               on checked screens (one chosen-box call, then the claim)
#   guild-costs scripts/ui/guild-costs.txt on a guest at level 15 whose free request stages
#               and raid tries of the day are spent: the raid ready screen's start shows its
#               guild coins, not "Free", and opens the raid cost popup; the request stages'
#               start shows its guild coins and opens the guild coin popup; each popup closed
#               by the back key with no battle started
#   raid-maintenance
#               scripts/ui/raid-maintenance.txt on a guest at level 15, the stand-in's clock
#               past the last raid season: the raid lobby opens under the season checker's
#               maintenance dialog, which the back key leaves and whose button leads to the
#               lobby
#   mission-popups
#               scripts/ui/mission-popups.txt: the profile's reward-level button opens the
#               account level reward popup and the season pass's Weekly tab its missions, each
#               on a checked screen
#   account-reward
#               scripts/ui/account-reward.txt on an account of level 6: the event window's
#               account tab claims the level-5 reward (one /user/level-reward, level_reward 5),
#               the reward dialog shows, and the node shows its taken mark
#   arena       scripts/ui/arena.txt (seed 7), on the account of a first sign-in with the arena's gate
#               stage (206) laid over it as won: the lobby's arena button opens the arena, a refresh
#               (one /arena/enemies), the team editor in its 1v1 mode saving both sides
#               (/arena/teams/attack, /arena/teams/defense) and a sweep of the first opponent
#               (one /arena/battle/quick), which the lobby then shows as fought
#   guild-create
#               scripts/ui/guild-create.txt, on the new guest raised to level 15 (where the guild
#               opens) between a sign-in run and the play: the lobby menu opens the guild screen, which signs in
#               to the guild channel and shows the unjoined window; the create popup founds
#               "Moonlit" ("guild/create" over the lobby socket, acknowledged with code 0) and the
#               joined window shows the new guild; the owner saves the second join shape in the
#               info popup's settings editor ("guild/edit") and the popup shows it after the push
#   guild-join  scripts/ui/guild-join.txt on a guest raised to level 15: the name search finds
#               "Ember Court" (approval needed), the guest applies ("guild/join"), its owner
#               approves through the stand-in's "lobby/as" control and the guild push shows the
#               joined window, and the owner's kick closes it again; then a second guest on the same state founds "Moonlit" with
#               scripts/ui/guild-create.txt, and the stand-in holds both guilds' members
#   guild-daily scripts/ui/guild-daily.txt (seed 7) on a guest raised to level 15 and seated in
#               "Ember Court": a chat line, a donation, the attendance and the visit mission
#               (their POSTs recorded), another member's line and the owner's promotion in the
#               feed dump, the first request stage fought (its result line) and the request
#               stages reopened after it
#   guild-raid  scripts/ui/raid-stage1.txt (seed 7) on a guest raised to level 15 and seated in
#               "Silver Lantern" as a raid member: the raid lobby and ready screen, stage 1 won
#               (its completion recorded, no start request, its result line) and the ready
#               screen back on stage 1 with the points toast in its dump
#   avatar-sale scripts/ui/avatar-sale.txt (seed 7): the lobby menu opens the shop; the token tab's
#               first tile opens the avatar sale, two avatars of the first heroine are sold in one
#               request (/heroes/sell) and paid in heroine tokens
#   offer-sale  scripts/ui/offer-sale.txt (seed 7, store script ok): the shop's keeper tab shows
#               the boosters and the recommended goods; two avatars are sold (/heroes/sell); the
#               first stage is won and its first-purchase offer bought from the victory screen:
#               the store stand-in delivered the offer's product, the result leads to the vault,
#               which holds it; the account has the weekly booster waiting in the vault
#               (scripts/ui/offer-sale-account.json), which the keeper shows so
#   daily-dungeon scripts/ui/daily-dungeon.txt (seed 7), on an account with the dungeon's gate stage
#               won, no entry left and the gauge at 90 %: the world map's mine button opens the
#               dungeon, the start opens the key popup, whose OK uses a key (/items/2000); the
#               start then plays stage 20001 to its win, the result's lobby button returns to the
#               dungeon, and the full gauge pays its diamonds (/user/astron-reward)
#   dungeon-first-visit scripts/ui/dungeon-first-visit.txt (seed 7), on an account with the
#               dungeons' gate stage won and no floor cleared: the first tap on the world map's
#               "Gold Room" opens the Treasure list under the opening's help, its first floor
#               30001 selected and open, and its start plays it (/stage/v1/30001)
#   arena-1v1   scripts/ui/arena-1v1.txt (seed 7), on the account of a first sign-in with the arena's
#               gate stage (206) won and heroine 1001 alone in its arena attack team laid over it:
#               lobby, arena, a fight against the third opponent, the ready panel's start (one
#               /arena/battle), the loading curtain on the global canvas, the arena's banner,
#               then its team bars and the clock counting, the arena battle played by the auto
#               toggle, the loss reported (/arena/battle/complete with star 0 or 1,
#               the seconds played, the fight's token and the battle's statistics, which the
#               stand-in keeps as sent), its revenge (/arena/battle/revenge, 30 diamonds and a
#               ticket) through the curtain into a second battle, reported alike, and its OK back
#               on "UIPvP_01" with the changed rating
#   group-arena scripts/ui/group-arena-lobby.txt (seed 7), on a level-30 account with one match
#               played today: the lobby's 3v3 button opens the group arena for the first time, its
#               lobby saves the six teams (/group-arena/teams/attack and /defense, three teams of
#               four ids each), the editor's held drag moves team 2 above team 1 (saved again) and
#               the rewards tab claims the first daily step (/group-arena/daily-reward)
#   event-shops scripts/ui/event-shops.txt (seed 7, the demo): the event window's Trading Post
#               buys its first row through the trade popup (/shop/exchange/1031) and the roulette
#               draws five times (/gacha/point, count 5), ending on one reward dialog of five
#               entries with the points held lowered from 600 to 100
#   event-shops-all scripts/ui/event-shops-all.txt (seed 7): the Halloween exchange and the
#               100-days shop buy through the trade popup, the roulette draws once (its reel
#               checked on screen while it runs), the seasonal
#               panel opens the moon shop popup, and the pumpkin shop buys two goods and claims
#               the first two mileage steps in order, the second a wallpaper whose effect popup
#               shows
#   tower       scripts/ui/tower.txt (seed 7), on the account of a first sign-in with the tower's gate
#               stage (306) and its opening laid over it: the world map's tower button opens the tower
#               lobby, tower 1's unlock popup opens in its free step and unlocks it free
#               (/tower/towers/1), its cover goes, the floors open on floor 1, the floor is won with
#               auto on (/tower/stages/7101 and its completion), and the result's lobby button comes
#               back on the tower's floors with floor 2 current and floor 1 cleared

#   maze        scripts/ui/maze.txt (seed 7) on a new account of level 30 that has seen the maze's
#               content tutorial: the world map's maze button opens the maze lobby on floor 01,
#               the automatic placement fills the team, the start sends the eight slot ids
#               (/dungeon/start), the auto toggle wins the floor (/dungeon/complete with a star)
#               and the maze result's close button comes back to the lobby on floor 02; its
#               buff, floor reward (runs 01~02, 03~04, 05~07) and season grade popups open,
#               and a chosen heroine's info button opens her info window
#   maze-defeat scripts/ui/maze-defeat.txt (seed 7) as "maze", on floor 07 with every heroine but
#               one fallen in the run: the lobby's revival offer is declined, she falls on the
#               auto toggle, a revival potion is taken
#               (/dungeon/reset) and the battle comes back at the phase where she fell, twice,
#               the second time at phase 2; she falls again, the dialog is declined and the
#               failure screen reports the floor lost (/dungeon/complete without a star) before
#               coming back to the lobby
#   raid-rewards scripts/ui/raid-rewards.txt (seed 7) on a guest raised to level 15 and seated in
#               "Silver Lantern" as a raid member: raid stage 1 won from the raid lobby, the first
#               personal box claimed from the point bar (/guild-raid/point-rewards/100), three
#               tickets traded (/guild-raid/donation, the points toast), the second personal
#               reward claimed in the reward popup (/guild-raid/point-rewards/300) and a buff
#               donation (/guild-raid/buffs/1); the buff popup opened again shows the attack
#               buff's new experience from the "guild/raid-info" push
#   raid-guild-reward scripts/ui/raid-guild-reward.txt (seed 7) on a guest raised to level 15
#               and seated in "Silver Lantern" in its raid season 2, the stand-in's clock past
#               that season's end: the raid button opens the reward popup, whose guild tab claims
#               the 1,000-point reward (/guild-raid/guild-point-rewards/1000), shown claimed
#   arena-new-team scripts/ui/arena-new-team.txt (seed 7), on the account of a first sign-in with
#               the arena's gate stage won, the account's first three heroines stored as its
#               attack team without a formation (formation 0) and the three strongest computer
#               players as opponents: the editor opens the team on the player's first formation and
#               saves it with that formation (/arena/teams/attack), and in the battle against the
#               first opponent the heroines stand apart, each on a cell of her own
#   test-battle the demo of the battle test harness: with the PvP test file in the data folder
#               (src/devtools/testdata/battle-test/pvp-snowfield.txt), --test-scene battle signs a
#               guest in and fights the PvP test battle on the snowfield background under the AI
#               test window, automatic play on (scripts/ui/test-battle.txt), to its result line and
#               its own result screen, with nothing sent to the arena's calls and no error dialog;
#               then with the full test file (SkillTest) the skill test window lists the four
#               heroines and the three monsters over the stage battle, a skill fires by hand and
#               the turn button hands the turn over and back (scripts/ui/test-skill.txt); and
#               --test-scene background shows the PvP file's snowfield (scripts/ui/test-background.txt);
#               --test-scene ui, without a server, opens the developer page on its built-in
#               model's 4,800 diamonds (scripts/ui/test-ui.txt)
#   dev-page    scripts/ui/dev-page.txt (seed 7) on the stand-in's alpha settings with the developer
#               grant: the currency bar opens the developer page, +100 and +10 add 110 diamonds
#               through one POST /user/emergency ({"type":1,"id":0,"amount":110}), and the item
#               tab shows its sub-selection
set -euo pipefail
case_name="$1"
source_dir="$2"
build_dir="$3"
# Every screen a run shows is checked (the screen lint of --ui-script); the reports and
# pictures of this case's runs collect in the build tree, for the e2e stage's summary
# (scripts/lib/ui_lint_report.py) and the contact sheet of scripts/gallery.
export GC_UI_LINT_DIR="$build_dir/ui-lint/$case_name"
# A finding that scripts/ui/lint-allow.txt does not keep fails the run (GC_UI_LINT=report
# in the environment only reports it).
rm -rf "$GC_UI_LINT_DIR"
mkdir -p "$GC_UI_LINT_DIR"
work="$(mktemp -d "${TMPDIR:-/tmp}/ui-e2e-$case_name.XXXXXX")"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
show() {
  for f in "$@"; do
    [ -f "$f" ] && { echo "--- $f"; tail -n 60 "$f"; }
  done
}

# The width and height of a PNG, from its header.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%d %d\n", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}

# Plays scripts/ui/NAME.txt offline against the recording stand-in, into $work/data, with the
# client arguments that follow NAME; a non-zero exit is a failure with the logs shown. The
# play-throughs of later screens run on the stand-in's demo account (--standin-demo-account),
# whose tutorial is done and whose purse pays for what they buy; a new account of the stand-in
# starts as a new player, at the first-play tutorial.
play_script() {
  local name="$1"
  shift
  status=0
  RUN_OFFLINE_RECORD="$work/record.json" GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless \
    --auto-start guest "$@" --ui-script "$source_dir/scripts/ui/$name.txt" --exit-after-script \
    --data-dir "$work/data" >"$work/client.log" 2>"$work/stderr.log" || status=$?
  [ "$status" -eq 0 ] || { fail "the run exited with $status"; show "$work/client.log" "$work/stderr.log"; }
}

# A walk-through: scripts/ui/NAME.txt played on the demo account (seed 7, and the run's
# OPTIONs), and each TEMPLATE it walks to shown on a screen it checked:
#   walk_through NAME [OPTION...] -- TEMPLATE...
walk_through() {
  local name="$1" options=()
  shift
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  play_script "$name" --seed 7 "${options[@]}"
  expect_templates "$name" "$@"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
}

# Fails for each TEMPLATE that no screen the run of scripts/ui/NAME.txt checked showed:
#   expect_templates NAME TEMPLATE...
expect_templates() {
  local name="$1" report
  shift
  report="$(ls "$GC_UI_LINT_DIR/$name"-*.txt 2>/dev/null | head -1)"
  [ -n "$report" ] || { fail "the $name run left no screen check report"; return; }
  for template in "$@"; do
    grep -qxF "shown $template" "$report" || fail "the $name run checked no screen showing $template"
  done
}

# The paths of the POST calls in RECORD whose path starts with PREFIX, in order, space-joined.
posted_paths() {
  node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1]));
    console.log(calls.filter(c => c.method === "POST" && c.path.startsWith(process.argv[2])).map(c => c.path).join(" "));
  ' "$1" "$2" 2>/dev/null || echo "-"
}

# The first-play groups (ids above 1000) RECORD's tutorial saves reached, in the order first seen.
tutorial_groups() {
  node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => c.method === "PUT" && c.path === "/user/tutorials");
    const seen = [];
    for (const c of calls) for (const id of (JSON.parse(c.plain).tutorials || [])) if (id > 1000 && !seen.includes(id)) seen.push(id);
    console.log(seen.join(" "));
  ' "$1" 2>/dev/null || echo "-"
}

# A first run that signs a new guest in on the demo account (seed 7) and leaves its account in the stand-in state
# "$work/state" and its data in "$work/data", for a case to lay changes over before its run.
sign_in_once() {
  cat >"$work/signin.txt" <<'SCRIPT'
wait MainScene/UIRoot/UILoader/UIEvent*/Button_Back 1800
frames 30
SCRIPT
  status=0
  GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless --auto-start guest --seed 7 \
    --ui-script "$work/signin.txt" --exit-after-script --data-dir "$work/data" --standin-state "$work/state" \
    >"$work/client1.log" 2>"$work/stderr1.log" || status=$?
  [ "$status" -eq 0 ] || { fail "the sign-in run exited with $status"; show "$work/client1.log" "$work/stderr1.log"; }
}

# Lays stage STAGE as won once over the stand-in state of sign_in_once.
lay_won_stage() {
  node -e '
    const fs = require("fs");
    const stateFile = process.argv[1];
    const stage = Number(process.argv[2]);
    const state = JSON.parse(fs.readFileSync(stateFile));
    const account = state.accounts[state.latest_user_id];
    account.stages = (account.stages || []).filter(s => s.stage_id !== stage);
    account.stages.push({stage_id: stage, play: 1, victory: 1, token: ""});
    fs.writeFileSync(stateFile, JSON.stringify(state));
  ' "$work/state/state.json" "$1" || fail "stage $1 was not laid over the state as won"
}

# Lays the arena's gate stage (206) as won over the stand-in state of sign_in_once; given a JSON
# list of four heroine ids, also an arena entered at the start rating with that attack team
# and the weekly settlement taken.
lay_arena_account() {
  lay_won_stage 206
  node -e '
    const fs = require("fs");
    const stateFile = process.argv[1];
    const state = JSON.parse(fs.readFileSync(stateFile));
    const account = state.accounts[state.latest_user_id];
    if (process.argv[2]) {
      const heroes = JSON.parse(process.argv[2]);
      account.arena = {rating: Number(process.argv[3] || 1000), enemies: [], token: "", season_reward_avail: false,
        attack_team: {name: "", formation_id: 1, hero_ids: heroes, leader_hero_id: heroes[0], attack_power: 0}};
      account.pvp_user_entered = true;
    }
    fs.writeFileSync(stateFile, JSON.stringify(state));
  ' "$work/state/state.json" "${1:-}" "${2:-}" || fail "the arena account was not laid over the state"
}

# Lays a group arena entered today over the stand-in state of sign_in_once: the account at level
# 30 (where the group arena opens), the stand-in's own day and ISO week markers (so that it keeps
# the counters), no opponents and no teams, the weekly settlement taken; the JSON object
# FIELDS (by default none) replaces fields of the group arena record, and TICKETS, when given,
# sets the account's 3v3 tickets.
lay_group_arena_account() {
  node -e '
    const fs = require("fs");
    const stateFile = process.argv[1];
    const state = JSON.parse(fs.readFileSync(stateFile));
    const account = state.accounts[state.latest_user_id];
    account.user.level = 30;
    if (process.argv[3]) account.user.ticket2 = Number(process.argv[3]);
    const now = new Date();
    const day = now.toISOString().slice(0, 10);
    const thursday = new Date(Date.UTC(now.getUTCFullYear(), now.getUTCMonth(), now.getUTCDate()));
    thursday.setUTCDate(thursday.getUTCDate() + 3 - ((thursday.getUTCDay() + 6) % 7));
    const firstThursday = new Date(Date.UTC(thursday.getUTCFullYear(), 0, 4));
    const week = 1 + Math.round(((thursday - firstThursday) / 86400000 - 3 + ((firstThursday.getUTCDay() + 6) % 7)) / 7);
    account.group_pvp_user_entered = true;
    account.group_pvp_day = day;
    account.group_pvp_week = thursday.getUTCFullYear() + "-W" + String(week).padStart(2, "0");
    account.user.group_pvp_user = Object.assign({rating: 1000, weekly_rating: 1000, enemies: [], token: "", attack_teams: [],
      defense_teams: [], weekly_grade_reward_avail: false, daily_play_count: 0, daily_play_reward: 0,
      daily_enemy_refresh: 0, daily_ticket_purchase: 0, weekly_win: 0, weekly_rating_reward: 0}, JSON.parse(process.argv[2] || "{}"));
    fs.writeFileSync(stateFile, JSON.stringify(state));
  ' "$work/state/state.json" "${1:-}" "${2:-}" || fail "the group arena account was not laid over the state"
}

# Fails for each NAME whose NAME.png the run did not write into $work/data.
expect_shots() {
  for shot in "$@"; do
    [ -f "$work/data/$shot.png" ] || fail "the run wrote no $shot.png"
  done
}

# Raises the latest account of the stand-in state "$work/state" to level 15, where the guild
# opens, and names it NAME when one is given.
raise_to_guild_level() {
  node -e '
    const fs = require("fs");
    const state = JSON.parse(fs.readFileSync(process.argv[1]));
    const user = state.accounts[state.latest_user_id].user;
    user.level = 15;
    if (process.argv[2]) user.name = process.argv[2];
    fs.writeFileSync(process.argv[1], JSON.stringify(state));
  ' "$work/state/state.json" "${1:-}" || fail "the account was not raised to level 15"
}

case "$case_name" in
handoff)
  status=0
  GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --headless --frames 30 --seed 7 \
    --standin-developer --data-dir "$work/data" >"$work/client.log" 2>"$work/stderr.log" || status=$?
  # The client refuses options it does not know: exit 0 says --developer did not reach it.
  [ "$status" -eq 0 ] || fail "run-offline exited with $status"
  start="$(grep -F "stand-in started with" "$work/stderr.log" || true)"
  [[ "$start" == *" --seed 7"* ]] || fail "the stand-in was not given --seed 7: $start"
  [[ "$start" == *" --developer"* ]] || fail "the stand-in was not given --developer: $start"
  grep -qF "seeded from --seed 7" "$work/client.log" "$work/stderr.log" || fail "the client was not given --seed 7"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
run-client)
  # No settings file and no server: HOME and XDG_DATA_HOME point into the scratch folder, so
  # the default data folder is a fresh one.
  for run in 1 2; do
    status=0
    HOME="$work/home" XDG_DATA_HOME="" GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-client" --standin-demo-account \
      --headless --frames 3000 --auto-start guest --exit-after-lobby >"$work/client$run.log" 2>"$work/stderr$run.log" ||
      status=$?
    [ "$status" -eq 0 ] || fail "run $run exited with $status"
  done
  state="$work/home/.local/share/game-client/standin/state.json"
  if [ -f "$state" ]; then
    accounts="$(node -e 'console.log(Object.keys(JSON.parse(require("fs").readFileSync(process.argv[1])).accounts || {}).length)' "$state")"
    [ "$accounts" = "1" ] || fail "the stand-in holds $accounts accounts after two runs"
  else
    fail "no stand-in state in the data folder"
  fi
  grep -qF "pressing UISingIn_Button_Guest" "$work/client1.log" || fail "the first run did not sign in as a new guest"
  if grep -qF "pressing UISingIn_Button_Guest" "$work/client2.log"; then
    fail "the second run asked to sign in again"
  fi
  grep -qF "[REQ] [Post][Login]" "$work/client2.log" || fail "the second run did not log in"
  [ "$failed" -eq 0 ] || show "$work/client1.log" "$work/stderr1.log" "$work/client2.log" "$work/stderr2.log"
  ;;
smoke)
  for run in 1 2; do
    status=0
    GC_BUILD_DIR="$build_dir" RUN_OFFLINE_RECORD="$work/record$run.json" bash "$source_dir/scripts/run-offline" --standin-demo-account \
      --headless --auto-start guest --seed 7 --ui-script "$source_dir/scripts/ui/smoke.txt" --exit-after-script \
      --data-dir "$work/data$run" >"$work/client$run.log" 2>"$work/stderr$run.log" || status=$?
    [ "$status" -eq 0 ] || { fail "run $run exited with $status"; show "$work/client$run.log" "$work/stderr$run.log"; continue; }
    # The frame's size is the size of the root canvas.
    frame="$(grep -oP '^  UIRoot .*\[RectTransform: rect=\(0,0,\K[0-9]+,[0-9]+' "$work/data$run/lobby.txt" | tr ',' ' ')"
    for shot in title lobby; do
      png="$work/data$run/$shot.png"
      if [ ! -f "$png" ] || [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' ')" != "89504e470d0a1a0a" ]; then
        fail "run $run wrote no PNG $shot.png"
      elif [ "$(png_size "$png")" != "$frame" ]; then
        fail "run $run: $shot.png is $(png_size "$png"), the frame $frame"
      fi
    done
  done
  if [ -f "$work/record1.json" ] && [ -f "$work/record2.json" ]; then
    calls() { node -e 'console.log(JSON.parse(require("fs").readFileSync(process.argv[1])).map((c) => c.method + " " + c.path).join("\n"))' "$1"; }
    # The same calls, each as often: calls made by independent screens (the notice board's
    # refresh, the lobby's achievement marks) may reach the stand-in in either order.
    if ! diff <(calls "$work/record1.json" | sort) <(calls "$work/record2.json" | sort) >"$work/diff.txt"; then
      fail "the two runs' stand-in records differ:"
      cat "$work/diff.txt"
    fi
    grep -q "GET /setting" <(calls "$work/record1.json") || fail "the record holds no settings call"
  else
    fail "a run saved no stand-in record"
  fi
  ;;
language)
  decipher="$build_dir/tools/content/content-decipher"
  declare -A pattern=([ko]=$'\tSKILL\t[가-힣]+ \\[' [en]=$'\tSKILL\t[A-Z][a-z]+ \\[')
  for language in ko en; do
    status=0
    "$build_dir/src/app/game-client" --headless --auto --battle stage:106 --seed 7 --frames 600 --language "$language" \
      --data-dir "$work/$language" >"$work/$language.out" 2>&1 || status=$?
    # 1: the frames ran out before the result, which is enough for the log.
    [ "$status" -le 1 ] || fail "the $language battle exited with $status"
    "$decipher" --log --config "$source_dir/config/client.json" "$work/$language/LOG0.log" >"$work/$language.log" ||
      fail "the $language game log cannot be read"
    grep -qP "${pattern[$language]}" "$work/$language.log" || { fail "no skill line names a heroine in $language"; show "$work/$language.log"; }
    if grep -qP $'\tSKILL\t \\[' "$work/$language.log"; then fail "a $language skill line has no name"; fi
  done
  ;;
manual-battle)
  for run in 1 2; do
    status=0
    "$build_dir/src/app/game-client" --headless --battle stage:106 --seed 7 \
      --ui-script "$source_dir/scripts/ui/manual-battle.txt" --exit-after-script \
      --config "$source_dir/config/client.json" --resources "$build_dir/Resources" \
      --data-dir "$work/data$run" >"$work/client$run.out" 2>"$work/stderr$run.log" || status=$?
    [ "$status" -eq 0 ] || { fail "run $run exited with $status"; show "$work/client$run.out" "$work/stderr$run.log"; }
    grep -qE "^stage:106 seed 7 result (win|loss) " "$work/client$run.out" || fail "run $run printed no result line"
  done
  cmp -s "$work/client1.out" "$work/client2.out" || { fail "the two runs' result lines differ"; show "$work/client1.out" "$work/client2.out"; }
  [ "$failed" -eq 0 ] && cat "$work/client1.out"
  ;;
stage-start)
  lines=()
  for run in 1 2; do
    status=0
    GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless --auto-start guest --seed 7 \
      --ui-script "$source_dir/scripts/ui/stage-start.txt" --exit-after-script --data-dir "$work/data$run" \
      >"$work/client$run.log" 2>"$work/stderr$run.log" || status=$?
    [ "$status" -eq 0 ] || { fail "run $run exited with $status"; show "$work/client$run.log" "$work/stderr$run.log"; continue; }
    for shot in world stage stage-ready battle result; do
      [ -f "$work/data$run/$shot.png" ] || fail "run $run wrote no $shot.png"
    done
    line="$(grep -E '^stage:101 seed [0-9]+ result ' "$work/client$run.log" || true)"
    [[ "$line" == *" result win "* ]] || { fail "run $run printed no won result line for stage 101: $line"; continue; }
    # The digest of the game log is left out: in the live client the log also carries what
    # the network and the lobby socket do meanwhile, at wall-clock moments.
    # The frame count starts at the battle's loading (see stage-loop).
    lines+=("$(sed -E 's/ sha256 [0-9a-f]+//; s/ frames [0-9]+//' <<<"$line")")
  done
  if [ "${#lines[@]}" -eq 2 ] && [ "${lines[0]}" != "${lines[1]}" ]; then
    fail "the two runs' results differ:"
    printf '%s\n' "${lines[@]}"
  fi
  ;;
stage-loop)
  lines=()
  rewards=()
  for run in 1 2; do
    status=0
    GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless --auto-start guest --seed 7 \
      --ui-script "$source_dir/scripts/ui/stage-loop.txt" --exit-after-script --data-dir "$work/data$run" \
      >"$work/client$run.log" 2>"$work/stderr$run.log" || status=$?
    [ "$status" -eq 0 ] || { fail "run $run exited with $status"; show "$work/client$run.log" "$work/stderr$run.log"; continue; }
    for shot in victory rewards return; do
      [ -f "$work/data$run/$shot.png" ] || fail "run $run wrote no $shot.png"
    done
    line="$(grep -E '^stage:101 seed [0-9]+ result ' "$work/client$run.log" || true)"
    [[ "$line" == *" result win "* ]] || { fail "run $run printed no won result line for stage 101: $line"; continue; }
    # A live run's frame count starts at the battle's loading, whose files are read on workers,
    # so it may differ by a frame on a loaded machine; the battle itself (turns, units) may not.
    lines+=("$(sed -E 's/ sha256 [0-9a-f]+//; s/ frames [0-9]+//' <<<"$line")")
    # The rewards the second page shows: each cell's icon and amount.
    if [ -f "$work/data$run/rewards.txt" ]; then
      rewards+=("$(sed -n '/RewardContent/,/RewardNoticeText/p' "$work/data$run/rewards.txt" |
        grep -E 'Icon |Count ' | sed -E 's/rect=\([^)]*\)//')")
      [ -n "${rewards[-1]}" ] || fail "run $run shows no rewards on the second page"
    else
      fail "run $run wrote no rewards.txt"
    fi
    if [ -f "$work/data$run/lobby-again.txt" ]; then
      grep -q "UILobby_01_" "$work/data$run/lobby-again.txt" || fail "run $run did not end on the lobby"
      if grep -qE "UIStage_[0-9]|UIWorld_[0-9]|UIBattleResult_" "$work/data$run/lobby-again.txt"; then
        fail "run $run left a stage or result screen open"
      fi
    else
      fail "run $run wrote no lobby-again.txt"
    fi
  done
  if [ "${#lines[@]}" -eq 2 ] && [ "${lines[0]}" != "${lines[1]}" ]; then
    fail "the two runs' results differ:"
    printf '%s\n' "${lines[@]}"
  fi
  if [ "${#rewards[@]}" -eq 2 ] && [ "${rewards[0]}" != "${rewards[1]}" ]; then
    fail "the two runs' rewards differ"
    printf '%s\n--\n' "${rewards[@]}"
  fi
  ;;
boss-walk)
  sign_in_once
  lay_won_stage 102
  walk_through boss-walk --standin-state "$work/state" -- UI/InGame/UIBattleCharacterInfoBar_NormalBoss
  ;;
popups-walk)
  walk_through popups-walk -- UI/SubUI/UIPopDialog_GreetingChange UI/UINotice UI/UIMonsterInformation UI/UIItemInfo \
    UI/UIBag UI/SubUI/UIPopDialog_Reward UI/UIInspection
  ;;
defeat-walk)
  sign_in_once
  node -e '
    const fs = require("fs");
    const state = JSON.parse(fs.readFileSync(process.argv[1]));
    const account = state.accounts[state.latest_user_id];
    account.stages = [101, 102, 103, 104, 105, 106, 151].map(id => ({stage_id: id, play: 1, victory: 1, token: ""}));
    const team = account.user.teams[account.user.team_index || 0];
    team.hero_ids = [team.hero_ids[0], 0, 0, 0];
    team.leader_hero_id = team.hero_ids[0];
    fs.writeFileSync(process.argv[1], JSON.stringify(state));
  ' "$work/state/state.json" || fail "the one-heroine team was not laid over the state"
  walk_through defeat-walk --standin-state "$work/state" -- UI/InGame/UIBattleDetailInfo_ConditionListItem \
    UI/UIBattleResult_Failure
  ;;
guild-walk)
  sign_in_once
  raise_to_guild_level Wren
  walk_through guild-walk --standin-state "$work/state" -- UI/UIRewardInfo
  ;;
first-start-walk)
  status=0
  GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --headless --seed 7 \
    --ui-script "$source_dir/scripts/ui/first-start-walk.txt" --exit-after-script --data-dir "$work/data" \
    >"$work/client.log" 2>"$work/stderr.log" || status=$?
  [ "$status" -eq 0 ] || fail "the run exited with $status"
  report="$(ls "$GC_UI_LINT_DIR"/first-start-walk-*.txt 2>/dev/null | head -1)"
  [ -n "$report" ] || fail "the first-start-walk run left no screen check report"
  for template in UI/UIContentsDownload UI/UIContentsDownloadPopup01 UI/Popup_Terms_of_Service UI/Popup_Sing_In; do
    [ -z "$report" ] || grep -qxF "shown $template" "$report" || fail "the first-start-walk run checked no screen showing $template"
  done
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
summon-walk)
  walk_through summon-walk -- UI/UIGachaPercentage UI/UIGacha_Custom_Popup UI/UIPopDialog_FreeGacha
  paths="$(posted_paths "$work/record.json" /gacha) $(posted_paths "$work/record.json" /user/advertisement)"
  [ "$paths" = "/gacha/1/free /gacha/1/free2 /user/advertisement" ] \
    || fail "the summon calls were $paths, not the free summon, the second free summon and one recorded video"
  ;;
shop-walk)
  walk_through shop-walk -- UI/UIShop_Lack_Character_Popup UI/UIShop_Lack_Dia_Popup UI/fx_reward_wallpaper_dusk
  paths="$(posted_paths "$work/record.json" /shop/exchange)"
  [ "$paths" = "/shop/exchange/22" ] || fail "the exchange calls were $paths, not the token wallpaper's"
  ;;
collection-walk)
  walk_through collection-walk -- UI/UICollection_CharacterInfo
  ;;
recruit-walk)
  walk_through recruit-walk -- UI/UIRecruitLatestList UI/SubUI/UIRecruit_TapWindow02
  paths="$(posted_paths "$work/record.json" /research/hero)"
  [ "$paths" = "/research/hero-v1 /research/hero/complete-all /research/hero/unlock /research/hero-v1 /research/hero/free" ] \
    || fail "the recruit calls were $paths, not a production, complete-all, an unlock and a production reset by a video"
  ;;
first-start)
  status=0
  GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless --seed 7 \
    --ui-script "$source_dir/scripts/ui/first-start.txt" --exit-after-script --data-dir "$work/data" \
    >"$work/client.log" 2>"$work/stderr.log" || status=$?
  [ "$status" -eq 0 ] || { fail "the run exited with $status"; show "$work/client.log" "$work/stderr.log"; }
  ! grep -q "AutoStart:" "$work/client.log" || fail "something pressed a button for the player"
  expect_shots first-start-quality first-start-notice first-start-hand
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
battle-walk)
  walk_through battle-walk -- UI/InGame/UISkillCard UI/InGame/UIBattleCardSlotController_Monster \
    UI/InGame/UIBattleCardSlot_Monster UI/UIBattleDetailInfo_01 UI/InGame/UIBattleDetailInfo_ValkyrieSkillListItem \
    UI/InGame/UIBattleDetailInfo_MonsterSkillListItem UI/UIBattleDetail_popup "UI/UIAbnormal state" UI/UIInGamePause
  ;;
lobby-return)
  status=0
  GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless --auto-start guest --seed 7 \
    --ui-script "$source_dir/scripts/ui/lobby-return.txt" --exit-after-script --data-dir "$work/data" \
    >"$work/client.log" 2>"$work/stderr.log" || status=$?
  [ "$status" -eq 0 ] || { fail "the run exited with $status"; show "$work/client.log" "$work/stderr.log"; }
  [ -f "$work/data/return.png" ] || fail "the run wrote no return.png"
  # Back on the stage window: the stage screen under it, rebuilt by the return route.
  if [ -f "$work/data/return.txt" ]; then
    grep -q "UIStage_Ready_" "$work/data/return.txt" || fail "the return opened no stage window"
    grep -q "UIStage_[0-9]" "$work/data/return.txt" || fail "the return opened no stage screen"
  fi
  # After the back presses only the lobby screen is open.
  if [ -f "$work/data/lobby-again.txt" ]; then
    grep -q "UILobby_01_" "$work/data/lobby-again.txt" || fail "the back presses did not end on the lobby"
    if grep -qE "UIStage_[0-9]|UIWorld_[0-9]" "$work/data/lobby-again.txt"; then fail "a stage screen is still open"; fi
  else
    fail "the run wrote no lobby-again.txt"
  fi
  ;;
stage-repeat)
  status=0
  GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless --auto-start guest --seed 7 \
    --ui-script "$source_dir/scripts/ui/stage-repeat.txt" --exit-after-script --data-dir "$work/data" \
    >"$work/client.log" 2>"$work/stderr.log" || status=$?
  [ "$status" -eq 0 ] || { fail "the run exited with $status"; show "$work/client.log" "$work/stderr.log"; }
  expect_shots repeat-on countdown summary
  wins="$(grep -cE '^stage:101 seed [0-9]+ result win ' "$work/client.log" || true)"
  [ "$wins" -eq 2 ] || fail "the series won $wins battles of stage 101, not 2"
  starts="$(grep -cF '[REQ] [Post][StageStart] /stage/v1/101' "$work/client.log" || true)"
  [ "$starts" -eq 2 ] || fail "the series started stage 101 $starts times, not 2"
  # The summary counts both runs; its close button leaves the victory screen.
  if [ -f "$work/data/summary.txt" ]; then
    grep -A1 "CountValue" "$work/data/summary.txt" | grep -qF 'Text: "2"' || fail "the summary does not count 2 runs"
  else
    fail "the run wrote no summary.txt"
  fi
  if [ -f "$work/data/after-summary.txt" ]; then
    if grep -q "UIBattleResult_AutoNextResult" "$work/data/after-summary.txt"; then fail "the summary stayed open"; fi
  else
    fail "the run wrote no after-summary.txt"
  fi
  ;;
achievements)
  status=0
  GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless --auto-start guest --seed 7 \
    --ui-script "$source_dir/scripts/ui/achievements.txt" --exit-after-script --data-dir "$work/data" \
    >"$work/client.log" 2>"$work/stderr.log" || status=$?
  [ "$status" -eq 0 ] || { fail "the run exited with $status"; show "$work/client.log" "$work/stderr.log"; }
  if [ -f "$work/data/achievements.txt" ] && [ -f "$work/data/achievements-stage-ready.txt" ]; then
    grep -q "UIAchievement_[0-9]" "$work/data/achievements.txt" || fail "the button opened no achievement window"
    grep -q "UIStage_Ready_" "$work/data/achievements-stage-ready.txt" || fail "the mission's entry opened no stage window"
    grep -qF '"1 - 1"' "$work/data/achievements-stage-ready.txt" || fail "the jumped-to stage 101 does not show 1 - 1"
  else
    fail "the run wrote no dumps"
  fi
  grep -qF "[REQ] [Post][StageStart] /stage/v1/101" "$work/client.log" || fail "the jumped-to window's start sent no stage start"
  grep -qF "[REQ] [Post][StageComplete] /stage/v1/101/complete" "$work/client.log" || fail "the battle was not won"
  claims="$(grep -cF "[REQ] [Post][StageMission] /missions/stage-missions/" "$work/client.log" || true)"
  [ "$claims" = "1" ] || fail "$claims stage mission claims, not one"
  grep -qF "[REQ] [Post][StageMission] /missions/stage-missions/1" "$work/client.log" ||
    fail "the won stage's mission (1) was not claimed"
  if [ -f "$work/data/achievements-claimed.txt" ] && [ -f "$work/data/achievements-next-stage.txt" ]; then
    # The claimed entry keeps its place (the second) and shows the done mark.
    awk '/^ *Slot_1 \[/ { slot = 1 } slot && /^ *Complete / { print; exit }' "$work/data/achievements-claimed.txt" |
      grep -qv "(inactive)" || fail "the claimed mission does not show the done mark in its place"
    grep -q "UIStage_Ready_" "$work/data/achievements-next-stage.txt" || fail "the next mission's entry opened no stage window"
    grep -qF '"1 - 2"' "$work/data/achievements-next-stage.txt" || fail "the next stage's window does not show 1 - 2"
  else
    fail "the run wrote no dumps after the claim"
  fi
  ;;
rewards)
  status=0
  GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless --auto-start guest --seed 7 \
    --ui-script "$source_dir/scripts/ui/mail-receive-all.txt" --exit-after-script --data-dir "$work/mail" \
    >"$work/client.log" 2>"$work/stderr.log" || status=$?
  [ "$status" -eq 0 ] || { fail "the mail run exited with $status"; show "$work/client.log" "$work/stderr.log"; }
  mails="$(grep -cF "[REQ] [Post][GiftReceive]" "$work/client.log" || true)"
  [ "$mails" = "4" ] || fail "receive-all sent $mails receive requests, not one per mail of the new account"
  if [ -f "$work/mail/mail-receive-all.txt" ]; then
    grep -q "UIPopDialog_Reward" "$work/mail/mail-receive-all.txt" || fail "no reward dialog after receive-all"
    grep -qE "^ *NoMail \[" "$work/mail/mail-receive-all.txt" || fail "the mailbox is not shown empty"
    if grep -qE "^ *UIMailMessage" "$work/mail/mail-receive-all.txt"; then fail "a mail is still listed"; fi
  else
    fail "the mail run wrote no mail-receive-all.txt"
  fi
  # The server data with the new account away for 20 days.
  cp -r "$source_dir/content/server" "$work/server"
  node -e 'const fs = require("fs"); const p = process.argv[1]; const d = JSON.parse(fs.readFileSync(p));
    d.user.welcome_back_reward = 20; fs.writeFileSync(p, JSON.stringify(d));' "$work/server/new_account.json"
  status=0
  GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless --auto-start guest --seed 7 \
    --standin-content "$work/server" --ui-script "$source_dir/scripts/ui/welcome-back.txt" --exit-after-script \
    --data-dir "$work/back" >"$work/back.log" 2>"$work/back-stderr.log" || status=$?
  [ "$status" -eq 0 ] || { fail "the welcome-back run exited with $status"; show "$work/back.log" "$work/back-stderr.log"; }
  grep -qF '[REQ] [Post][UserWalcomBackReward]' "$work/back.log" || fail "no welcome-back claim was sent"
  if [ -f "$work/back/welcome-back-claimed.txt" ] && [ -f "$work/back/welcome-back-closed.txt" ]; then
    taken="$(grep -cE "^ *Disable \[" "$work/back/welcome-back-claimed.txt" || true)"
    [ "$taken" = "3" ] || fail "$taken choices are marked taken after the claim, not 3"
    if grep -q "UIRestReward_" "$work/back/welcome-back-closed.txt"; then fail "the popup stayed open"; fi
  else
    fail "the welcome-back run wrote no dumps"
  fi
  ;;
event-days)
  status=0
  GC_BUILD_DIR="$build_dir" RUN_OFFLINE_RECORD="$work/record.json" bash "$source_dir/scripts/run-offline" --standin-demo-account \
    --headless --auto-start guest --ui-script "$source_dir/scripts/ui/event-days.txt" --exit-after-script \
    --data-dir "$work/data" >"$work/client.log" 2>"$work/stderr.log" || status=$?
  [ "$status" -eq 0 ] || { fail "the run exited with $status"; show "$work/client.log" "$work/stderr.log"; }
  if [ -f "$work/record.json" ]; then
    claims="$(node -e 'console.log(JSON.parse(require("fs").readFileSync(process.argv[1])).filter((c) => c.method === "POST" && c.path === "/user/attendances/default").length)' "$work/record.json")"
    [ "$claims" = "2" ] || fail "the stand-in received $claims monthly claims, not 2"
  else
    fail "the run saved no stand-in record"
  fi
  grep -qF '"attendance_day":2' "$work/client.log" || fail "no claim reply reached day 2"
  for dump in day1 day2; do
    [ -f "$work/data/$dump.txt" ] || fail "the run wrote no $dump.txt"
  done
  [ -f "$work/data/day2.txt" ] && { grep -q "UIPopDialog_Reward" "$work/data/day2.txt" || fail "day 2 showed no reward dialog"; }
  ;;
event-attendance)
  play_script event-attendance --seed 7
  # One monthly claim, its reward dialog checked cell by cell against the stand-in's record.
  if [ -f "$work/record.json" ]; then
    claims="$(node -e 'console.log(JSON.parse(require("fs").readFileSync(process.argv[1])).filter((c) => c.method === "POST" && c.path === "/user/attendances/default").length)' "$work/record.json")"
    [ "$claims" = "1" ] || fail "the stand-in received $claims monthly claims, not 1"
  else
    fail "the run saved no stand-in record"
  fi
  if [ -f "$work/data/event.txt" ]; then
    grep -q "UIPopDialog_Reward" "$work/data/event.txt" || fail "the claim showed no reward dialog"
  else
    fail "the run wrote no event.txt"
  fi
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
heroine-levelup)
  play_script heroine-levelup --seed 7
  # The stand-in's calls to the heroine: one experience request of several potions, one skin.
  calls="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => /^\/heroes\//.test(c.path));
    const used = calls.filter(c => /\/consumable$/.test(c.path));
    const skins = calls.filter(c => /\/skins\/[0-9]+$/.test(c.path));
    const items = used.length === 1 ? JSON.parse(used[0].plain).items : [];
    console.log(used.length, skins.length, items.length === 1 ? items[0].item_id + ":" + items[0].quantity : "-");
  ' "$work/record.json" 2>/dev/null || echo "- - -")"
  read -r consumed skinned line <<<"$calls"
  [ "$consumed" = "1" ] || fail "the stand-in recorded $consumed experience requests"
  [ "$skinned" = "1" ] || fail "the stand-in recorded $skinned skin requests"
  quantity="${line#1001:}"
  if [ "$quantity" = "$line" ] || [ "$quantity" -lt 2 ]; then fail "the experience request was $line, not potion 1001 summed over the hold"; fi
  # The level the tab shows is the one the reply gave.
  replied="$(grep -F "[RES][HeroConsumable]" "$work/client.log" | head -n 1 | grep -oE '"hero_id":[0-9]+,"level":[0-9]+' | head -n 1 | cut -d: -f3)"
  shown=""
  if [ -f "$work/data/levelled.txt" ]; then
    shown="$(grep -A1 -E '^ +Level \[' "$work/data/levelled.txt" | grep -F 'size=30' | grep -oE 'Text: "[0-9]+"' | grep -oE '[0-9]+')"
  fi
  [ -n "$replied" ] && [ "$shown" = "$replied" ] || fail "the level tab shows '$shown', the reply gave '$replied'"
  if [ -f "$work/data/skinned.txt" ]; then
    if grep -q "UISkin_Popup_" "$work/data/skinned.txt"; then fail "the skin popup is still open"; fi
  else
    fail "the run wrote no skinned.txt"
  fi
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
heroine-skill)
  play_script heroine-skill --seed 7
  # The stand-in's skill calls: slot 0 from the tab, then slot 1 from the upgrade popup.
  indexes="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => /^\/heroes\/[0-9]+\/skill$/.test(c.path));
    console.log(calls.map(c => JSON.parse(c.plain).skill_index).join(","));
  ' "$work/record.json" 2>/dev/null || echo "-")"
  [ "$indexes" = "0,1" ] || fail "the stand-in recorded skill trainings of slots '$indexes', not 0 then 1"
  # Before the training the tab previews the next level's value, which differs from today's.
  if [ -f "$work/data/skill-preview.txt" ]; then
    pre="$(sed -n '/^ *ActiveStat0 \[/,$p' "$work/data/skill-preview.txt" | grep -A1 -E '^ +PreStatValue \[' |
      grep -oE 'Text: "[^"]*"' | head -n 1)"
    next="$(sed -n '/^ *ActiveStat0 \[/,$p' "$work/data/skill-preview.txt" | sed -n '/^ *NextStat \[/,$p' |
      grep -A1 -E '^ +Text \[' | grep -oE 'Text: "[^"]*"' | head -n 1)"
    [ -n "$pre" ] && [ -n "$next" ] || fail "the skill tab shows no value preview ('$pre', '$next')"
    [ "$pre" != "$next" ] || fail "the skill tab previews the same value at the next level: $pre"
  else
    fail "the run wrote no skill-preview.txt"
  fi
  # The tab's slot 0 shows level 2 after the reply, the complete popup the popup's new level.
  if [ -f "$work/data/trained.txt" ]; then
    slot="$(grep -A1 -E '^ +SkillLevel \[' "$work/data/trained.txt" | grep -oE 'Text: "[^"]*"' | head -n 1)"
    [ "$slot" = 'Text: "<size=14>Lv.</size>2"' ] || fail "slot 0 shows $slot after the training"
  else
    fail "the run wrote no trained.txt"
  fi
  if [ -f "$work/data/complete.txt" ]; then
    level="$(grep -A1 -E '^ +TMP_SkillLevel \[' "$work/data/complete.txt" | grep -oE 'Text: "[^"]*"' | head -n 1)"
    [ "$level" = 'Text: "Lv2"' ] || fail "the complete popup shows $level"
  else
    fail "the run wrote no complete.txt"
  fi
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
enhance)
  play_script enhance --seed 7
  # The stand-in's equipment calls: the first with material 100, then the run's three; and
  # their outcomes as it answered them.
  calls="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => /^\/heroes\/[0-9]+\/equipment$/.test(c.path));
    const first = calls.length ? JSON.parse(calls[0].plain).items : [];
    const held = first.filter(i => i.item_id === 100 && i.quantity > 0).length === 1 && first.length === 1;
    const run = calls.slice(1).map(c => c.reply && c.reply.is_success);
    console.log([calls.length, held ? "held" : "none", run.filter(x => x).length, run.filter(x => !x).length].join(","));
  ' "$work/record.json" 2>/dev/null || echo "-")"
  IFS=, read -r count held successes failures <<<"$calls"
  [ "$count" = "4" ] || fail "the stand-in recorded $count equipment calls, not one and then three ($calls)"
  [ "$held" = "held" ] || fail "the first equipment call did not send material 100 alone ($calls)"
  if [ -f "$work/data/enhance-repeat-result.txt" ]; then
    # Read inside the result popup: the enhancement popup below it has counters of the same names.
    shown() {
      sed -n '/UICharacterInfo_ReinforceResult/,$p' "$work/data/enhance-repeat-result.txt" | grep -A1 -E "^ +$1 \[" |
        grep -oE 'Text: "[^"]*"' | head -n 1
    }
    [ "$(shown CountText)" = 'Text: "3"' ] || fail "the result popup shows $(shown CountText) attempts"
    [ "$(shown SuccessText)" = "Text: \"$successes\"" ] || fail "the result popup shows $(shown SuccessText) successes, the stand-in $successes"
    [ "$(shown FailText)" = "Text: \"$failures\"" ] || fail "the result popup shows $(shown FailText) failures, the stand-in $failures"
    # The gold reported is what the stand-in took over the run's attempts, the first included.
    taken="$(node -e '
      const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => /^\/heroes\/[0-9]+\/equipment$/.test(c.path));
      console.log(calls.length > 1 && calls[0].reply && calls[calls.length - 1].reply ? calls[0].reply.gold - calls[calls.length - 1].reply.gold : "-");
    ' "$work/record.json" 2>/dev/null || echo "-")"
    gold="$(sed -n '/UICharacterInfo_ReinforceResult/,$p' "$work/data/enhance-repeat-result.txt" | sed -n '/^ *Gold \[/,$p' |
      grep -oE 'Text: "[^"]*"' | head -n 1)"
    [ "$gold" = "Text: \"$taken\"" ] || fail "the result popup shows $gold gold, the stand-in took $taken"
  else
    fail "the run wrote no enhance-repeat-result.txt"
  fi
  # The gear tab shows the piece at the level the stand-in recorded last.
  level="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => /^\/heroes\/[0-9]+\/equipment$/.test(c.path));
    const last = calls[calls.length - 1];
    const index = JSON.parse(last.plain).index || 0;
    console.log(index + ":" + last.reply.hero.equips[index].level);
  ' "$work/record.json" 2>/dev/null || echo "-")"
  if [ -f "$work/data/enhance-tab-after.txt" ]; then
    slot="${level%%:*}"
    tab_level="$(sed -n "/^ *Equipment$slot \[/,\$p" "$work/data/enhance-tab-after.txt" | grep -A1 -E '^ +Level \[' |
      grep -oE 'Text: "[^"]*"' | head -n 1)"
    [ "$tab_level" = "Text: \"+${level#*:}\"" ] || fail "the gear tab shows $tab_level, the stand-in recorded level ${level#*:}"
  else
    fail "the run wrote no enhance-tab-after.txt"
  fi
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
lobby-extras)
  play_script lobby-extras --seed 7
  # The stand-in's exchange and pass calls.
  calls="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1]));
    const out = [];
    for (const c of calls) {
      if (/^\/shop\/exchange\/[0-9]+$/.test(c.path)) out.push("exchange " + c.path.split("/").pop() + " " + JSON.parse(c.plain).count);
      if (/^\/user\/subscriptions\/[0-9]+$/.test(c.path)) out.push("subscription " + c.path.split("/").pop());
    }
    console.log(out.join(","));
  ' "$work/record.json" 2>/dev/null || echo "-")"
  [ "$calls" = "exchange 8002 2,subscription 1" ] || fail "the stand-in recorded '$calls'"
  # The banners: the built-in ones and the notices' pictures, one dot each; a swipe moves on.
  if [ -f "$work/data/lobby-banners.txt" ]; then
    dots="$(grep -cE '^ +UILobby_BannerNavi' "$work/data/lobby-banners.txt" || true)"
    [ "$dots" -ge 5 ] || fail "the strip shows $dots page dots"
  else
    fail "the run wrote no lobby-banners.txt"
  fi
  # (The tap's navigation is proven by the script, which waits for the event window.)
  # The event popup lists the running events of the stand-in (seven of its nine).
  if [ -f "$work/data/lobby-game-events.txt" ]; then
    events="$(grep -cE '^ +Slot_[0-9]+ ' "$work/data/lobby-game-events.txt" || true)"
    [ "$events" -eq 7 ] || fail "the event popup lists $events events, not 7"
  else
    fail "the run wrote no lobby-game-events.txt"
  fi
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
bingo | bingo-board)
  status=0
  RUN_OFFLINE_RECORD="$work/record.json" GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless \
    --auto-start guest --seed 7 --ui-script "$source_dir/scripts/ui/$case_name.txt" --exit-after-script \
    --data-dir "$work/data" >"$work/client.log" 2>"$work/stderr.log" || status=$?
  [ "$status" -eq 0 ] || { fail "the run exited with $status"; show "$work/client.log" "$work/stderr.log"; }
  # One call of each: the two picks of the demo, the claim and the reset of the whole board.
  if [ "$case_name" = bingo ]; then calls="/bingo/select-com /bingo/select-user"; else calls="/bingo/complete /bingo/reset"; fi
  if [ -f "$work/record.json" ]; then
    for path in $calls; do
      n="$(node -e 'console.log(JSON.parse(require("fs").readFileSync(process.argv[1])).filter((c) => c.method === "POST" && c.path === process.argv[2]).length)' "$work/record.json" "$path")"
      [ "$n" = "1" ] || fail "the stand-in received $n calls of $path, not 1"
    done
  else
    fail "the run saved no stand-in record"
  fi
  if [ "$case_name" = bingo ]; then
    grep -qF '"item_id":20005' "$work/client.log" || fail "no reply carried bingo coins"
    if [ -f "$work/data/bingo.txt" ]; then
      grep -q "UIPopDialog_Reward" "$work/data/bingo.txt" || fail "the chosen pick showed no reward dialog"
      opened="$(grep -E "^ *(OpenButton|BombButton) " "$work/data/bingo.txt" | grep -vc "(inactive)" || true)"
      [ "$opened" -ge 2 ] || fail "$opened boxes are open on the board, not at least 2"
    else
      fail "the run wrote no bingo.txt"
    fi
  else
    for dump in all-open claimed reset; do
      [ -f "$work/data/$dump.txt" ] || fail "the run wrote no $dump.txt"
    done
  fi
  ;;
content-tutorial)
  # Two runs on one data folder and one stand-in state: the first opens the world map by
  # winning stage 102 and plays its tutorial on the overlay; the second wins stage 102 again,
  # and no tutorial starts.
  status=0
  RUN_OFFLINE_RECORD="$work/record1.json" GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account \
    --headless --auto-start guest --seed 7 --ui-script "$source_dir/scripts/ui/content-tutorial.txt" \
    --exit-after-script --data-dir "$work/data" --standin-state "$work/state" \
    >"$work/client1.log" 2>"$work/stderr1.log" || status=$?
  [ "$status" -eq 0 ] || { fail "run 1 exited with $status"; show "$work/client1.log" "$work/stderr1.log"; }
  starts="$(grep -c 'Call_Tutorial_TutorialStart' "$work/client1.log" || true)"
  [ "$starts" = "1" ] || fail "run 1 started $starts tutorials, not 1"
  for shot in tutorial-guide tutorial-spot; do
    [ -f "$work/data/$shot.png" ] || fail "run 1 wrote no $shot.png"
  done
  # The content's opening (id 30) reached the server's list of completed tutorials.
  recorded="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => c.method === "PUT" && c.path === "/user/tutorials");
    console.log(calls.some(c => (JSON.parse(c.plain).tutorials || []).includes(30)) ? "yes" : "no");
  ' "$work/record1.json" 2>/dev/null || echo "-")"
  [ "$recorded" = "yes" ] || fail "the stand-in recorded no UserTutorials call with content 30"
  # The second run: the same way to stage 102's victory, whose buttons are the usual ones.
  # On this second start the event window opens first and the notice popup comes over it when
  # the notices arrive, however late that is on a loaded machine: the script waits for the
  # popup itself rather than for a number of frames.
  cat >"$work/again.txt" <<'SCRIPT'
wait MainScene/UIRoot/UILoader/UIEvent*/Button_Back 1800
wait MainScene/UIRoot/UILoader/UINotice_Popup*/Window/UINoticeCheckPopup/Frame/Button_Close 1800
frames 90
press MainScene/UIRoot/UILoader/UINotice_Popup*/Window/UINoticeCheckPopup/Frame/Button_Close
frames 90
pressif MainScene/UIRoot/UILoader/UINotice_Popup*/Window/UINoticeCheckPopup/Frame/Button_Close
frames 90
press MainScene/UIRoot/UILoader/UIEvent*/Button_Back
waitoff MainScene/UIRoot/UILoader/UIEvent* 300
frames 90
wait MainScene/UIRoot/UILoader/UILobby_01*/Button_World
pace off
press MainScene/UIRoot/UILoader/UILobby_01*/Button_World
wait MainScene/UIRoot/UILoader/UIWorld*/World_1 600
frames 60
press MainScene/UIRoot/UILoader/UIWorld*/World_1
wait MainScene/UIRoot/UILoader/UIStage*/ListWindow/StageList/Content/Slot_1/Button_Enter 600
frames 120
press MainScene/UIRoot/UILoader/UIStage*/ListWindow/StageList/Content/Slot_1/Button_Enter
wait MainScene/UIRoot/UILoader/UIStage_Ready*/Window/ReadyBattle/Body/ButtonStartBattle 600
frames 60
press MainScene/UIRoot/UILoader/UIStage_Ready*/Window/ReadyBattle/Body/ButtonStartBattle
wait MainScene/UIRoot/UILoader/UIBattleResult_Success*/Window0/UIBattle_Button_Next 12000
frames 60
press MainScene/UIRoot/UILoader/UIBattleResult_Success*/Window0/UIBattle_Button_Next
wait MainScene/UIRoot/UILoader/UISpecialReward*/Frame/RewardSlot_0 600
frames 90
back
wait MainScene/UIRoot/UILoader/UIBattleResult_Success*/BottomRightButtons/NormalBottomButtons/UIBattle_Button_GotoLobby 600
frames 60
dump again.txt
SCRIPT
  status=0
  GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless --auto-start guest --seed 7 \
    --ui-script "$work/again.txt" --exit-after-script --data-dir "$work/data" --standin-state "$work/state" \
    >"$work/client2.log" 2>"$work/stderr2.log" || status=$?
  [ "$status" -eq 0 ] || { fail "run 2 exited with $status"; show "$work/client2.log" "$work/stderr2.log"; }
  ! grep -q 'Call_Tutorial_TutorialStart' "$work/client2.log" || fail "run 2 started a tutorial"
  if [ -f "$work/data/again.txt" ]; then
    ! grep -q 'UITutorial' "$work/data/again.txt" || fail "run 2 shows the tutorial overlay"
  else
    fail "run 2 wrote no again.txt"
  fi
  [ "$failed" -eq 0 ] || show "$work/client1.log" "$work/stderr1.log" "$work/client2.log" "$work/stderr2.log"
  ;;
event-missions)
  status=0
  GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless --auto-start guest --seed 7 \
    --ui-script "$source_dir/scripts/ui/event-missions.txt" --exit-after-script --data-dir "$work/data" \
    >"$work/client.log" 2>"$work/stderr.log" || status=$?
  [ "$status" -eq 0 ] || { fail "the run exited with $status"; show "$work/client.log" "$work/stderr.log"; }
  grep -qF "[REQ] [Post][StageComplete] /stage/v1/101/complete" "$work/client.log" || fail "the battle was not won"
  claims="$(grep -cF "[REQ] [Post][EventMission] /missions/event-missions/" "$work/client.log" || true)"
  [ "$claims" = "1" ] || fail "$claims event mission claims, not one"
  grep -qF "[REQ] [Post][EventMission] /missions/event-missions/1" "$work/client.log" ||
    fail "the claim was not the won stage's mission 1"
  all="$(grep -cF "[REQ] [Post][EventMissionAllReceive] /missions/event-missions" "$work/client.log" || true)"
  [ "$all" = "1" ] || fail "$all receive-all claims, not one"
  if [ -f "$work/data/event-missions.txt" ]; then
    # The claimed chain shows its next step (mission 2, the second stage), not yet begun.
    grep -qF '"Clear Vale Gate"' "$work/data/event-missions.txt" || fail "the list does not show the chain's next step"
  else
    fail "the run wrote no event-missions.txt"
  fi
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
event-goal)
  status=0
  GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless --auto-start guest --seed 7 \
    --ui-script "$source_dir/scripts/ui/event-goal.txt" --exit-after-script --data-dir "$work/data" \
    >"$work/client.log" 2>"$work/stderr.log" || status=$?
  [ "$status" -eq 0 ] || { fail "the run exited with $status"; show "$work/client.log" "$work/stderr.log"; }
  grep -qF "[REQ] [Post][EventGoal] /user/goal/1" "$work/client.log" || fail "the sign-in goal was not claimed"
  grep -qF "[REQ] [Post][GoalPoint] /user/goal-point/30" "$work/client.log" || fail "the first threshold was not claimed"
  if [ -f "$work/data/event-goal.txt" ]; then
    grep -qF '"30P"' "$work/data/event-goal.txt" || fail "the panel does not show the 30 points the goal gave"
  else
    fail "the run wrote no event-goal.txt"
  fi
  ;;
team-edit)
  play_script team-edit --seed 7
  # Exactly one save, of team 0, with heroine 1001 moved from slot 0 to slot 3.
  saves="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => c.method === "POST" && c.path === "/user/team");
    console.log(calls.map(c => { const b = JSON.parse(c.plain); return b.index + ":" + b.team.hero_ids.join(","); }).join(" "));
  ' "$work/record.json" 2>/dev/null || echo "-")"
  [ "$saves" = "0:0,1002,1003,1001" ] || fail "the stand-in recorded team saves '$saves', not one of 0,1002,1003,1001"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
team-formation)
  play_script team-formation --seed 7
  # One purchase of formation 1's experience and one save of team 2 carrying the new name.
  bought="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1]));
    console.log(calls.filter(c => c.method === "POST" && /^\/formations\/\d+\/exp$/.test(c.path)).map(c => c.path).join(" "));
  ' "$work/record.json" 2>/dev/null || echo "-")"
  [ "$bought" = "/formations/1/exp" ] || fail "the stand-in recorded purchases '$bought', not one of /formations/1/exp"
  named="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => c.method === "POST" && c.path === "/user/team");
    console.log(calls.map(c => JSON.parse(c.plain)).filter(b => b.team.name === "Wing").map(b => b.index).join(" "));
  ' "$work/record.json" 2>/dev/null || echo "-")"
  [ "$named" = "1" ] || fail "the stand-in recorded saves named Wing for teams '$named', not one for team 1"
  ;;
research)
  play_script research --seed 7
  studies="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => c.method === "POST" && c.path.startsWith("/house/runes/"));
    console.log(calls.map(c => c.path).join(" "));
  ' "$work/record.json" 2>/dev/null || echo "-")"
  [ "$studies" = "$(printf '/house/runes/111 %.0s' 1 2 3 4 5 6 | sed 's/ $//')" ] \
    || fail "the stand-in recorded the studies '$studies', not six of rune 111"
  ;;
gacha)
  reveals=()
  for run in 1 2; do
    status=0
    RUN_OFFLINE_RECORD="$work/record$run.json" GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account \
      --headless --auto-start guest --seed 7 --ui-script "$source_dir/scripts/ui/gacha.txt" --exit-after-script \
      --data-dir "$work/data$run" >"$work/client$run.log" 2>"$work/stderr$run.log" || status=$?
    [ "$status" -eq 0 ] || { fail "run $run exited with $status"; show "$work/client$run.log" "$work/stderr$run.log"; }
    summons="$(node -e '
      const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => c.method === "POST" && c.path.startsWith("/gacha/"));
      console.log(calls.map(c => c.path + " " + c.plain).join(";"));
    ' "$work/record$run.json" 2>/dev/null || echo "-")"
    [ "$summons" = '/gacha/6 {"count":10}' ] || fail "run $run recorded the summons '$summons', not one ten-summon of banner 6"
    # The heroines of the reveal's slots, in draw order.
    heroines="$(sed -n '/UIGachaReward_/,/UIChangeAction/p' "$work/data$run/gacha-reveal.txt" 2>/dev/null |
      grep -oP 'Image_Illust .*sprite=\K[a-z_0-9]+' | tr '\n' ' ')"
    [ "$(echo "$heroines" | wc -w)" -eq 10 ] || fail "run $run revealed '$heroines', not ten heroines"
    reveals+=("$heroines")
    # The review prompt that the new SSR brought says what it asks, on both buttons too.
    review="$(sed -n '/UIEvaluation_/,/UIChangeAction/p' "$work/data$run/gacha-review.txt" 2>/dev/null)"
    [ -n "$review" ] || fail "run $run showed no review prompt"
    grep -q 'Text: "" ' <<<"$review" && fail "run $run showed the review prompt with an empty text"
    [ -f "$work/data$run/gacha-review.png" ] || fail "run $run wrote no picture of the review prompt"
  done
  [ "${reveals[0]}" = "${reveals[1]}" ] || fail "the runs revealed '${reveals[0]}' and '${reveals[1]}'"
  [ "$failed" -eq 0 ] || show "$work/client1.log" "$work/stderr1.log"
  ;;
customise)
  status=0
  RUN_OFFLINE_RECORD="$work/record.json" GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless \
    --auto-start guest --seed 7 --ui-script "$source_dir/scripts/ui/customise.txt" --exit-after-script \
    --data-dir "$work/data" --standin-state "$work/state" >"$work/client.log" 2>"$work/stderr.log" || status=$?
  [ "$status" -eq 0 ] || { fail "the run exited with $status"; show "$work/client.log" "$work/stderr.log"; }
  expect_shots customise-lobby customise-skins customise-wallpapers customise-screen
  # Closing sends the profile heroine once: heroine 1003 in her skin 3, chosen in the lists.
  heroes="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => c.path === "/user/profile/hero");
    console.log(calls.map(c => { const b = JSON.parse(c.plain); return b.profile_hero_id + ":" + b.profile_hero_skin_id; }).join(" "));
  ' "$work/record.json" 2>/dev/null || echo "-")"
  [ "$heroes" = "1003:3" ] || fail "the stand-in recorded profile heroine calls '$heroes', not one of 1003:3"
  # The lobby heroine stands on screen: the anchors her illustration carries at her feet
  # ("bottom"), her middle ("mid") and her head ("top") lie inside the 1280 by 720 screen;
  # in the lobby after sign-in all three, after Large her feet and middle (her head may be cut).
  heroine_on_screen() { # dump, anchors...
    local dump="$1"
    shift
    [ -f "$dump" ] || { fail "the run wrote no $(basename "$dump")"; return; }
    for anchor in "$@"; do
      at="$(awk -v name="$anchor" '
        / Character \[RectTransform/ { inside = 1 }
        inside && $1 == name && /\[BoneFollower\]/ {
          match($0, /rect=\([^)]*\)/); split(substr($0, RSTART + 6, RLENGTH - 7), r, ",")
          printf "%d %d\n", r[1] + r[3] / 2, r[2] + r[4] / 2; exit }' "$dump")"
      [ -n "$at" ] || { fail "$(basename "$dump") shows no lobby heroine anchor $anchor"; continue; }
      read -r x y <<<"$at"
      { [ "$x" -ge 0 ] && [ "$x" -le 1280 ] && [ "$y" -ge 0 ] && [ "$y" -le 720 ]; } ||
        fail "$(basename "$dump"): the lobby heroine's $anchor is drawn off screen at ($x, $y)"
    done
  }
  heroine_on_screen "$work/data/customise-lobby.txt" bottom mid top
  heroine_on_screen "$work/data/customise-screen.txt" bottom mid
  # The second run signs in again: the lobby shows her in that skin, the wallpaper and the track.
  cat >"$work/again.txt" <<'SCRIPT'
wait MainScene/UIRoot/UILoader/UINotice_Popup*/Window/UINoticeCheckPopup/Frame/Button_Close 1800
frames 90
press MainScene/UIRoot/UILoader/UINotice_Popup*/Window/UINoticeCheckPopup/Frame/Button_Close
frames 90
pressif MainScene/UIRoot/UILoader/UINotice_Popup*/Window/UINoticeCheckPopup/Frame/Button_Close
frames 90
wait MainScene/UIRoot/UILoader/UIEvent*/Button_Back 600
frames 30
press MainScene/UIRoot/UILoader/UIEvent*/Button_Back
waitoff MainScene/UIRoot/UILoader/UIEvent* 300
frames 90
pace off
wait MainScene/UIRoot/UILoader/UILobby_01*/Left/Button_ChangeBack 600
frames 30
shot customise-again.png
dump customise-again.txt
SCRIPT
  status=0
  GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless --auto-start guest --seed 7 \
    --ui-script "$work/again.txt" --exit-after-script --data-dir "$work/data" --standin-state "$work/state" \
    >"$work/client2.log" 2>"$work/stderr2.log" || status=$?
  [ "$status" -eq 0 ] || { fail "run 2 exited with $status"; show "$work/client2.log" "$work/stderr2.log"; }
  if [ -f "$work/data/customise-again.txt" ]; then
    grep -q "illustration_move_ally_corra_skin3_normal" "$work/data/customise-again.txt" ||
      fail "run 2's lobby heroine is not heroine 1003 in skin 3"
    grep -q "wallpaper_starlight \[LobbyBackground_02\]" "$work/data/customise-again.txt" ||
      fail "run 2's lobby does not show wallpaper 2"
    grep -q "AudioController: bgm=bgm_morning_theme" "$work/data/customise-again.txt" ||
      fail "run 2's lobby does not play track 1"
  else
    fail "run 2 wrote no customise-again.txt"
  fi
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log" "$work/client2.log" "$work/stderr2.log"
  ;;
locked-content)
  play_script locked-content --seed 7
  grep -q 'Text: "Unlocks at account level 25."' "$work/data/locked-content-end.txt" 2>/dev/null ||
    fail "the maze tap showed no toast of what opens it"
  grep -qE '^ +UIWorld[^ ]* \[' "$work/data/locked-content-end.txt" 2>/dev/null || fail "the world map did not stay after the taps"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
sweep-refusal)
  # An account that cleared stage 101, with clear tickets and stamina for two runs.
  sign_in_once
  node -e '
    const fs = require("fs");
    const state = JSON.parse(fs.readFileSync(process.argv[1]));
    const account = state.accounts[state.latest_user_id];
    account.stages = (account.stages || []).filter(s => s.stage_id !== 101);
    account.stages.push({stage_id: 101, play: 1, victory: 1, token: ""});
    const items = account.user.items || (account.user.items = []);
    const held = items.find(i => i.item_id === 2001);
    if (held) held.quantity = 5; else items.push({item_id: 2001, quantity: 5});
    account.user.heart = Math.max(account.user.heart || 0, 100);
    fs.writeFileSync(process.argv[1], JSON.stringify(state));
  ' "$work/state/state.json" || fail "the cleared stage and tickets were not laid over the state"
  status=0
  RUN_OFFLINE_RECORD="$work/record.json" GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --headless \
    --auto-start guest --seed 7 --ui-script "$source_dir/scripts/ui/sweep-refusal.txt" --exit-after-script \
    --data-dir "$work/data" --standin-state "$work/state" >"$work/client.log" 2>"$work/stderr.log" || status=$?
  [ "$status" -eq 0 ] || { fail "the run exited with $status"; show "$work/client.log" "$work/stderr.log"; }
  expect_shots sweep-refused
  # One quick request, refused; no second one went out.
  quick="$(grep -cF '[REQ] [Post][StageQuick] /stage/v1/101/quick' "$work/client.log" || true)"
  [ "$quick" -eq 1 ] || fail "the sweep sent $quick quick requests, not the one refused"
  if [ -f "$work/data/sweep-refused.txt" ]; then
    grep -q "UILobby_Trade_" "$work/data/sweep-refused.txt" || fail "the refusal showed no lack of stamina dialog"
    if grep -q "UIClearticket_Direction_" "$work/data/sweep-refused.txt"; then fail "the run screen stayed open"; fi
  else
    fail "the run wrote no sweep-refused.txt"
  fi
  if [ -f "$work/data/count-again.txt" ]; then
    grep -q "UIClearTicket_TradePopup_" "$work/data/count-again.txt" || fail "the stage window's sweep button did not answer"
  else
    fail "the run wrote no count-again.txt"
  fi
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
sweep)
  status=0
  GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless --auto-start guest --seed 7 \
    --ui-script "$source_dir/scripts/ui/sweep.txt" --exit-after-script --data-dir "$work/data" \
    >"$work/client.log" 2>"$work/stderr.log" || status=$?
  [ "$status" -eq 0 ] || fail "the run exited with $status"
  expect_shots statistics sweep-count sweep-run sweep-victory picker picker-countdown picker-summary
  quick="$(grep -cF '[REQ] [Post][StageQuick] /stage/v1/102/quick' "$work/client.log" || true)"
  [ "$quick" -eq 2 ] || fail "the sweep sent $quick quick requests for stage 102, not 2"
  if [ -f "$work/data/sweep-victory.txt" ]; then
    grep -q "UIBattleResult_Success_" "$work/data/sweep-victory.txt" || fail "the sweep ended in no victory screen"
  else
    fail "the run wrote no sweep-victory.txt"
  fi
  if [ -f "$work/data/after-sweep.txt" ]; then
    if grep -q "UIClearticket_Direction_" "$work/data/after-sweep.txt"; then fail "the run screen stayed open"; fi
  else
    fail "the run wrote no after-sweep.txt"
  fi
  grep -q "UIBattleStaistics_" "$work/data/statistics.txt" 2>/dev/null || fail "no statistics popup was shown"
  # The picker's series: two started battles, the repeat's count of 2 in the summary.
  picked="$(grep -cE '\[REQ\] \[Post\]\[StageStart\] /stage/v1/10[12]$' "$work/client.log" || true)"
  [ "$picked" -eq 4 ] || fail "$picked stage starts, not 4 (two fought, two of the picker's series)"
  # The picker plays its ticked stages in order: its series starts 101, then 102.
  series="$(grep -oE '\[REQ\] \[Post\]\[StageStart\] /stage/v1/10[12]$' "$work/client.log" | tail -n 2 |
    grep -oE '10[12]$' | tr '\n' ' ')"
  [ "$series" = "101 102 " ] || fail "the picker's series started '$series', not 101 then 102"
  # The stage screen the result screen's Lobby button returned to is whole once its stage
  # window closes: the list half shows again.
  if [ -f "$work/data/stage-after-window.txt" ]; then
    list="$(grep -E '^ +ListWindow' "$work/data/stage-after-window.txt" | head -n 1)"
    [ -n "$list" ] || fail "no stage screen after the stage window closed"
    if [[ "$list" == *"(inactive)"* ]]; then fail "the stage screen stayed empty after its window closed"; fi
  else
    fail "the run wrote no stage-after-window.txt"
  fi
  if [ -f "$work/data/picker-summary.txt" ]; then
    grep -A1 "CountValue" "$work/data/picker-summary.txt" | grep -qF 'Text: "2"' || fail "the summary does not count 2 runs"
  else
    fail "the run wrote no picker-summary.txt"
  fi
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
collection)
  play_script collection --seed 7
  # One recruit, of heroine 1009 (55 pieces in the new account).
  recruits="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => c.method === "POST" && /^\/heroes\/[0-9]+$/.test(c.path));
    console.log(calls.map(c => c.path).join(" "));
  ' "$work/record.json" 2>/dev/null || echo "-")"
  [ "$recruits" = "/heroes/1009" ] || fail "the stand-in recorded recruits '$recruits', not one of /heroes/1009"
  expect_shots collection-album collection-reveal collection-detail collection-skill
  # Her slot loses the not-owned cover, and the detail names her.
  if [ -f "$work/data/collection-before.txt" ] && [ -f "$work/data/collection-after.txt" ]; then
    before="$(grep -cE '^ *Enable \[' "$work/data/collection-before.txt" || true)"
    after="$(grep -cE '^ *Enable \[' "$work/data/collection-after.txt" || true)"
    [ "$after" -lt "$before" ] || fail "the album shows $after not-owned covers after the recruit, $before before"
  else
    fail "the run wrote no album dumps"
  fi
  ;;
awaken-rebirth-enchant)
  play_script awaken-rebirth-enchant --seed 7
  # The stand-in's growth calls of heroine 1004 and what it answered: her awakening and star.
  calls="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1]));
    const of = re => calls.filter(c => re.test(c.path));
    const awake = of(/^\/heroes\/1004\/awake$/), rebirth = of(/^\/heroes\/1004\/rebirth\/v1$/);
    const last = list => list.length && list[list.length - 1].reply ? list[list.length - 1].reply.hero : {};
    console.log([awake.length, rebirth.length, last(awake).awake, last(rebirth).star].join(","));
  ' "$work/record.json" 2>/dev/null || echo "-")"
  IFS=, read -r awakes rebirths awaken star <<<"$calls"
  [ "$awakes" = "1" ] || fail "the stand-in recorded $awakes HeroAwake calls, not one ($calls)"
  [ "$rebirths" = "1" ] || fail "the stand-in recorded $rebirths HeroRebirth calls, not one ($calls)"
  # The result screen showed, then the unlock window once.
  grep -q "UICharacterInfo_Upgrade_AwakeResult" "$work/data/awaken-result.txt" 2>/dev/null || fail "no awakening result screen"
  [ -f "$work/data/awaken-unlock.png" ] || fail "the unlock window did not open"
  grep -q "UICharacterInfo_Upgrade_RebirthResult" "$work/data/rebirth-result.txt" 2>/dev/null || fail "no rebirth result screen"
  # After the replies the tabs show her new awakening's cap and her new star's preview.
  if [ -f "$work/data/rebirth-after.txt" ]; then
    count="$(grep -A1 -E '^ +MaterialCount \[' "$work/data/rebirth-after.txt" | grep -oE 'Text: "[^"]*"' | head -n 1)"
    [ "$count" = 'Text: "0/1"' ] || fail "the rebirth tab shows $count avatars after the rebirth (star $star)"
  else
    fail "the run wrote no rebirth-after.txt"
  fi
  [ "$awaken" = "1" ] || fail "the stand-in answered awakening $awaken"
  # Heroine 1004's tab toasted the enchant lock; heroine 1012's first piece took the owned
  # enchantment 1 with two scrolls: one request, answered with it in the prefix.
  grep -q 'Text: "Opens at awakening 2"' "$work/data/enchant-locked.txt" 2>/dev/null || fail "no enchant lock text"
  enchant="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1]));
    const sent = calls.filter(c => /^\/heroes\/\d+\/equipment\/enchant$/.test(c.path));
    const last = sent.length ? sent[sent.length - 1] : {};
    const body = last.plain ? JSON.parse(last.plain) : {};
    const items = (body.items || []).map(i => i.item_id + "x" + i.quantity).join("+");
    const equips = last.reply && last.reply.hero ? last.reply.hero.equips || [] : [];
    console.log([sent.length, last.path, body.enchant_id, body.enchant_type, body.part, items,
                 last.reply ? last.reply.is_success : "-", equips.length ? equips[0].prefix : "-"].join(","));
  ' "$work/record.json" 2>/dev/null || echo "-")"
  IFS=, read -r enchants enchant_path enchant_id enchant_type enchant_part enchant_items enchanted prefix <<<"$enchant"
  [ "$enchants" = "1" ] || fail "the stand-in recorded $enchants HeroEquipmentEnchant calls, not one ($enchant)"
  [ "$enchant_path" = "/heroes/1012/equipment/enchant" ] || fail "the enchantment went to $enchant_path"
  [ "$enchant_id,$enchant_type,$enchant_items" = "1,1,200x2" ] || fail "the enchantment request was $enchant"
  [ -n "$enchant_part" ] || fail "the enchantment request has no part ($enchant)"
  [ "$enchanted,$prefix" = "true,1" ] || fail "the stand-in answered the enchantment with $enchanted, prefix $prefix"
  grep -q "UIEnhanceDirection" "$work/data/enchant-after.txt" 2>/dev/null && fail "the result popup stayed open"
  [ -f "$work/data/enchant-result.png" ] || fail "the enchantment's result popup did not show"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
grinder)
  play_script grinder
  expect_shots grinder-selected grinder-rewards grinder-gauge-reward
  calls="$(posted_paths "$work/record.json" /research/break-hero)"
  [ "$calls" = "/research/break-hero /research/break-hero /research/break-hero-reward" ] \
    || fail "the stand-in recorded the grinder calls '$calls', not two grinds and one gauge reward"
  # The gauge after the claim: 290 + 25 + 15 - 300.
  grep -q 'Text: "30 / 300"' "$work/data/grinder-claimed.txt" 2>/dev/null || fail "the gauge does not show 30 / 300 after the claim"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
recruit)
  play_script recruit --seed 7
  expect_shots recruit-slots recruit-recipe recruit-running recruit-reveal recruit-reward
  calls="$(posted_paths "$work/record.json" /research/hero)"
  [ "$calls" = "/research/hero-v1 /research/hero/complete" ] \
    || fail "the stand-in recorded the recruit calls '$calls', not one production and one completion"
  # Back in slot mode, the first slot is empty again.
  grep -q 'RecruitSlot1 ' "$work/data/recruit-done.txt" 2>/dev/null || fail "the recruit window is gone after the reward"
  # The heroine is new to the account: her reveal plays the first-get card.
  grep -qE '^ *New_[0-9] \[' "$work/data/recruit-reveal.txt" 2>/dev/null || fail "the reveal of a new heroine shows no first-get card"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
gacha-back)
  play_script gacha-back
  expect_shots gacha-back-screen
  grep -q "UIGacha" "$work/data/gacha-back-lobby.txt" 2>/dev/null && fail "the summon screen is still open after a tap on its back button"
  [ -f "$work/data/gacha-back-lobby.txt" ] || fail "the lobby did not show again"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
awaken-reward)
  play_script awaken-reward
  expect_shots awaken-reward-album awaken-reward-dialog
  claims="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => c.method === "POST" && /^\/heroes\/\d+\/awake-reward$/.test(c.path));
    console.log(calls.length + " " + calls.map(c => c.reply ? "ok" : "refused").join(","));
  ' "$work/record.json" 2>/dev/null || echo "-")"
  [ "$claims" = "1 ok" ] || fail "the stand-in recorded the awakening reward claims '$claims', not one answered"
  # After the claim no slot offers the reward again.
  grep -qE '^ *Reward \[' "$work/data/awaken-reward-after.txt" 2>/dev/null && fail "a slot still offers the awakening reward"
  grep -qE '^ *Mark \[' "$work/data/awaken-reward-after.txt" 2>/dev/null || fail "no slot shows the taken stamp"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
grinder-refused)
  play_script grinder-refused
  expect_shots grinder-refused-selected grinder-refused-error grinder-refused-gauge
  # Two grinds, the first answered, the second refused; the gauge reads the first reply's total.
  grinds="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => c.method === "POST" && c.path === "/research/break-hero");
    console.log(calls.map(c => c.reply ? c.reply.break_hero_point : "refused").join(" "));
  ' "$work/record.json" 2>/dev/null || echo "-")"
  read -r total refused <<<"$grinds"
  [ "$refused" = "refused" ] && [ -n "$total" ] || fail "the stand-in recorded the grinds '$grinds', not one answered and one refused"
  grep -q "Text: \"$total" "$work/data/grinder-refused-gauge.txt" 2>/dev/null || fail "the gauge does not read the server's $total points"
  grep -qE '^ *GetRewardButton \[' "$work/data/grinder-refused-gauge.txt" 2>/dev/null || fail "the full gauge offers no claim"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
reset-trans)
  # A first run signs in and leaves the account in the stand-in state; the developer account
  # is laid over it; the second run, on the same data folder and state, plays the script.
  sign_in_once
  node -e '
    const fs = require("fs");
    const [stateFile, patchFile] = process.argv.slice(1);
    const state = JSON.parse(fs.readFileSync(stateFile));
    const patch = JSON.parse(fs.readFileSync(patchFile));
    const account = state.accounts[state.latest_user_id];
    Object.assign(account.user, patch.user);
    for (const stack of patch.items) {
      const held = account.user.items.find(i => i.item_id === stack.item_id);
      if (held) held.quantity = stack.quantity; else account.user.items.push(stack);
    }
    for (const hero of patch.heroes) {
      const at = account.heroes.findIndex(h => h.hero_id === hero.hero_id);
      const base = at >= 0 ? account.heroes[at] : {};
      const merged = Object.assign({}, base, hero);
      merged.equips = hero.equips.map((e, i) => Object.assign({level: 0, upgrade_bonus: 0, prefix: 0, suffix: 0},
                                                               (base.equips || [])[i], e));
      if (at >= 0) account.heroes[at] = merged; else account.heroes.push(merged);
    }
    fs.writeFileSync(stateFile, JSON.stringify(state));
  ' "$work/state/state.json" "$source_dir/scripts/ui/reset-trans-account.json" || fail "the developer account was not laid over the state"
  status=0
  RUN_OFFLINE_RECORD="$work/record.json" GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless \
    --auto-start guest --seed 7 --ui-script "$source_dir/scripts/ui/reset-trans.txt" --exit-after-script \
    --data-dir "$work/data" --standin-state "$work/state" >"$work/client.log" 2>"$work/stderr.log" || status=$?
  [ "$status" -eq 0 ] || { fail "the run exited with $status"; show "$work/client.log" "$work/stderr.log"; }
  calls="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1]));
    const refunds = calls.filter(c => c.method === "POST" && /^\/heroes\/\d+\/refund$/.test(c.path));
    const upgrades = calls.filter(c => c.method === "POST" && /^\/heroes\/\d+\/upgrade$/.test(c.path));
    console.log([refunds.map(c => c.path + ":" + JSON.parse(c.plain).use_ticket).join(" "),
                 upgrades.map(c => c.path + ":" + (c.reply && c.reply.hero ? c.reply.hero.upgrade : "-")).join(" ")].join(","));
  ' "$work/record.json" 2>/dev/null || echo "-,-")"
  IFS=, read -r refunds upgrades <<<"$calls"
  [ "$refunds" = "/heroes/1001/refund:true" ] || fail "the stand-in recorded the resets '$refunds', not one of 1001 with use_ticket"
  [ "$upgrades" = "/heroes/1008/upgrade:1 /heroes/1010/upgrade:1" ] ||
    fail "the stand-in recorded the transcendences '$upgrades', not one of 1008 and then one of 1010"
  expect_shots reset-preview reset-reward trans-chosen trans-confirm trans-grade
  # The reset heroine left the list; the toast followed the reward dialog.
  if [ -f "$work/data/reset-done.txt" ]; then
    grep -q "UIPopToast\|PopupToast\|Toast" "$work/data/reset-done.txt" || fail "no toast after the reward dialog"
  else
    fail "the run wrote no reset-done.txt"
  fi
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
story)
  play_script story --seed 7
  # One reward claim, of episode 11.
  claims="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => c.method === "POST" && /^\/user\/stories\//.test(c.path));
    console.log(calls.map(c => c.path).join(" "));
  ' "$work/record.json" 2>/dev/null || echo "-")"
  [ "$claims" = "/user/stories/11" ] || fail "the stand-in recorded story claims '$claims', not one of /user/stories/11"
  expect_shots story-chapters story-chapter story-viewer story-log story-reward story-photo-book story-picture \
    story-picture-zoomed
  expect_templates story UI/UIStoryScript
  # The reward dialog lists the episode's one reward with its amount, the 20 diamonds granted.
  rewarded="$(sed -n '/UIPopDialog_Reward/,$p' "$work/data/story-reward.txt" 2>/dev/null | grep -A12 -E '^ +UICommonRewardSlot ' | grep -oE '^ +Count .*Text: "[^"]*"' | grep -oE 'Text: "[^"]*"' | tr '\n' ' ')"
  [ "$rewarded" = 'Text: "20" ' ] || fail "the story reward dialog lists '$rewarded', not one cell of 20"
  # The album counts the episode's picture with the always-open one, and the viewer shows it.
  grep -q 'Text: "2/9"' "$work/data/story-photo-book.txt" 2>/dev/null || fail "the photo book does not count 2/9"
  grep -A1 -E '^ +UIECGViewer' "$work/data/story-picture.txt" 2>/dev/null | grep -q 'sprite=StoryImages/Backgrounds/story_ecg_castle' ||
    fail "the picture viewer does not show story_ecg_castle"
  # Held 0.3 s and moved by (200, -100) screen pixels, the picture's centre follows the finger.
  grep -E '^ +Image_ECG \[' "$work/data/story-picture-dragged.txt" 2>/dev/null | grep -q 'rect=(201,-99,1280,720)' ||
    fail "the picture viewer's picture did not follow the drag"
  # Two fingers moved 200 pixels apart zoom the picture in: wider than the screen's 1280.
  zoomed="$(grep -E '^ +Image_ECG \[.*UIResolutionBackground' "$work/data/story-picture-zoomed.txt" 2>/dev/null | grep -oE 'rect=\([^,]+,[^,]+,[0-9.]+' | grep -oE '[0-9.]+$' || true)"
  awk -v w="${zoomed:-0}" 'BEGIN { exit !(w > 1300) }' || fail "the picture viewer's picture is $zoomed wide after the pinch, not zoomed in"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
story-battle)
  play_script story-battle --seed 7
  expect_shots story-battle story-battle-back
  # Back on the story screen with the episode's chapter open; a battle left unwon claims nothing.
  grep -qE '^ +StoryWindow \[' "$work/data/story-battle-back.txt" 2>/dev/null || fail "the story screen's chapter is not open"
  grep -q 'Text: "Gate of the Vale"' "$work/data/story-battle-back.txt" 2>/dev/null || fail "episode 13 is not listed"
  claims="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => /^\/user\/stories\//.test(c.path));
    console.log(calls.length);
  ' "$work/record.json" 2>/dev/null || echo "-")"
  [ "$claims" = "0" ] || fail "the stand-in recorded $claims story claims, not none"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
tutorial-battle)
  status=0
  RUN_OFFLINE_RECORD="$work/record.json" GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account \
    --standin-new-account-tutorial --headless --auto-start guest --seed 7 \
    --ui-script "$source_dir/scripts/ui/tutorial-battle.txt" \
    --exit-after-script --data-dir "$work/data" >"$work/client.log" 2>"$work/stderr.log" || status=$?
  [ "$status" -eq 0 ] || fail "the run exited with $status"
  grep -q "BattleTutorialScene" "$work/client.log" || fail "the tutorial battle scene did not load"
  [ -f "$work/data/tutorial-battle-guide.png" ] || fail "the run wrote no tutorial-battle-guide.png"
  skills="$(grep -c "스킬 종료" "$work/client.log" || true)"
  [ "$skills" -ge 4 ] || fail "$skills heroine skills ran, not four"
  grep -q "CheckResult:Play/False/False" "$work/client.log" || fail "the result check never ran"
  # The first group's end (the boss's casts done) reached the server as progress 1002.
  recorded="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => c.method === "PUT" && c.path === "/user/tutorials");
    console.log(calls.some(c => (JSON.parse(c.plain).tutorials || []).includes(1002)) ? "yes" : "no");
  ' "$work/record.json" 2>/dev/null || echo "-")"
  [ "$recorded" = "yes" ] || fail "the stand-in recorded no UserTutorials call with 1002"
  ;;
shop)
  status=0
  RUN_OFFLINE_RECORD="$work/record.json" GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless \
    --auto-start guest --store-script ok --ui-script "$source_dir/scripts/ui/shop.txt" --exit-after-script \
    --data-dir "$work/data" >"$work/client.log" 2>"$work/stderr.log" || status=$?
  [ "$status" -eq 0 ] || { fail "the run exited with $status"; show "$work/client.log" "$work/stderr.log"; }
  products="$(grep -o 'store stand-in: product .*' "$work/client.log" | sed 's/store stand-in: product //' | tr '\n' ' ' | sed 's/ $//')"
  [ "$products" = "dev.daily.pack" ] || fail "the stand-in store was asked for '$products', not one dev.daily.pack"
  calls="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => c.method === "POST");
    console.log([calls.filter(c => c.path.startsWith("/shop/")).map(c => c.path).join(" "),
                 calls.filter(c => c.path.startsWith("/vaults/")).map(c => c.path).join(" ")].join(","));
  ' "$work/record.json" 2>/dev/null || echo "-,-")"
  IFS=, read -r purchases collects <<<"$calls"
  [ "$purchases" = "/shop/general/4002" ] || fail "the stand-in recorded the purchases '$purchases', not /shop/general/4002"
  [[ "$collects" =~ ^/vaults/vault-[0-9]+$ ]] || fail "the stand-in recorded the collects '$collects', not one delivered entry"
  expect_shots shop-goods shop-detail shop-result shop-vault
  # The collected entry left the list: only the account's own pass entry stays.
  sed -n '/List_Locker/,/Empty/p' "$work/data/shop-vault.txt" 2>/dev/null | grep -q 'Text: "Daily Supply Pack"' \
    && fail "the collected entry is still listed"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
season-pass)
  play_script season-pass
  products="$(grep -o 'store stand-in: product .*' "$work/client.log" | sed 's/store stand-in: product //' | tr '\n' ' ' | sed 's/ $//')"
  [ "$products" = "dev.season.pass" ] || fail "the stand-in store was asked for '$products', not one dev.season.pass"
  claims="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => c.method === "POST");
    console.log(calls.map(c => c.path).filter(p => /^\/(missions|user\/veltra-pass|vaults\/)/.test(p))
                     .map(p => p.replace(/^\/vaults\/.*/, "/vaults/*")).join(" "));
  ' "$work/record.json" 2>/dev/null || echo "-")"
  [ "$claims" = "/missions/daily/1 /user/veltra-pass/30 /vaults/* /user/veltra-pass-premium/30" ] \
    || fail "the stand-in recorded the claims '$claims'"
  expect_shots season-pass-track season-pass-daily season-pass-free season-pass-result season-pass-premium
  # The bar of the last dump against its points: (a + (P − t_a) / (t_a+1 − t_a)) / (n − 1)
  # over the season's thresholds, 0 below the first and 1 from the last.
  bar="$(node -e '
    const fs = require("fs");
    const dump = fs.readFileSync(process.argv[1], "utf8");
    const season = JSON.parse(fs.readFileSync(process.argv[2], "utf8")).veltra_pass.contents.map(c => c.id);
    const points = Number(/TotalPoint[^\n]*\n\s*Text[^\n]*Text: "([0-9,]+)"/.exec(dump)[1].replace(/,/g, ""));
    const shown = Number(/UIVeltraPassReward [\s\S]*?ProgressBar[^\n]*Scrollbar: value=([0-9.e-]+)/.exec(dump)[1]);
    let a = -1;
    season.forEach((t, i) => { if (points >= t) a = i; });
    const n = season.length;
    const want = a < 0 ? 0 : a >= n - 1 ? 1 : (a + (points - season[a]) / (season[a + 1] - season[a])) / (n - 1);
    console.log(points + " " + shown + " " + (Math.abs(shown - want) < 1e-3 ? "ok" : "want " + want));
  ' "$work/data/season-pass-premium.txt" "$source_dir/content/server/game_contents.json" 2>/dev/null || echo "- - unread")"
  read -r points shown verdict <<<"$bar"
  [ "$points" = "30" ] || fail "the track shows $points season points, not the daily mission's 30"
  [ "$verdict" = "ok" ] || fail "the bar shows $shown for $points points: $verdict"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
exchange)
  play_script exchange --seed 7
  calls="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => c.path.startsWith("/shop/"));
    console.log(calls.map(c => c.method + " " + c.path + (c.method === "POST" ? " " + JSON.parse(c.plain).count : "")).join(","));
  ' "$work/record.json" 2>/dev/null || echo "-")"
  [[ "$calls" =~ ^GET\ /shop/random,POST\ /shop/random/[0-9]+\ 2,POST\ /shop/exchange/[0-9]+\ 1$ ]] ||
    fail "the stand-in recorded the shop calls '$calls', not the lineup, two of an entry and one exchange"
  expect_shots exchange-random exchange-popup exchange-tokens
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
account-bind)
  play_script account-bind --sign-in-script google=ok
  bound="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => c.path === "/accounts/google/bind");
    console.log(calls.length + " " + (calls.length ? (calls[0].reply || {}).account_type : "-"));
  ' "$work/record.json" 2>/dev/null || echo "-")"
  [ "$bound" = "1 google" ] || fail "the stand-in recorded '$bound' for the bind, not one call answered with a Google account"
  expect_shots account-bind-tab
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
profile-rename)
  play_script profile-rename
  expect_shots profile-rank-board
  expect_templates profile-rename UI/UIRankBoard
  # Two name calls reached the stand-in: the refused one and the stored one.
  names="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => c.path === "/user/name");
    console.log(calls.map(c => JSON.parse(c.plain).name).join(","));
  ' "$work/record.json" 2>/dev/null || echo "-")"
  [ "$names" = "Hild,Hilda" ] || fail "the stand-in recorded the names '$names', not Hild then Hilda"
  grep -qF '[RES][Name] {"name":"Hilda"}' "$work/client.log" || fail "the stand-in did not store the name Hilda"
  if [ -f "$work/data/renamed.txt" ]; then
    grep -q 'UIUserInfo_ChangeNamePopUp_' "$work/data/renamed.txt" && fail "the name popup stayed open"
    grep -A1 -E '^ +Name \[' "$work/data/renamed.txt" | grep -qF 'Text: "Hilda"' || fail "the profile does not show Hilda"
  else
    fail "the run wrote no renamed.txt"
  fi
  expect_shots profile-info profile-rename
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
event-seasonal)
  # The seasonal exchange panels outside today's events, each on the stand-in's clock moved
  # into its season before sign-in.
  walk_through event-summer -- UI/SubUI/EventUI/UIEventPanel_Summer
  walk_through event-bazaar -- UI/SubUI/EventUI/UIEventPanel_AsirianTrade
  expect_shots event-summer event-bazaar
  ;;
bingo-effects)
  # A first run signs in; a board whose boxes are all open but box 0, a bomb, is laid over its
  # state.
  sign_in_once
  node -e '
    const fs = require("fs");
    const state = JSON.parse(fs.readFileSync(process.argv[1]));
    const slots = [];
    for (let i = 0; i < 25; ++i)
      slots.push(i === 0 ? {face: 0, state: -1, has_reward: true} : {face: 3, state: 3, has_reward: true});
    state.accounts[state.latest_user_id].bingo = {group: 1, completed: 0, slots};
    fs.writeFileSync(process.argv[1], JSON.stringify(state));
  ' "$work/state/state.json" || fail "the bingo board was not laid over the state"
  walk_through bingo-effects --standin-state "$work/state" -- UI/SubUI/EventUI/UIEventPanel_Bingo_Effect_Bomb \
    UI/SubUI/EventUI/UIEventPanel_Bingo_Effect_Fail
  expect_shots bingo-effects-bomb bingo-effects-neighbours bingo-effects-all-open bingo-effects-reward
  paths="$(posted_paths "$work/record.json" /bingo/)"
  [ "$paths" = "/bingo/select-user /bingo/complete" ] ||
    fail "the stand-in recorded the bingo calls '$paths', not one chosen box and the claim"
  ;;
guild-costs)
  # A guest at level 15 with the day's three free request stages played and guild coins to
  # spend; the script seats her as a raid member whose free raid tries are spent.
  sign_in_once
  raise_to_guild_level
  node -e '
    const fs = require("fs");
    const state = JSON.parse(fs.readFileSync(process.argv[1]));
    const user = state.accounts[state.latest_user_id].user;
    user.daily_play_guild_stage = 3;
    user.guild_coin = 5000;
    fs.writeFileSync(process.argv[1], JSON.stringify(state));
  ' "$work/state/state.json" || fail "the spent plays were not laid over the state"
  walk_through guild-costs --standin-state "$work/state" -- UI/UIPop_UseRaidCoin UI/UIUseGuildCoin
  expect_shots guild-costs-raid-ready guild-costs-raid guild-costs-request-ready guild-costs-request
  # Closing the popups starts nothing.
  paths="$(posted_paths "$work/record.json" /)"
  [[ " $paths " != *" /stage/v1/"* && " $paths " != *" /guild-raid/stages/"* ]] ||
    fail "a closed cost popup started a battle: $paths"
  ;;
raid-maintenance)
  # A guest at level 15; the script moves the stand-in's clock past the last raid season and
  # seats her as a raid member of no season.
  sign_in_once
  raise_to_guild_level
  walk_through raid-maintenance --standin-state "$work/state" -- UI/UIGuild_Cooperative UI/SubUI/UIPopDialog
  expect_shots raid-maintenance
  ;;
mission-popups)
  # The profile's level reward popup and the season pass's weekly tab, each on a checked screen.
  walk_through mission-popups -- UI/UIAccountReward UI/SubUI/UIVeltraPassWeekly
  expect_shots mission-popups-level-reward mission-popups-weekly
  ;;
event-first-tab)
  play_script event-first-tab
  expect_shots event-first-tab
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
event-tabs)
  # Each panel and page is waited for by the script; here its pictures and its last state.
  play_script event-tabs --seed 7
  expect_shots event-tabs-newbie event-tabs-period event-tabs-race event-tabs-bingo-all event-tabs-bingo-lines
  grep -qF 'Text: "Reindeer Race"' "$work/data/event-tabs-race.txt" 2>/dev/null || fail "the race tab is not named"
  # An open popup's line has its parts right after its name; a closed one is gone or inactive.
  ! grep -qE '^ +UIEventPanel_event_Bingo_popup_ZR[^ ]* \[' "$work/data/event-tabs-back.txt" 2>/dev/null ||
    fail "the bingo reward popup stays open after its close button"
  [ -f "$work/data/event-tabs-back.txt" ] || fail "the run wrote no event-tabs-back.txt"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
account-link)
  # A guest signed in once; the second start stays on the title, where the stored guest
  # sign-in shows the account link button.
  sign_in_once
  status=0
  GC_BUILD_DIR="$build_dir" RUN_OFFLINE_RECORD="$work/record.json" bash "$source_dir/scripts/run-offline" --headless \
    --seed 7 --ui-script "$source_dir/scripts/ui/account-link.txt" --exit-after-script --data-dir "$work/data" \
    --standin-state "$work/state" >"$work/client.log" 2>"$work/stderr.log" || status=$?
  [ "$status" -eq 0 ] || fail "the run exited with $status"
  expect_shots account-link
  for bind in Button_GoogleBind Button_FacebookBind; do
    grep -qE "^ +$bind \\[" "$work/data/account-link.txt" 2>/dev/null || fail "the popup shows no $bind"
  done
  ! grep -qE '^ +Popup_AccountLinkage[^ ]* \[' "$work/data/account-link-closed.txt" 2>/dev/null ||
    fail "the popup stays open after its close button"
  ! grep -qF '/bind' "$work/record.json" 2>/dev/null || fail "closing the popup sent a binding"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
stage-mission-gauge)
  # A first run signs in; stage 101 is laid over its state as won, and the second run plays.
  sign_in_once
  lay_won_stage 101
  play_script stage-mission-gauge --seed 7 --standin-state "$work/state"
  if [ -f "$work/data/stage-mission-gauge.txt" ]; then
    # The widths of the cleared mission's track and of its gauge (its entry is the second, under
    # the next mission's), as the dump writes their rectangles.
    widths="$(awk '/ UIAchievement/ { seen = 1 } seen && / Slot_1 \[/ { on = 1 } on && / (GageTrack|Gage) \[/ { match($0, /rect=\([-0-9.]*,[-0-9.]*,[-0-9.]*/); split(substr($0, RSTART + 5, RLENGTH - 5), r, ","); printf "%s ", r[3] } on && / Slot_2 \[/ { exit }' "$work/data/stage-mission-gauge.txt")"
    read -r track gauge _ <<<"$widths"
    [ -n "$track" ] && [ "$track" = "$gauge" ] || fail "the cleared mission's gauge is ${gauge:-?} wide on a track of ${track:-?}"
  else
    fail "the run wrote no stage-mission-gauge.txt"
  fi
  expect_shots stage-mission-gauge
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
bingo-back-key)
  play_script bingo-back-key --seed 7
  picks="$(posted_paths "$work/record.json" /bingo/select-com | wc -w)"
  [ "$picks" = "1" ] || fail "the stand-in recorded $picks random picks, not one"
  if [ -f "$work/data/bingo-back-key-reward.txt" ]; then
    grep -q "UIPopDialog_Reward" "$work/data/bingo-back-key-reward.txt" || fail "the pick ended without its reward dialog"
    grep -qE '^ +UIEventPanel_Bingo \[' "$work/data/bingo-back-key-reward.txt" || fail "the back key closed the event window during the pick"
  else
    fail "the run wrote no bingo-back-key-reward.txt"
  fi
  if [ -f "$work/data/bingo-back-key-closed.txt" ]; then
    if grep -qE '^ +UIEventPanel_Bingo \[' "$work/data/bingo-back-key-closed.txt"; then fail "the back key did not close the window after the pick"; fi
  else
    fail "the run wrote no bingo-back-key-closed.txt"
  fi
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
mail-english)
  play_script mail-english
  if [ -f "$work/data/mail-english.txt" ]; then
    titles="$(grep -A2 -E '^ +TitleBox \[' "$work/data/mail-english.txt" | grep -o 'Text: "[^"]*"' || true)"
    [ "$(printf '%s\n' "$titles" | grep -c 'Text: ')" = "4" ] || fail "the mailbox lists these titles, not four: $titles"
    grep -qF 'Text: "Welcome!"' <<<"$titles" || fail "the welcome mail is not titled Welcome!: $titles"
    if grep -qP '[\x{AC00}-\x{D7A3}]' <<<"$titles"; then fail "a mail title is in Korean: $titles"; fi
  else
    fail "the run wrote no mail-english.txt"
  fi
  expect_shots mail-english
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
account-reward)
  # The server data with the new account at level 6.
  cp -r "$source_dir/content/server" "$work/server"
  node -e 'const fs = require("fs"); const p = process.argv[1]; const d = JSON.parse(fs.readFileSync(p));
    d.user.level = 6; fs.writeFileSync(p, JSON.stringify(d));' "$work/server/new_account.json"
  play_script account-reward --standin-content "$work/server"
  claims="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => c.path === "/user/level-reward");
    console.log(calls.length);
  ' "$work/record.json" 2>/dev/null || echo "-")"
  [ "$claims" = "1" ] || fail "the stand-in recorded $claims free level claims, not one"
  grep -qE '\[RES\]\[LevelReward\].*"level_reward":5' "$work/client.log" || fail "the claim did not take the level-5 reward"
  grep -q "UIPopDialog_Reward" "$work/data/account-reward-claimed.txt" 2>/dev/null || fail "no reward dialog after the claim"
  [ -f "$work/data/account-reward-taken.txt" ] || fail "the run wrote no account-reward-taken.txt"
  expect_shots account-reward-track
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
arena)
  # The arena opens with its gate stage (206): a first run signs in and leaves the account in
  # the stand-in state, the stage is laid over it as won, and the second run plays the script.
  sign_in_once
  lay_arena_account
  status=0
  RUN_OFFLINE_RECORD="$work/record.json" GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless \
    --auto-start guest --seed 7 --ui-script "$source_dir/scripts/ui/arena.txt" --exit-after-script \
    --data-dir "$work/data" --standin-state "$work/state" >"$work/client.log" 2>"$work/stderr.log" || status=$?
  [ "$status" -eq 0 ] || { fail "the run exited with $status"; show "$work/client.log" "$work/stderr.log"; }
  expect_shots arena-grade-rewards arena-refreshed arena-team-editor
  expect_templates arena UI/UIPvP_WeeklyCompensation
  calls="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1]));
    console.log(calls.filter(c => c.path.startsWith("/arena/")).map(c => c.method + " " + c.path).join(", "));
  ' "$work/record.json" 2>/dev/null || echo "-")"
  # The arena state offers the weekly settlement, whose popup claims it.
  [ "$calls" = "GET /arena/user, POST /arena/season-reward, POST /arena/enemies, POST /arena/teams/attack, POST /arena/teams/defense, POST /arena/battle/quick" ] \
    || fail "the stand-in recorded the arena calls '$calls', not the arena state, the weekly claim, a refresh, both team saves and a sweep"
  # The swept opponent's two buttons are covered; the other opponents' stay open.
  covered="$(grep -c ' Disable \[RectTransform: rect=([0-9]*,156,240,52)' "$work/data/arena-swept.txt" 2>/dev/null || true)"
  [ "$covered" = "2" ] || fail "the arena shows $covered covered opponent buttons after the sweep, not the swept one's 2"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
first-play-taps)
  status=0
  RUN_OFFLINE_RECORD="$work/record.json" GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" \
    --headless --auto-start guest --seed 7 --ui-script "$source_dir/scripts/ui/first-play-taps.txt" --exit-after-script \
    --data-dir "$work/data" >"$work/client.log" 2>"$work/stderr.log" || status=$?
  [ "$status" -eq 0 ] || { fail "the run exited with $status"; show "$work/client.log" "$work/stderr.log"; }
  order="$(tutorial_groups "$work/record.json")"
  [ "$order" = "1002 1003 1004 1005 1006 1007 1008" ] ||
    fail "the taps recorded the first-play groups '$order', not 1002 to 1008"
  ! grep -q "AutoTutorial:" "$work/client.log" || fail "the auto player acted in a run of the script's own taps"
  grep -q "CheckResult:Success" "$work/client.log" || fail "the third battle was not won"
  expect_shots first-play-taps-lobby
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
first-play-tutorial)
  # Two runs side by side, each with its own stand-in and data folder.
  for run in 1 2; do
    mkdir -p "$work/run$run"
    RUN_OFFLINE_RECORD="$work/run$run/record.json" GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" \
      --headless --auto-start guest --seed 7 --auto-tutorial \
      --ui-script "$source_dir/scripts/ui/first-play-tutorial.txt" --exit-after-tutorial \
      --data-dir "$work/run$run/data" --standin-state "$work/run$run/state" \
      >"$work/run$run/client.log" 2>"$work/run$run/stderr.log" &
    eval "pid$run=\$!"
  done
  for run in 1 2; do
    status=0
    eval "wait \$pid$run" || status=$?
    [ "$status" -eq 0 ] || { fail "run $run exited with $status"; show "$work/run$run/client.log" "$work/run$run/stderr.log"; }
    # The first-play progress reached the server group by group, in order.
    order="$(tutorial_groups "$work/run$run/record.json")"
    [ "$order" = "1002 1003 1004 1005 1006 1007 1008" ] ||
      fail "run $run recorded the first-play groups '$order', not 1002 to 1008"
    # The battles' own lines, without their times.
    grep -P '\t(SKILL|DAMAGE|DEAD)\t|\tCheckResult:' "$work/run$run/client.log" | cut -f2- >"$work/run$run/battle.txt" || true
  done
  lines="$(wc -l <"$work/run1/battle.txt")"
  [ "$lines" -ge 10 ] || fail "run 1 printed $lines battle lines"
  grep -q "Slime .* -> 0" "$work/run1/battle.txt" || fail "no slime of the second battle fell"
  # The third battle's boss wave fell and its win was checked.
  grep -q "Alpha Wolf .* -> 0" "$work/run1/battle.txt" || fail "the third battle's wolf did not fall"
  [ "$(grep -c "CheckResult:Success" "$work/run1/battle.txt")" -ge 1 ] || fail "the third battle was not won"
  cmp -s "$work/run1/battle.txt" "$work/run2/battle.txt" || { fail "the two runs printed different battle lines";
    diff "$work/run1/battle.txt" "$work/run2/battle.txt" | head -20; }
  # Each finished group told the app-event logger the next one: eight times, group 6 twice (the
  # third battle records group 6 before group 5 ends).
  completions="$(node -e '
    const lines = require("fs").readFileSync(process.argv[1], "utf8").split("\n").filter(l => l.trim());
    const ids = lines.map(l => JSON.parse(l)).filter(e => e.event === "fb_mobile_tutorial_completion")
      .map(e => e.parameters.fb_content_id);
    console.log(ids.length + " " + ids.filter(id => id === "6").length);
  ' "$work/run1/data/app_events.jsonl" 2>/dev/null || echo "-")"
  [ "$completions" = "8 2" ] || fail "the tutorial completion app event fired '$completions' (count, sixes), not 8 with 6 twice"
  # The runs below step their frames as fast as they can too (requests keep to the frame rate).
  printf 'pace off\n' >"$work/unpaced.txt"
  # A later login on the same account starts no tutorial.
  status=0
  GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless --auto-start guest --seed 7 \
    --exit-after-lobby --ui-script "$work/unpaced.txt" --data-dir "$work/run1/data" --standin-state "$work/run1/state" \
    >"$work/later.log" 2>"$work/later-stderr.log" || status=$?
  [ "$status" -eq 0 ] || { fail "the later login exited with $status"; show "$work/later.log" "$work/later-stderr.log"; }
  ! grep -q "Call_Tutorial_TutorialStart" "$work/later.log" || fail "the later login started a tutorial"
  # A client killed in the middle of group 4 plays group 4 again from its start at the next start.
  mkdir -p "$work/kill"
  # Fast up to group 4, whose heroine screen opens at its second step; from there at the frame
  # rate, so that the log is watched while group 4 plays. Line-buffered, so that the log shows
  # each step as it is taken.
  printf 'pace off\nwait MainScene/UIRoot/UILoader/UICharacterInfo_01* 18000\npace on\n' >"$work/kill/to-group4.txt"
  GC_BUILD_DIR="$build_dir" stdbuf -oL bash "$source_dir/scripts/run-offline" --standin-demo-account --standin-new-account-tutorial --headless \
    --auto-start guest --seed 7 --auto-tutorial --exit-after-tutorial --ui-script "$work/kill/to-group4.txt" \
    --data-dir "$work/kill/data" --standin-state "$work/kill/state" >"$work/kill/client1.log" 2>"$work/kill/stderr1.log" &
  runner=$!
  for _ in $(seq 1 600); do
    grep -q "AutoTutorial: step 40[2-5]" "$work/kill/client1.log" 2>/dev/null && break
    kill -0 "$runner" 2>/dev/null || break
    sleep 0.2
  done
  client="$(pgrep -P "$runner" -x game-client || true)"
  if [ -n "$client" ] && grep -q "AutoTutorial: step 40[2-5]" "$work/kill/client1.log"; then
    kill -KILL "$client"
    wait "$runner" 2>/dev/null || true
    status=0
    RUN_OFFLINE_RECORD="$work/kill/record.json" GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account \
      --headless --auto-start guest --seed 7 --auto-tutorial --exit-after-tutorial --ui-script "$work/unpaced.txt" \
      --data-dir "$work/kill/data" --standin-state "$work/kill/state" >"$work/kill/client2.log" 2>"$work/kill/stderr2.log" ||
      status=$?
    [ "$status" -eq 0 ] || { fail "the run after the kill exited with $status"; show "$work/kill/client2.log" "$work/kill/stderr2.log"; }
    first="$(grep -oE "AutoTutorial: at step [0-9]+" "$work/kill/client2.log" | head -n 1)"
    [ "$first" = "AutoTutorial: at step 401" ] || fail "the run after the kill began at '$first', not group 4's start"
    order="$(tutorial_groups "$work/kill/record.json")"
    [[ "$order" == *"1005 1006 1007 1008" ]] || fail "after the kill the stand-in recorded the groups '$order'"
  else
    fail "the run to be killed never reached group 4"
    wait "$runner" 2>/dev/null || true
  fi
  ;;
guild-create)
  # The guild opens at account level 15: a first run signs the guest in, the stand-in's
  # account is raised to level 15, and the second run, on the same data folder and state,
  # plays the script.
  sign_in_once
  node -e '
    const fs = require("fs");
    const state = JSON.parse(fs.readFileSync(process.argv[1]));
    state.accounts[state.latest_user_id].user.level = 15;
    fs.writeFileSync(process.argv[1], JSON.stringify(state));
  ' "$work/state/state.json" || fail "the account was not raised to level 15"
  status=0
  GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless --auto-start guest --seed 7 \
    --ui-script "$source_dir/scripts/ui/guild-create.txt" --exit-after-script --data-dir "$work/data" \
    --standin-state "$work/state" >"$work/client.log" 2>"$work/stderr.log" || status=$?
  [ "$status" -eq 0 ] || { fail "the run exited with $status"; show "$work/client.log" "$work/stderr.log"; }
  grep -qF "[REQ] [SOCKET.IO][Create] guild/create" "$work/client.log" "$work/data/LOG0.log" 2>/dev/null \
    || fail "the log shows no guild/create request"
  grep -qE '\[RES\]\[SOCKET.IO\]\[Create\] \[0,' "$work/client.log" "$work/data/LOG0.log" 2>/dev/null \
    || fail "the creation was not acknowledged with code 0"
  expect_shots guild-unjoined guild-create guild-joined guild-settings guild-notice-change
  expect_templates guild-create UI/UIGuild_Popup_MessageChange
  if [ -f "$work/data/guild-joined.txt" ]; then
    name="$(sed -n '/JoinedTab \[/,/UnJoinedTab/p' "$work/data/guild-joined.txt" | grep -A1 -E '^ +GuildName \[' \
      | grep -oE 'Text: "[^"]*"' | head -n 1)"
    [ "$name" = 'Text: "Moonlit"' ] || fail "the joined window shows $name"
  else
    fail "the run wrote no guild-joined.txt"
  fi
  # The owner's settings: the second join shape saved and drawn again from the guild push.
  grep -qF "[REQ] [SOCKET.IO][Edit] guild/edit" "$work/client.log" "$work/data/LOG0.log" 2>/dev/null \
    || fail "the log shows no guild/edit request"
  if [ -f "$work/data/guild-settings.txt" ]; then
    shape="$(grep -A1 -E '^ +JoinShape \[' "$work/data/guild-settings.txt" | grep -oE 'Text: "[^"]*"' | head -n 1)"
    [ "$shape" = 'Text: "Approval needed"' ] || fail "the info popup shows the join shape $shape"
  else
    fail "the run wrote no guild-settings.txt"
  fi
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
avatar-sale)
  play_script avatar-sale --seed 7
  sold="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => c.path === "/heroes/sell");
    console.log(calls.map(c => JSON.parse(c.plain).heroes.map(h => h.avatar).join("+")).join(","));
  ' "$work/record.json" 2>/dev/null || echo "-")"
  [ "$sold" = "2" ] || fail "the stand-in recorded the sales '$sold', not one of two avatars"
  grep -qF '[RES][HeroesSell] {"rewards":[{"amount":' "$work/client.log" || fail "the sale's reply carried no reward"
  grep -F '[RES][HeroesSell]' "$work/client.log" | grep -qF '"id":5001' || fail "the sale did not pay heroine tokens"
  expect_shots avatar-sale
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
offer-sale)
  # A sign-in run leaves the account in the stand-in state; the developer account's waiting
  # booster is laid over it; the second run, on the same data folder and state, plays.
  sign_in_once
  node -e '
    const fs = require("fs");
    const [stateFile, patchFile] = process.argv.slice(1);
    const state = JSON.parse(fs.readFileSync(stateFile));
    const account = state.accounts[state.latest_user_id];
    account.vaults = (account.vaults || []).concat(JSON.parse(fs.readFileSync(patchFile)).vaults);
    fs.writeFileSync(stateFile, JSON.stringify(state));
  ' "$work/state/state.json" "$source_dir/scripts/ui/offer-sale-account.json" || fail "the developer account was not laid over the state"
  play_script offer-sale --seed 7 --store-script ok --standin-state "$work/state"
  # The store was asked for one product, the offer of the first stage, after the sale and the win.
  products="$(grep -o 'store stand-in: product .*' "$work/client.log" | sed 's/store stand-in: product //' | tr '\n' ' ' | sed 's/ $//')"
  [ "$products" = "dev.first.offer" ] || fail "the stand-in store was asked for '$products', not one dev.first.offer"
  order="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1]));
    const seen = calls.map(c => c.method === "POST" && c.path === "/heroes/sell" ? "sell"
                              : c.method === "POST" && c.path === "/stage/v1/101/complete" ? "stage"
                              : c.method === "GET" && c.path === "/vaults" &&
                                JSON.stringify((c.reply || {}).vaults || []).includes("dev.first.offer") ? "vault" : "")
                     .filter(Boolean);
    console.log(seen.filter((s, i) => s !== seen[i - 1]).join(" "));
  ' "$work/record.json" 2>/dev/null || echo "-")"
  [ "$order" = "sell stage vault" ] || fail "the stand-in recorded '$order', not the sale, the stage and a vault with the offer"
  grep -F '[RES][HeroesSell]' "$work/client.log" | grep -qF '"id":5001' || fail "the sale did not pay heroine tokens"
  # The keeper lists both boosters and the recommended goods; the offer showed its three contents.
  for text in "Monthly Diamond Pack" "Weekly Gold Pack" "Delivered daily for 28 days" "Waiting in the vault"; do
    grep -qF "Text: \"$text" "$work/data/offer-sale-keeper.txt" 2>/dev/null || fail "the keeper's tab shows no \"$text\""
  done
  for slot in Slot_0 Slot_1 Slot_2; do
    grep -qF "$slot" "$work/data/offer-sale-offer.txt" 2>/dev/null || fail "the offer shows no $slot"
  done
  # The vault holds the delivered offer after the account's own entries.
  sed -n '/List_Locker/,$p' "$work/data/offer-sale-vault.txt" 2>/dev/null | grep -qF 'Text: "First Victory Pack"' \
    || fail "the vault shows no First Victory Pack"
  expect_shots offer-sale-keeper offer-sale-avatars offer-sale-offer offer-sale-result offer-sale-vault
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
daily-dungeon)
  # The dungeons open with stage 106: a first run signs in, the stage is laid over the account
  # as won, with the entries spent and the gauge one win short of full.
  sign_in_once
  node -e '
    const fs = require("fs");
    const stateFile = process.argv[1];
    const state = JSON.parse(fs.readFileSync(stateFile));
    const account = state.accounts[state.latest_user_id];
    account.stages = (account.stages || []).filter(s => s.stage_id !== 106);
    account.stages.push({stage_id: 106, play: 1, victory: 1, token: ""});
    account.user.astron_pass = 0;
    account.user.astron_progress = 9000;
    fs.writeFileSync(stateFile, JSON.stringify(state));
  ' "$work/state/state.json" || fail "the dungeon's gate stage was not laid over the state"
  play_script daily-dungeon --seed 7 --standin-state "$work/state"
  expect_shots dungeon-stage dungeon-lobby dungeon-key-popup dungeon-result dungeon-reward-ready dungeon-reward
  calls="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1]));
    const ours = p => p.startsWith("/items/") || p.startsWith("/stage/v1/2") || p === "/user/astron-reward";
    console.log(calls.filter(c => c.method === "POST" && ours(c.path)).map(c => c.path).join(" "));
  ' "$work/record.json" 2>/dev/null || echo "-")"
  [ "$calls" = "/items/2000 /stage/v1/20001 /stage/v1/20001/complete /user/astron-reward" ] \
    || fail "the stand-in recorded '$calls', not the key, the start, the result and the reward"
  grep -qF 'Text: "Plays left 1/3"' "$work/data/dungeon-refilled.txt" 2>/dev/null \
    || fail "the key did not bring an entry back"
  grep -qE '\[RES\]\[AstronReward\] \{"astron_progress":0,' "$work/client.log" || fail "the gauge did not pay when full"
  grep -qF 'Text: "0%"' "$work/data/dungeon-reward.txt" 2>/dev/null || fail "the gauge did not empty after the claim"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
dungeon-first-visit)
  sign_in_once
  node -e '
    const fs = require("fs");
    const stateFile = process.argv[1];
    const state = JSON.parse(fs.readFileSync(stateFile));
    const account = state.accounts[state.latest_user_id];
    account.stages = (account.stages || []).filter(s => s.stage_id !== 106 && !(s.stage_id > 20000 && s.stage_id <= 50000));
    account.stages.push({stage_id: 106, play: 1, victory: 1, token: ""});
    account.user.astron_pass = 3;
    account.user.heart = Math.max(account.user.heart || 0, 100);
    fs.writeFileSync(stateFile, JSON.stringify(state));
  ' "$work/state/state.json" || fail "the dungeon's gate stage was not laid over the state"
  play_script dungeon-first-visit --seed 7 --standin-state "$work/state"
  expect_shots dungeon-first-treasure
  grep -qE '^ +Stage \[' "$work/data/dungeon-first-treasure.txt" 2>/dev/null \
    || fail "the first tap did not open the dungeon's stage view"
  grep -qF 'Text: "Treasure Vault"' "$work/data/dungeon-first-treasure.txt" 2>/dev/null \
    || fail "the first tap did not open the Treasure list"
  calls="$(posted_paths "$work/record.json" /stage/v1/)"
  [ "$calls" = "/stage/v1/30001" ] || fail "the stand-in recorded the starts '$calls', not the first Treasure floor's"
  grep -q "BattleStageScene" "$work/data/dungeon-first-battle.txt" 2>/dev/null || fail "the first floor's battle did not load"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
arena-1v1)
  # The arena opens with its gate stage (206); the attack team of heroine 1001 alone is weaker
  # than the third opponent the stand-in's seed draws, whose slot therefore offers a fight.
  sign_in_once
  # Ten points over the first grade of 1,000: the first loss keeps the grade, the revenge's
  # loss drops it, so the arena shows the grade popup when it opens again.
  lay_arena_account "[1001, 0, 0, 0]" 1010
  play_script arena-1v1 --seed 7 --standin-state "$work/state"
  expect_shots arena-1v1-ready arena-1v1-curtain arena-1v1-banner arena-1v1-battle arena-1v1-result \
    arena-1v1-revenge-curtain arena-1v1-revenge-result arena-1v1-grade arena-1v1-back arena-1v1-season-buff \
    arena-1v1-ranking arena-1v1-ranking-reward
  expect_templates arena-1v1 UI/UIPvPBattleResult_Info
  grep -q "UIPvP_Ranking_ListItem" "$work/data/arena-1v1-ranking.txt" 2>/dev/null || fail "the rankings listed no player"
  grep -q "UIPvP_Ranking_PopupInfo_ListItem" "$work/data/arena-1v1-ranking-reward.txt" 2>/dev/null \
    || fail "the reward ladder listed no grade"
  # A fight and a revenge, each started and reported with its own token and the statistics as
  # the battle wrote them, which the stand-in's history keeps byte for byte; the revenge paid
  # its diamonds and a ticket.
  checked="$(node -e '
    const fs = require("fs");
    const calls = JSON.parse(fs.readFileSync(process.argv[1])).filter(c => c.path.startsWith("/arena/battle"));
    const paths = calls.map(c => c.path).join(" ");
    if (paths !== "/arena/battle /arena/battle/complete /arena/battle/revenge /arena/battle/complete") {
      console.log("the calls " + paths); process.exit();
    }
    const state = JSON.parse(fs.readFileSync(process.argv[2]));
    const history = state.accounts[state.latest_user_id].arena_histories || [];
    let rating = 1010;
    for (const [n, start, done] of [[0, calls[0], calls[1]], [1, calls[2], calls[3]]]) {
      const token = start.reply.pvp_user.token;
      const sent = JSON.parse(done.plain);
      if (sent.star !== 0 && sent.star !== 1) { console.log("star " + sent.star); process.exit(); }
      if (!(sent.playtime > 0)) { console.log("playtime " + sent.playtime); process.exit(); }
      if (!token || sent.token !== token) { console.log("the token " + sent.token + " of a fight given " + token); process.exit(); }
      const stats = JSON.parse(sent.custom);
      if (!stats.AllyTeam || !stats.EnermyTeam || stats.IsWin !== (sent.star === 1)) { console.log("the statistics " + sent.custom.slice(0, 80)); process.exit(); }
      if (!history[1 - n] || history[1 - n].custom !== sent.custom) { console.log("the history does not hold fight " + n + "'"'"'s statistics as sent"); process.exit(); }
      rating += done.reply.inc_rating;
    }
    const fought = calls[1].reply, revenge = calls[2].reply;
    if (revenge.cash !== fought.cash - 30 || revenge.ticket !== fought.ticket - 1) {
      console.log("the revenge took cash " + fought.cash + " to " + revenge.cash + ", tickets " + fought.ticket + " to " + revenge.ticket); process.exit();
    }
    const change = calls[3].reply.inc_rating;
    const text = rating.toLocaleString("en-US");
    console.log("ok|" + text + (change >= 1 ? " (+" : " (") + change + ")|" + text + " / ");
  ' "$work/record.json" "$work/state/state.json" 2>&1 || echo "-")"
  [[ "$checked" == ok* ]] || fail "the arena fights were not started and reported as they should be: $checked"
  # The last result screen and the arena afterwards show the rating the replies gave.
  IFS='|' read -r _ result_line lobby_line <<<"$checked"
  grep -qF "[Text: \"$result_line\"" "$work/data/arena-1v1-revenge-result.txt" 2>/dev/null \
    || fail "the revenge's result screen does not show the rating line '$result_line'"
  grep -qF "[Text: \"$lobby_line" "$work/data/arena-1v1-back.txt" 2>/dev/null \
    || fail "the arena does not show the new rating '$lobby_line' after the battles"
  grep -q "UIPvP_01" "$work/data/arena-1v1-back.txt" 2>/dev/null || fail "the run did not end on the arena"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
arena-new-team)
  sign_in_once
  node -e '
    const fs = require("fs");
    const [stateFile, opponentsFile] = process.argv.slice(1);
    const state = JSON.parse(fs.readFileSync(stateFile));
    const account = state.accounts[state.latest_user_id];
    account.stages = (account.stages || []).filter(s => s.stage_id !== 206);
    account.stages.push({stage_id: 206, play: 1, victory: 1, token: ""});
    const heroes = (account.heroes || []).slice(0, 3).map(h => h.hero_id);
    while (heroes.length < 4) heroes.push(0);
    // The strongest opponents, their shown power raised past what the sweep takes of the
    // team (about 69,000 on formation 1), so that each slot offers a fight, not a sweep.
    const players = JSON.parse(fs.readFileSync(opponentsFile)).players
      .sort((a, b) => b.battle_teams[0].attack_power - a.battle_teams[0].attack_power).slice(0, 3)
      .map(p => Object.assign({}, p, {battle_result: 0,
        battle_teams: p.battle_teams.slice(0, 1).map(t => Object.assign({}, t, {attack_power: 900000}))}));
    account.arena = {rating: 1000, enemies: players, token: "", season_reward_avail: false,
      attack_team: {name: "", formation_id: 0, hero_ids: heroes, leader_hero_id: heroes[0], attack_power: 0}};
    account.pvp_user_entered = true;
    fs.writeFileSync(stateFile, JSON.stringify(state));
  ' "$work/state/state.json" "$source_dir/content/server/arena_opponents.json" \
    || fail "the arena account was not laid over the state"
  play_script arena-new-team --seed 7 --standin-state "$work/state"
  expect_shots arena-new-team-editor arena-new-team-ready arena-new-team-battle
  saved="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1]));
    const saves = calls.filter(c => c.method === "POST" && c.path === "/arena/teams/attack");
    console.log(saves.map(c => JSON.parse(c.plain).team.formation_id).join(" "));
  ' "$work/record.json" 2>/dev/null || echo "-")"
  [ "$saved" = "1" ] || fail "the editor saved the attack team with the formations '$saved', not once with formation 1"
  # Each heroine's figure in the battle, by the place of her unit: no two on one spot, and no
  # two covering more than a tenth of a figure's width of each other.
  apart="$(node -e '
    const lines = require("fs").readFileSync(process.argv[1], "utf8").split("\n");
    const figures = [];
    for (let i = 0; i < lines.length; ++i) {
      const unit = lines[i].match(/^( *)Ally\d+ /);
      if (!unit) continue;
      // The figure is on the unit line itself or on a line below it.
      for (let j = i; j < lines.length && (j === i || lines[j].match(/^ */)[0].length > unit[1].length); ++j) {
        const figure = lines[j].match(/figure=\((-?\d+),(-?\d+),(\d+),/);
        if (figure) { figures.push(figure.slice(1, 4).map(Number)); break; }
      }
    }
    let covering = 0;
    for (let a = 0; a < figures.length; ++a)
      for (let b = a + 1; b < figures.length; ++b) {
        const [xa, , wa] = figures[a], [xb, , wb] = figures[b];
        if (Math.min(xa + wa, xb + wb) - Math.max(xa, xb) > 0.1 * Math.min(wa, wb)) ++covering;
      }
    console.log(figures.length + " " + new Set(figures.map(f => f[0] + "," + f[1])).size + " " + covering);
  ' "$work/data/arena-new-team-battle.txt" 2>/dev/null || echo "-")"
  [ "$apart" = "3 3 0" ] || fail "the battle shows the heroines at (figures, spots, pairs covering each other) '$apart', not three apart"
  grep -q "UIPvPBattleResult_" "$work/data/arena-new-team-result.txt" 2>/dev/null || fail "the battle did not end on its result"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
group-arena)
  # The group arena opens at account level 30; one match is laid over today's counters, so that
  # the first daily step can be claimed. The day and week markers are the stand-in's own, so
  # that it keeps the counters.
  sign_in_once
  lay_group_arena_account '{"daily_play_count": 1, "weekly_grade_reward_avail": true}'
  play_script group-arena-lobby --seed 7 --standin-state "$work/state"
  expect_shots group-arena-weekly-result group-arena-team group-arena-editor group-arena-weekly-table group-arena-rewards
  expect_templates group-arena-lobby UI/UIPvP3vs3_WeeklyCompensation UI/UIPvP3vs3BattleResult_Weekly
  calls="$(posted_paths "$work/record.json" /group-arena/)"
  # The weekly popup claims the settlement once, wherever the first-visit saves fall around it;
  # the editor sends the team shown once more when it closes: the last attack save.
  [ "$(tr ' ' '\n' <<<"$calls" | grep -c '^/group-arena/grade-reward$')" = "1" ] \
    || fail "the weekly popup claimed the settlement in the calls '$calls', not once"
  calls="$(tr ' ' '\n' <<<"$calls" | grep -v '^/group-arena/grade-reward$' | paste -sd ' ')"
  [ "$calls" = "/group-arena/teams/attack /group-arena/teams/defense /group-arena/teams/attack /group-arena/teams/attack /group-arena/daily-reward" ] \
    || fail "the stand-in recorded the group arena calls '$calls', not both first-visit saves, the reordered attack teams, the editor's closing save and the daily claim"
  # Each save holds three teams of exactly four ids; the reorder put the second team first.
  saves="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => c.path.startsWith("/group-arena/teams/"));
    const teams = calls.map(c => JSON.parse(c.plain).teams);
    const four = teams.every(t => t.length === 3 && t.every(team => team.hero_ids.length === 4));
    const moved = teams.length === 4 && JSON.stringify(teams[2][0].hero_ids) === JSON.stringify(teams[0][1].hero_ids);
    console.log(four && moved ? "ok" : JSON.stringify(teams));
  ' "$work/record.json" 2>/dev/null || echo "-")"
  [ "$saves" = "ok" ] || fail "the team saves were not three teams of four ids with team 2 moved first: $saves"
  [ -f "$work/data/group-arena-claimed.txt" ] || fail "the run wrote no group-arena-claimed.txt"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
event-shops)
  play_script event-shops --seed 7
  paths="$(posted_paths "$work/record.json" /shop/) $(posted_paths "$work/record.json" /gacha/)"
  [ "$paths" = "/shop/exchange/1031 /gacha/point" ] || fail "the stand-in received '$paths'"
  draws="$(node -e 'console.log(JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => c.path === "/gacha/point").map(c => JSON.parse(c.plain).count).join(","))' "$work/record.json" 2>/dev/null || echo -)"
  [ "$draws" = "5" ] || fail "the draws asked for '$draws', not 5"
  held() { grep -A1 -E '^ +TMP_HasPoint ' "$1" | grep -oE 'Text: "[^"]*"' | head -n 1; }
  if [ -f "$work/data/event-shops-points.txt" ] && [ -f "$work/data/event-shops.txt" ]; then
    [ "$(held "$work/data/event-shops-points.txt")" = 'Text: "Points held 600P"' ] || fail "before the draws: $(held "$work/data/event-shops-points.txt")"
    [ "$(held "$work/data/event-shops.txt")" = 'Text: "Points held 100P"' ] || fail "after the draws: $(held "$work/data/event-shops.txt")"
    # The one dialog lists the five rewards apart.
    entries="$(sed -n '/UIPopDialog_Reward/,$p' "$work/data/event-shops.txt" | grep -cE '^ +UICommonRewardSlot ' || true)"
    [ "$entries" = "5" ] || fail "the reward dialog lists $entries entries, not 5"
  else
    fail "the run wrote no event-shops-points.txt or event-shops.txt"
  fi
  expect_shots event-shops-trade event-shops-roulette
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
event-shops-all)
  play_script event-shops-all --seed 7
  shops="$(posted_paths "$work/record.json" /shop/)"
  [ "$shops" = "/shop/exchange/1051 /shop/exchange/1041 /shop/event/3 /shop/event-shop-point /shop/event-shop-point" ] \
    || fail "the stand-in received the shop calls '$shops'"
  draws="$(node -e 'console.log(JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => c.path === "/gacha/point").map(c => JSON.parse(c.plain).count).join(","))' "$work/record.json" 2>/dev/null || echo -)"
  [ "$draws" = "1" ] || fail "the draws asked for '$draws', not one single draw"
  # The two claims took the gold step and then the wallpaper step.
  steps="$(node -e 'console.log(JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => c.path === "/shop/event-shop-point").map(c => (c.reply.rewards || []).map(r => r.type).join("+")).join(","))' "$work/record.json" 2>/dev/null || echo -)"
  [ "$steps" = "2,16" ] || fail "the claims granted the reward types '$steps', not gold then a wallpaper"
  grep -q "fx_reward_wallpaper" "$work/data/event-shops-wallpaper.txt" 2>/dev/null || fail "no wallpaper effect popup showed"
  # The reel's picture is taken while it runs: its animation is still playing.
  grep -qE '^ *Reel \[.*\[Animator\] \[UIEVentPanel_Roulette_Production\]' "$work/data/event-shops-reel.txt" 2>/dev/null ||
    fail "the reel's picture was not taken while the roulette ran"
  grep -q "UIShop_popup" "$work/data/event-shops-seasonal.txt" 2>/dev/null || fail "the seasonal shop popup did not open"
  grep -qF 'Text: "Harvest Moon Shop"' "$work/data/event-shops-seasonal.txt" 2>/dev/null || fail "the shop popup is not on the moon list"
  expect_shots event-shops-halloween event-shops-days100 event-shops-reel event-shops-seasonal event-shops-points event-shops-wallpaper
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
guild-join)
  # A guest (level 15, where the guild opens) applies to "Ember Court", which needs approval,
  # and its owner approves the guest through the stand-in; then a second guest, on the same
  # stand-in state, founds a guild of its own.
  sign_in_once
  raise_to_guild_level
  status=0
  GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless --auto-start guest --seed 7 \
    --ui-script "$source_dir/scripts/ui/guild-join.txt" --exit-after-script --data-dir "$work/data" \
    --standin-state "$work/state" >"$work/client.log" 2>"$work/stderr.log" || status=$?
  [ "$status" -eq 0 ] || { fail "the join run exited with $status"; show "$work/client.log" "$work/stderr.log"; }
  grep -qF "[REQ] [SOCKET.IO][Join] guild/join" "$work/client.log" "$work/data/LOG0.log" 2>/dev/null \
    || fail "the log shows no guild/join request"
  expect_shots guild-search guild-visitor guild-approved guild-kicked
  if [ -f "$work/data/guild-approved.txt" ]; then
    name="$(sed -n '/JoinedTab \[/,/UnJoinedTab/p' "$work/data/guild-approved.txt" | grep -A1 -E '^ +GuildName \[' \
      | grep -oE 'Text: "[^"]*"' | head -n 1)"
    [ "$name" = 'Text: "Ember Court"' ] || fail "the approved guest's joined window shows $name"
  else
    fail "the run wrote no guild-approved.txt"
  fi
  first="$(node -e 'console.log(JSON.parse(require("fs").readFileSync(process.argv[1])).latest_user_id)' "$work/state/state.json")"
  # The second guest: a fresh data folder on the same stand-in state.
  cp "$work/signin.txt" "$work/signin2.txt"
  status=0
  GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless --auto-start guest --seed 8 \
    --ui-script "$work/signin2.txt" --exit-after-script --data-dir "$work/data2" --standin-state "$work/state" \
    >"$work/client3.log" 2>"$work/stderr3.log" || status=$?
  [ "$status" -eq 0 ] || { fail "the second sign-in exited with $status"; show "$work/client3.log" "$work/stderr3.log"; }
  raise_to_guild_level
  status=0
  GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless --auto-start guest --seed 8 \
    --ui-script "$source_dir/scripts/ui/guild-create.txt" --exit-after-script --data-dir "$work/data2" \
    --standin-state "$work/state" >"$work/client4.log" 2>"$work/stderr4.log" || status=$?
  [ "$status" -eq 0 ] || { fail "the second guest's run exited with $status"; show "$work/client4.log" "$work/stderr4.log"; }
  guilds="$(node -e '
    const state = JSON.parse(require("fs").readFileSync(process.argv[1]));
    const first = process.argv[2], second = state.latest_user_id;
    const guilds = state.lobby.guilds;
    const of = (id) => (guilds.find((g) => g.members.some((m) => m.user_id === id)) || {}).name;
    const owned = (guilds.find((g) => g.owner_id === second) || {}).name;
    console.log([second !== first, of(first), owned].join(","));
  ' "$work/state/state.json" "$first" 2>/dev/null || echo "-")"
  # The first guest was removed by the owner; the second owns "Moonlit".
  [ "$guilds" = "true,,Moonlit" ] || fail "the stand-in holds (second guest, first's guild, second's own guild) $guilds"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log" "$work/client4.log" "$work/stderr4.log"
  ;;
guild-daily)
  # A guest (level 15) in the content guild "Ember Court": chat, donation, attendance, the visit
  # mission, another member's line and the owner's promotion in the feed, and the first request
  # stage fought, after which the request stages reopen at that stage.
  sign_in_once
  raise_to_guild_level Wren
  status=0
  GC_BUILD_DIR="$build_dir" RUN_OFFLINE_RECORD="$work/record.json" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless \
    --auto-start guest --seed 7 --ui-script "$source_dir/scripts/ui/guild-daily.txt" --exit-after-script \
    --data-dir "$work/data" --standin-state "$work/state" >"$work/client.log" 2>"$work/stderr.log" || status=$?
  [ "$status" -eq 0 ] || { fail "the run exited with $status"; show "$work/client.log" "$work/stderr.log"; }
  grep -qF "[REQ] [SOCKET.IO][Chat] guild/chat" "$work/client.log" "$work/data/LOG0.log" 2>/dev/null \
    || fail "the log shows no guild/chat request"
  paths="$(posted_paths "$work/record.json" /)"
  for path in /guild/donations/1 /guild/attendance /missions/daily-guild/5 /stage/v1/901 /stage/v1/901/complete; do
    [[ " $paths " == *" $path "* ]] || fail "the stand-in recorded no POST $path: $paths"
  done
  expect_shots guild-daily-joined guild-daily-donation guild-daily-feed guild-daily-request guild-daily-victory guild-daily-return
  if [ -f "$work/data/guild-daily.txt" ]; then
    for text in "Hello court" "Welcome, newcomer!" "donated 10,000 gold." " is now a manager."; do
      grep -qF "$text" "$work/data/guild-daily.txt" || fail "the feed shows no \"$text\""
    done
  else
    fail "the run wrote no guild-daily.txt"
  fi
  grep -qE '^stage:901 seed [0-9]+ result ' "$work/client.log" || fail "the request battle printed no result line"
  if [ -f "$work/data/guild-request.txt" ]; then
    grep -qF "Guild Request: Novice" "$work/data/guild-request.txt" || fail "the request stages did not reopen"
    # The first entry, the stage fought, is the selected one.
    first="$(grep -m1 -E '^ +Selected ' "$work/data/guild-request.txt" || true)"
    [[ -n "$first" && "$first" != *"(inactive)"* ]] || fail "the request stages reopened on another entry: $first"
  else
    fail "the run wrote no guild-request.txt"
  fi
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
tower)
  # The tower opens with its gate stage (306): a first run signs in, the stage is laid over
  # the account as won and the tower's content opening as seen, and the second run plays.
  sign_in_once
  node -e '
    const fs = require("fs");
    const stateFile = process.argv[1];
    const state = JSON.parse(fs.readFileSync(stateFile));
    const account = state.accounts[state.latest_user_id];
    account.stages = (account.stages || []).filter(s => s.stage_id !== 306);
    account.stages.push({stage_id: 306, play: 1, victory: 1, token: ""});
    if (!account.user.tutorials.includes(20)) account.user.tutorials.push(20);
    fs.writeFileSync(stateFile, JSON.stringify(state));
  ' "$work/state/state.json" || fail "the tower gate stage was not laid over the state"
  status=0
  RUN_OFFLINE_RECORD="$work/record.json" GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless \
    --auto-start guest --seed 7 --ui-script "$source_dir/scripts/ui/tower.txt" --exit-after-script \
    --data-dir "$work/data" --standin-state "$work/state" >"$work/client.log" 2>"$work/stderr.log" || status=$?
  [ "$status" -eq 0 ] || { fail "the run exited with $status"; show "$work/client.log" "$work/stderr.log"; }
  expect_shots tower-lobby tower-popup tower-unlocked tower-floors tower-battle tower-result tower-return
  paths="$(posted_paths "$work/record.json" /tower/)"
  [ "$paths" = "/tower/towers/1 /tower/stages/7101 /tower/stages/7101/complete" ] \
    || fail "the stand-in recorded the tower calls '$paths', not the free unlock, the floor start and its completion"
  grep -qF '[Text: "Open this tower?"' "$work/data/tower-popup.txt" 2>/dev/null || fail "the popup did not open in its free step"
  # Tower 1's cover is gone, tower 2's stays.
  covers="$(grep -cE '^ {14}Lock \[' "$work/data/tower-unlocked.txt" 2>/dev/null || true)"
  [ "$covers" = "2" ] || fail "the lobby shows $covers tower covers after the unlock, not the two locked towers'"
  grep -A1 -E '^ +Stage_2 \[' "$work/data/tower-return.txt" 2>/dev/null | grep -qE '^ +Selected \[' \
    || fail "floor 2 is not the selected floor after the battle"
  grep -A12 -E '^ +Stage_1 \[' "$work/data/tower-return.txt" 2>/dev/null | grep -qE '^ +Cleared \[' \
    || fail "floor 1 shows no cleared mark after the battle"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
exploration)
  # scripts/ui/exploration.txt on the account of a first sign-in with world 1's Beginner stages
  # cleared and the level of world 2's entry (scripts/ui/exploration-account.json laid over the
  # stand-in state): the exploration tab's card opens the party popup, auto forming and start
  # send one search of world 1, the card completes it at once for diamonds, the result popup
  # opens its box and chest 1 is claimed; the reward lobby claims the mine's reward and closing
  # it reopens the tab; world 2's first showing tells that its Beginner stages are open.
  sign_in_once
  node -e '
    const fs = require("fs");
    const [stateFile, patchFile] = process.argv.slice(1);
    const state = JSON.parse(fs.readFileSync(stateFile));
    const patch = JSON.parse(fs.readFileSync(patchFile));
    const account = state.accounts[state.latest_user_id];
    Object.assign(account.user, patch.user || {});
    for (const stage of patch.stages) {
      const at = account.stages.findIndex(s => s.stage_id === stage.stage_id);
      if (at >= 0) account.stages[at] = stage; else account.stages.push(stage);
    }
    fs.writeFileSync(stateFile, JSON.stringify(state));
  ' "$work/state/state.json" "$source_dir/scripts/ui/exploration-account.json" || fail "the account was not laid over the state"
  status=0
  RUN_OFFLINE_RECORD="$work/record.json" GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless \
    --auto-start guest --seed 7 --ui-script "$source_dir/scripts/ui/exploration.txt" --exit-after-script \
    --data-dir "$work/data" --standin-state "$work/state" >"$work/client.log" 2>"$work/stderr.log" || status=$?
  [ "$status" -eq 0 ] || { fail "the run exited with $status"; show "$work/client.log" "$work/stderr.log"; }
  paths="$(posted_paths "$work/record.json" /game/worlds/) | $(posted_paths "$work/record.json" /buildings/)"
  [ "$paths" = "/game/worlds/1 /game/worlds/1/complete /game/worlds/1/reward | /buildings/0 /buildings/1" ] ||
    fail "the stand-in recorded '$paths', not one start, one completion and chest 1 of world 1, then the mine and the key building"
  detail="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => c.method === "POST");
    const start = calls.find(c => c.path === "/game/worlds/1");
    const done = calls.find(c => c.path === "/game/worlds/1/complete");
    console.log([JSON.parse(start.plain).hero_ids.length > 0, JSON.parse(done.plain).use_cash].join(","));
  ' "$work/record.json" 2>/dev/null || echo "-")"
  [ "$detail" = "true,true" ] || fail "the start sent no party or the completion was not paid for ($detail)"
  expect_shots exploration-idle exploration-party exploration-running exploration-box exploration-result \
    exploration-chest exploration-lobby exploration-lobby-claimed exploration-status exploration-status-claimed
  expect_templates exploration UI/UISearch_Status UI/SubUI/UISearchStatus
  # The status window lists every world of the table, and the key building's claim leaves it taken.
  rows="$(grep -cF '[UISearchStatus_List_WorldItem]' "$work/data/status.txt" 2>/dev/null || true)"
  [ "$rows" = "$(grep -c . "$source_dir/content/tables/World.csv")" ] || fail "the status window lists $rows worlds"
  [ "$(grep -A40 -E '^ +UISearchStatus_Building_1 ' "$work/data/status-claimed.txt" 2>/dev/null | grep -A1 -E '^ +ButtonText ' | grep -oE 'Text: "[^"]*"' | head -n 1)" = 'Text: "Claimed"' ] ||
    fail "the key building's panel does not read claimed after its claim"
  if [ -f "$work/data/back.txt" ]; then
    grep -q 'UISearchRewardLobby_' "$work/data/back.txt" && fail "the reward lobby stayed open"
    grep -qE '^ +SearchGroup \[' "$work/data/back.txt" || fail "closing the lobby did not reopen the exploration tab"
  else
    fail "the run wrote no back.txt"
  fi
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
maze)
  # The server data with the new account at the maze's gate level, its content tutorial seen.
  cp -r "$source_dir/content/server" "$work/server"
  node -e 'const fs = require("fs"); const p = process.argv[1]; const d = JSON.parse(fs.readFileSync(p));
    d.user.level = 30; d.demo_account.user.tutorials.push(13); fs.writeFileSync(p, JSON.stringify(d));' "$work/server/new_account.json"
  play_script maze --seed 7 --standin-content "$work/server"
  expect_templates maze UI/UIBattleMazeSurvivalTavrin
  paths="$(posted_paths "$work/record.json" /dungeon/)"
  [ "$paths" = "/dungeon/start /dungeon/complete" ] || fail "the stand-in recorded '$paths', not one start and one completion"
  grep -F '[REQ] [Post][DungeonStart]' -A1 "$work/client.log" | grep -qE '"hero_ids":\[([0-9]+,){7}[0-9]+\]' \
    || fail "the start did not carry eight slot ids"
  grep -F '[RES][DungeonComplete]' "$work/client.log" | grep -qF '"level":1' || fail "the completion did not clear floor 1"
  grep -A1 -E '^ +TMP_Floor \[' "$work/data/maze-return.txt" 2>/dev/null | grep -qF 'Text: "02"' \
    || fail "the maze lobby does not show floor 02 after the run"
  for runs in 01~02 03~04 05~07; do
    grep -qF "Text: \"$runs\"" "$work/data/maze-floors.txt" 2>/dev/null || fail "the floor reward popup shows no run $runs"
  done
  expect_shots maze-lobby maze-survivors maze-victory maze-return maze-buffs maze-floors maze-grades maze-heroine
  # The survivor popup shows the lobby's heroine slots, the eight of the automatic placement.
  slots="$(grep -cF '[UIMazeMode_CharacterList_Slot]' "$work/data/maze-survivors.txt" 2>/dev/null || true)"
  [ "$slots" = "8" ] || fail "the survivor popup shows $slots heroine slots, not the team's eight"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
maze-defeat)
  # The maze open and its tutorial seen, as in "maze", on floor 07 with every owned heroine but
  # Lumi (1001) fallen in the run; the demo account holds two revival potions.
  cp -r "$source_dir/content/server" "$work/server"
  node -e 'const fs = require("fs"); const p = process.argv[1]; const d = JSON.parse(fs.readFileSync(p));
    d.user.level = 30; d.demo_account.user.tutorials.push(13);
    d.user.dungeon.level = 6; d.user.dungeon.dead_hero_ids = [1002, 1003, 1004, 1012];
    fs.writeFileSync(p, JSON.stringify(d));' "$work/server/new_account.json"
  play_script maze-defeat --seed 7 --standin-content "$work/server"
  expect_shots maze-lobby-revival maze-revival maze-revived maze-failure maze-defeat-return
  expect_templates maze-defeat UI/UIMazeMode_Failure
  paths="$(posted_paths "$work/record.json" /dungeon/)"
  [ "$paths" = "/dungeon/start /dungeon/reset /dungeon/reset /dungeon/complete" ] ||
    fail "the stand-in recorded '$paths', not a start, two revivals and the lost floor's completion"
  grep -F '[REQ] [Post][DungeonComplete]' -A1 "$work/client.log" | grep -qF '"star":0' || fail "the completion did not report a lost floor"
  # The second fall is past phase 1, and the battle comes back at that phase.
  phase() { grep -A3 -E '^ +UIBattlePhaseInfo ' "$1" 2>/dev/null | grep -oE 'Text: "Phase [0-9]/6"' | head -n 1; }
  [ "$(phase "$work/data/maze-revival.txt")" = 'Text: "Phase 2/6"' ] && [ "$(phase "$work/data/maze-revival.txt")" = "$(phase "$work/data/maze-revived.txt")" ] ||
    fail "the revived battle shows '$(phase "$work/data/maze-revived.txt")', not the phase where the team fell ('$(phase "$work/data/maze-revival.txt")')"
  grep -qE '^ +LoseText ' "$work/data/maze-failure.txt" 2>/dev/null || fail "the failure screen shows no defeat title"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
maze-trades)
  # The maze open and its tutorial seen, as in "maze", but no ticket left, heroine 1001 fallen
  # in the run and no revival potion held.
  cp -r "$source_dir/content/server" "$work/server"
  node -e 'const fs = require("fs"); const p = process.argv[1]; const d = JSON.parse(fs.readFileSync(p));
    d.user.level = 30; d.demo_account.user.tutorials.push(13);
    d.user.dungeon.ticket = 0; d.user.dungeon.dead_hero_ids = [1001];
    d.demo_account.user.items = (d.demo_account.user.items || []).filter(i => i.item_id !== 3001);
    fs.writeFileSync(p, JSON.stringify(d));' "$work/server/new_account.json"
  play_script maze-trades --seed 7 --standin-content "$work/server"
  expect_shots maze-trade-ticket maze-trade-potion
  title() { grep -A1 -E '^ +TitleWindow ' "$1" 2>/dev/null | grep -oE 'Text: "[^"]*"' | head -n 1; }
  [ "$(title "$work/data/maze-trade-ticket.txt")" = 'Text: "Maze Tickets"' ] ||
    fail "the start button without a ticket opened '$(title "$work/data/maze-trade-ticket.txt")', not the ticket exchange"
  [ "$(title "$work/data/maze-trade-potion.txt")" = 'Text: "Revival Potion"' ] ||
    fail "the revival button without a potion opened '$(title "$work/data/maze-trade-potion.txt")', not the potion exchange"
  grep -qE '^ +UICurrencyTrade ' "$work/data/maze-trades-back.txt" 2>/dev/null && fail "a cancelled exchange stays open"
  paths="$(posted_paths "$work/record.json" /dungeon/)"
  [ -z "$paths" ] || fail "the stand-in recorded '$paths': a cancelled exchange started or reset the run"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
arena-3v3)
  # The group arena opens at account level 30; the account holds 3v3 tickets and has taken its
  # weekly settlement. The day and week markers are the stand-in's own, so that it keeps the
  # counters.
  sign_in_once
  # Third of seven by rating: the match (a loss with this seed) drops it a place and a grade.
  lay_group_arena_account '{"rating": 1265, "weekly_rating": 1265, "best_grade": 19}' 5
  play_script arena-3v3 --seed 7 --standin-state "$work/state"
  expect_shots arena-3v3-ready arena-3v3-curtain arena-3v3-round arena-3v3-result arena-3v3-back arena-3v3-ranker
  grep -q "UIPvP3vs3_Ranking_EnemyRankInfo" "$work/data/arena-3v3-ranker.txt" 2>/dev/null \
    || fail "a ranker's row did not open the ranker's teams"
  # The match's result is dimmed over the battle: the bars, the clock and the round marks have
  # made way for it.
  ! grep -qE '^ +(UIPvPBattleCanvas|UIPvP3vs3BattleWinInfoCanvas) \[' "$work/data/arena-3v3-result.txt" 2>/dev/null \
    || fail "the battle's bars, clock or round marks still show over the result"
  # One match: started with a ticket and a token, reported once with that token, its rounds won
  # as star, the summed play time and the three round records, which the history keeps.
  checked="$(node -e '
    const fs = require("fs");
    const calls = JSON.parse(fs.readFileSync(process.argv[1])).filter(c => c.path.startsWith("/group-arena/battle"));
    const paths = calls.map(c => c.path).join(" ");
    if (paths !== "/group-arena/battle /group-arena/battle/complete") { console.log("the calls " + paths); process.exit(); }
    const token = calls[0].reply.group_pvp_user.token;
    if (calls[0].reply.ticket2 !== 4) { console.log("ticket2 " + calls[0].reply.ticket2); process.exit(); }
    const sent = JSON.parse(calls[1].plain);
    if (!token || sent.token !== token) { console.log("the token " + sent.token + " of a match given " + token); process.exit(); }
    if (!(sent.star >= 0 && sent.star <= 3)) { console.log("star " + sent.star); process.exit(); }
    if (!(sent.playtime > 0)) { console.log("playtime " + sent.playtime); process.exit(); }
    const rounds = JSON.parse(sent.custom);
    if (!Array.isArray(rounds) || rounds.length !== 3) { console.log("custom " + sent.custom.slice(0, 80)); process.exit(); }
    const won = rounds.filter(r => r.IsWin).length;
    if (won !== sent.star) { console.log("star " + sent.star + " with " + won + " rounds won"); process.exit(); }
    const total = rounds.reduce((t, r) => t + r.Time, 0);
    if (Math.abs(total - sent.playtime) > 3) { console.log("playtime " + sent.playtime + " for rounds of " + total); process.exit(); }
    const state = JSON.parse(fs.readFileSync(process.argv[2]));
    const history = state.accounts[state.latest_user_id].group_arena_histories || [];
    const kept = history[0] ? JSON.parse(history[0].custom) : null;
    if (!Array.isArray(kept) || kept.length !== 3) { console.log("the history holds " + (history[0] ? history[0].custom.slice(0, 80) : "nothing")); process.exit(); }
    console.log("ok");
  ' "$work/record.json" "$work/state/state.json" 2>&1 || echo -)"
  [ "$checked" = "ok" ] || fail "the match: $checked"
  # The lobby button led back to the arena; the result showed its round marks.
  grep -q "UIPvP3vs3_Button_ReflashButton" "$work/data/arena-3v3-back.txt" 2>/dev/null \
    || fail "the lobby button did not lead back to UIPvP3vs3"
  grep -q "UIPvP3vs3BattleResultInfo" "$work/data/arena-3v3-back.txt" 2>/dev/null \
    || fail "the arena did not show the grade popup"
  grep -q "UIPvP3vs3BattleResultTeamInfo" "$work/data/arena-3v3-result.txt" 2>/dev/null \
    || fail "the result screen shows no round marks"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
arena-3v3-win)
  # As arena-3v3, but the heroines raised and the three opponents each fielding one new heroine a
  # team behind a large stored power (so that each slot offers a fight, not a sweep): the match
  # is won and ends on the win screen.
  sign_in_once
  enemies="$(node -e '
    const team = n => ({formation_id: 1, formation_level: 1, leader_hero_id: 1002, attack_power: 900000,
      battle_heroes: [{hero_id: 1002, skin: 0, level: 1, star: 0, awake: 0, upgrade: 0, skill_levels: [1, 1, 1],
        equips: [{level: 0, prefix: 0, suffix: 0}, {level: 0, prefix: 0, suffix: 0}]}]});
    console.log(JSON.stringify({enemies: [1, 2, 3].map(n => ({
      user_id: "rookie-" + n, name: "Rookie " + n, level: 5, profile_hero_id: 1002, profile_hero_skin_id: 0,
      rank: 20 + n, rating: 900, grade: 1, runes: [], guild_name: "", battle_result: 0,
      battle_teams: [team(1), team(2), team(3)]}))}));
  ')"
  lay_group_arena_account "$enemies" 5
  node -e '
    const fs = require("fs");
    const state = JSON.parse(fs.readFileSync(process.argv[1]));
    for (const hero of state.accounts[state.latest_user_id].heroes) Object.assign(hero, {level: 45, star: 3});
    fs.writeFileSync(process.argv[1], JSON.stringify(state));
  ' "$work/state/state.json" || fail "the heroines were not raised"
  play_script arena-3v3-win --seed 7 --standin-state "$work/state"
  expect_shots arena-3v3-win-result
  expect_templates arena-3v3-win UI/UIPvP3vs3BattleResult_Success
  # The match reported once, two rounds or more won.
  star="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => c.path === "/group-arena/battle/complete");
    console.log(calls.length === 1 ? JSON.parse(calls[0].plain).star : "-");
  ' "$work/record.json" 2>/dev/null || echo -)"
  [[ "$star" == [23] ]] || fail "the match was reported with the rounds won '$star', not as a win"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
arena-history)
  # One fight as in arena-1v1, then the history: the row of the fight just reported reopens its
  # statistics from the text the stand-in kept, and the popup shows what the result screen's
  # statistics button showed.
  sign_in_once
  lay_arena_account "[1001, 1002, 1003, 1004]"
  # Four raised heroines against three opponents who each field one new heroine behind a large
  # stored power: every slot offers a fight (no sweep), and the fight is won, so the win screen
  # offers its statistics.
  node -e '
    const fs = require("fs");
    const state = JSON.parse(fs.readFileSync(process.argv[1]));
    const account = state.accounts[state.latest_user_id];
    for (const hero of account.heroes)
      if ([1001, 1002, 1003, 1004].includes(hero.hero_id)) Object.assign(hero, {level: 45, star: 3});
    account.arena.enemies = [1, 2, 3].map(n => ({
      user_id: "rookie-" + n, name: "Rookie " + n, level: 5, profile_hero_id: 1002, profile_hero_skin_id: 0,
      rank: 20 + n, rating: 900, grade: 1, runes: [], guild_name: "", battle_result: 0,
      battle_teams: [{formation_id: 1, formation_level: 1, leader_hero_id: 1002, attack_power: 500000,
        battle_heroes: [{hero_id: 1002, skin: 0, level: 1, star: 0, awake: 0, upgrade: 0, skill_levels: [1, 1, 1],
          equips: [{level: 0, prefix: 0, suffix: 0}, {level: 0, prefix: 0, suffix: 0}]}]}]}));
    fs.writeFileSync(process.argv[1], JSON.stringify(state));
  ' "$work/state/state.json" || fail "the arena account was not raised"
  play_script arena-history --seed 7 --standin-state "$work/state"
  expect_shots arena-history arena-history-statistics
  gets="$(node -e 'console.log(JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => c.path === "/arena/histories").length)' "$work/record.json" 2>/dev/null || echo -)"
  [ "$gets" = "1" ] || fail "the history asked /arena/histories $gets times, not once"
  grep -q "UIPvP_History_ListItem" "$work/data/arena-history.txt" 2>/dev/null || fail "the history showed no row"
  # The statistics popup's subtree of each dump, without the instance number of its name.
  popup_of() {
    awk '/UIBattleStaistics/ && !on { on = 1; match($0, /^ */); depth = RLENGTH; print; next }
         on { match($0, /^ */); if (RLENGTH <= depth) exit; print }' "$1" | sed -E 's/^( *UIBattleStaistics)_[0-9]+/\1/'
  }
  first="$(popup_of "$work/data/arena-history-result-statistics.txt")"
  again="$(popup_of "$work/data/arena-history-statistics.txt")"
  [ -n "$first" ] || fail "the result screen's statistics popup was not dumped"
  [ "$first" = "$again" ] || { fail "the history's statistics differ from the result's"; diff <(echo "$first") <(echo "$again") | head -20 >&2; }
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
guild-raid)
  # A guest (level 15) as a raid member of the content guild "Silver Lantern": the raid lobby
  # from the guild window, the ready screen on stage 1, a free try won and reported (no
  # request at the start), and back on the ready screen at stage 1 with the points toast.
  sign_in_once
  raise_to_guild_level Rook
  status=0
  GC_BUILD_DIR="$build_dir" RUN_OFFLINE_RECORD="$work/record.json" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless \
    --auto-start guest --seed 7 --ui-script "$source_dir/scripts/ui/raid-stage1.txt" --exit-after-script \
    --data-dir "$work/data" --standin-state "$work/state" >"$work/client.log" 2>"$work/stderr.log" || status=$?
  [ "$status" -eq 0 ] || { fail "the run exited with $status"; show "$work/client.log" "$work/stderr.log"; }
  paths="$(posted_paths "$work/record.json" /)"
  [[ " $paths " == *" /guild-raid/stages/1/complete "* ]] || fail "the stand-in recorded no raid completion: $paths"
  [[ " $paths " != *" /stage/v1/"* ]] || fail "a raid start sent a stage request: $paths"
  grep -qE '^stage:[0-9]+ seed [0-9]+ result ' "$work/client.log" || fail "the raid battle printed no result line"
  expect_shots raid-lobby raid-ready raid-return
  if [ -f "$work/data/raid-ready.txt" ]; then
    grep -qF "Golem King" "$work/data/raid-ready.txt" || fail "the ready screen does not show stage 1"
    first="$(grep -m1 -E '^ +Selected ' "$work/data/raid-ready.txt" || true)"
    [[ -n "$first" && "$first" != *"(inactive)"* ]] || fail "the ready screen reopened on another stage: $first"
    grep -qF "Your guild gained 1,000 raid points!" "$work/data/raid-ready.txt" || fail "the dump shows no points toast"
  else
    fail "the run wrote no raid-ready.txt"
  fi
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
raid-rewards)
  # A raid member's personal rewards, ticket trade and buff donation after a won raid stage.
  sign_in_once
  raise_to_guild_level
  play_script raid-rewards --seed 7 --standin-state "$work/state"
  paths="$(posted_paths "$work/record.json" /guild-raid/)"
  [[ "$paths" == "/guild-raid/stages/1/complete /guild-raid/point-rewards/100 /guild-raid/donation "* ]] ||
    fail "the raid calls were not the stage, the first box and the trade first: $paths"
  for path in /guild-raid/point-rewards/300 /guild-raid/buffs/1; do
    [[ " $paths " == *" $path "* ]] || fail "the stand-in recorded no POST $path: $paths"
  done
  expect_shots raid-rewards-lobby raid-rewards-box raid-rewards-trade raid-rewards-popup raid-rewards-buffs \
    raid-rewards-buff-overview
  expect_templates raid-rewards UI/UIGuildRaidBuff
  if [ -f "$work/data/raid-trade.txt" ]; then
    grep -qF "Your guild gained 300 raid points!" "$work/data/raid-trade.txt" || fail "the trade toast shows no 300 points"
  else
    fail "the run wrote no raid-trade.txt"
  fi
  if [ -f "$work/data/raid-buffs.txt" ]; then
    # The content guild's attack buff had 300 experience: one donation of 100 is level 2 and
    # 100 of the 300 the third level needs.
    buff="$(sed -n '/UIGuild_Popup_TicketDonation/,$p' "$work/data/raid-buffs.txt" | sed -n '/Buff1 \[/,/Buff2 \[/p')"
    grep -qF 'Text: "Lv.2"' <<<"$buff" || fail "the attack buff is not shown at level 2"
    grep -qF 'Text: "100/300"' <<<"$buff" || fail "the attack buff does not show 100/300"
  else
    fail "the run wrote no raid-buffs.txt"
  fi
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
raid-guild-reward)
  # A guild reward claimed after the guild's raid season, by the stand-in's clock.
  sign_in_once
  raise_to_guild_level
  play_script raid-guild-reward --seed 7 --standin-state "$work/state"
  paths="$(posted_paths "$work/record.json" /guild-raid/)"
  [ "$paths" = "/guild-raid/guild-point-rewards/1000" ] || fail "the guild reward was not claimed once: $paths"
  expect_shots raid-guild-reward raid-guild-reward-dialog
  if [ -f "$work/data/raid-guild-reward.txt" ]; then
    row="$(sed -n '/Reward_Guild \[/,$p' "$work/data/raid-guild-reward.txt" | sed -n '/RewardTypeSlot_0 \[/,/RewardTypeSlot_1 \[/p')"
    grep -qE '^ +ButtonComplete \[' <<<"$row" || fail "the claimed guild row shows no claimed mark"
  else
    fail "the run wrote no raid-guild-reward.txt"
  fi
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
test-battle)
  # A test scene run with FIXTURE as the data folder's test file, playing scripts/ui/NAME.txt:
  # test_scene_run KIND FIXTURE NAME.
  test_scene_run() {
    rm -rf "$work/data"
    mkdir -p "$work/data"
    cp "$source_dir/src/devtools/testdata/battle-test/$2" "$work/data/tool_data_v2.txt"
    status=0
    RUN_OFFLINE_RECORD="$work/record.json" GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" \
      --standin-demo-account --headless --test-scene "$1" --seed 7 \
      --ui-script "$source_dir/scripts/ui/$3.txt" --exit-after-script --data-dir "$work/data" \
      >"$work/client.log" 2>"$work/stderr.log" || status=$?
    [ "$status" -eq 0 ] || fail "the $3 run exited with $status"
  }
  test_scene_run battle pvp-snowfield.txt test-battle
  expect_shots test-battle-pvp test-battle-result
  grep -q "Test_UI: the test battle PvPTest ends: " "$work/client.log" || fail "the PvP test battle wrote no result line"
  grep -q "BattlePvPScene" "$work/client.log" || fail "the PvP test did not load the PvP battle scene"
  grep -q "AITestWindow " "$work/data/test-battle-pvp.txt" 2>/dev/null || fail "the AI test window did not show"
  # The battle ends on its own result screen: nothing reaches the arena's server calls, no
  # error dialog opens, and the result's OK is there.
  reported="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1]));
    console.log(calls.filter(c => c.path.startsWith("/arena/")).map(c => c.path).join(" "));
  ' "$work/record.json" 2>/dev/null || echo "-")"
  [ -z "$reported" ] || fail "the test battle reached the server: '$reported'"
  grep -qE '^ +UIPvPBattleResult_(Success|Failure)' "$work/data/test-battle-result.txt" 2>/dev/null \
    || fail "the test battle did not end on its result screen"
  grep -qE '^ +OkButton \[' "$work/data/test-battle-result.txt" 2>/dev/null || fail "the result screen shows no OK"
  ! grep -q "UIPopDialog" "$work/data/test-battle-result.txt" 2>/dev/null || fail "an error dialog opened over the result"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  test_scene_run battle full.txt test-skill
  expect_shots test-skill-window
  slots="$(grep -c "Test_UI_SkillTest_Slot " "$work/data/test-skill-window.txt" 2>/dev/null || echo 0)"
  [ "$slots" = "7" ] || fail "the skill test window listed $slots units, not the 4 heroines and 3 monsters"
  grep -q 'Text: "\[1001\]' "$work/data/test-skill-window.txt" 2>/dev/null || fail "no slot reads [1001] and her name"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  # The background test shows the PvP test file's snowfield.
  test_scene_run background pvp-snowfield.txt test-background
  expect_shots test-background-start test-background-panned
  grep -q "Tool_GameBackgroundTest: Map_Snowfield" "$work/client.log" || fail "the background test did not show Map_Snowfield"
  grep -q "bg_ice_back_01" "$work/data/test-background-start.txt" 2>/dev/null || fail "the snowfield's pieces are not in the scene"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  # The UI test scene needs no server: its built-in model fills the developer page.
  rm -rf "$work/data"
  status=0
  "$build_dir/src/app/game-client" --headless --test-scene ui --config "$source_dir/config/client.json" \
    --resources "$build_dir/Resources" --data-dir "$work/data" --ui-script "$source_dir/scripts/ui/test-ui.txt" \
    --exit-after-script >"$work/client.log" 2>"$work/stderr.log" || status=$?
  [ "$status" -eq 0 ] || fail "the UI test run exited with $status"
  expect_shots test-ui-dev-page
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
dev-page)
  play_script dev-page --seed 7 --standin-alpha --standin-developer
  expect_shots dev-page-items
  grants="$(posted_paths "$work/record.json" /user/emergency)"
  [ "$grants" = "/user/emergency" ] || fail "the page posted '$grants', not one /user/emergency"
  sent="$(node -e 'const c = JSON.parse(require("fs").readFileSync(process.argv[1])).filter(c => c.path === "/user/emergency"); console.log(c.length ? c[0].plain : "-")' "$work/record.json" 2>/dev/null || echo -)"
  [ "$sent" = '{"type":1,"id":0,"amount":110}' ] || fail "the grant sent $sent"
  # The diamonds before and after the reply, as the page shows them.
  before="$(grep -A1 "CurrentValue " "$work/data/dev-page-steps.txt" 2>/dev/null | grep -o 'Text: "[0-9,]*"' | head -1 | tr -dc '0-9')"
  after="$(grep -A1 "CurrentValue " "$work/data/dev-page-applied.txt" 2>/dev/null | grep -o 'Text: "[0-9,]*"' | head -1 | tr -dc '0-9')"
  [ -n "$before" ] && [ -n "$after" ] && [ "$((after - before))" = "110" ] || fail "the diamonds went from '$before' to '$after', not up by 110"
  grep -q "SubTapWindow " "$work/data/dev-page-items.txt" 2>/dev/null || fail "the item tab showed no sub-selection"
  [ "$failed" -eq 0 ] || show "$work/client.log" "$work/stderr.log"
  ;;
*)
  echo "unknown case $case_name" >&2
  exit 2
  ;;
esac
exit "$failed"
