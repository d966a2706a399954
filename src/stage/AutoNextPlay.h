#pragma once
// The steps of the automatic repeat and of the content-open check that the stage result
// screens run.

#include <cstdint>
#include <memory>

class Data_Stage;
class Data_User;
class MessageListener;
class Msg_BattleResultNetInfo;
class StageContentOpenCheck;
class UIBattleResultAutoNextPlay;

namespace engine
{
class GameObject;
}

/// What the victory and defeat screens do for the automatic repeat, in the order they do it:
/// at a result, `OnVictoryResult` or `OnDefeatResult`; at the end of the victory's handling
/// (outside a tutorial) `ShowAutoNextResult`; on Call_Battle_Result_ShowAutoNextResult, which
/// the closed countdown posts, `OnShowAutoNextResult`. The series lives in the hand-over keys
/// UIStateInfoManager::Key::StageRequests to StageAutoNextPlayLevelUp, so the screens keep no
/// state of their own for it.
namespace AutoNextPlay
{

/// The countdown notice under `parent` (its window, texts and close button), hidden until a
/// victory of a series shows it.
UIBattleResultAutoNextPlay* BuildNotice(engine::GameObject* parent);

/// A victory's bookkeeping (its result record has arrived): a sweep ends the repeat; otherwise,
/// while the repeat is on and not yet ending, the notice (when given) is handed the player, the
/// stage and the team and checks the next run at once; while the repeat is on the victory is
/// added to the series' sum.
void OnVictoryResult(UIBattleResultAutoNextPlay* notice, const Msg_BattleResultNetInfo& info, bool sweep,
                     std::shared_ptr<Data_User> userData, std::shared_ptr<Data_Stage> stageData, int32_t teamIndex);

/// Whether the series has ended with something to show: then posts the push of the summary
/// popup and returns true. A series ended with nothing to show (a stop in its first battle,
/// an unknown reason) is cleared silently; a series still going, or none, is left alone.
bool ShowAutoNextResult(MessageListener& sender);

/// The victory screen's answer to Call_Battle_Result_ShowAutoNextResult: the summary, or,
/// when none opens, also forgets a pending level-up.
void OnShowAutoNextResult(MessageListener& sender);

/// A defeat ends the series: a series with summed victories shows its summary (reason
/// `Normal`); the defeat itself is not summed.
void OnDefeatResult(MessageListener& sender);

/// The content-open check of the victory's second page: the content this clear has just opened
/// and not yet presented, for `StageContentOpenCheck::IsTutorialPlay` and `GetTutorialName`;
/// the screen broadcasts it with Event_Battle_ContentOpenCheck.
std::shared_ptr<StageContentOpenCheck> CheckContentOpen(int32_t stageID, bool levelUp,
                                                        std::shared_ptr<Data_User> userData);

} // namespace AutoNextPlay
