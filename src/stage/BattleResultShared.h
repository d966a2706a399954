#pragma once
// What the stage and maze result screens share: the split of a reply's rewards into special
// and ordinary ones, the reward cells, the game event icons, the popups that hide the win
// text, and the heroine reveal after the special reward popup.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/EnumDictionary.h"
#include "core/Type_GameEvent.h"
#include "core/Type_Stage.h"
#include "engine/Ref.h"
#include "engine/Math.h"
#include "model/EventController.h"
#include "stage/Reward.h"

class Data_Character_Valkyrie;
class Data_Stage;
class Data_Team_Valkyrie;
class Data_User;
class MessageListener;
class Msg_BattleStageSkillUseInfo;
class UICommonBattleResultCharacterInfos;

namespace Network
{
class Packet_Base;
}

namespace engine
{
class GameObject;
}

namespace battle_result
{

struct SplitRewards
{
    std::vector<Reward> Special;  // heroine pieces and tokens, then main-reward items
    std::vector<Reward> Ordinary; // everything else but heroine pieces and tokens
};

/// Heroine pieces and tokens first, in list order, then items whose `Table_Item` row has a
/// `main_reward` of 1 or more go to the special rewards; everything else except types 8 and 9
/// goes to the ordinary ones. An item without a row is ordinary.
SplitRewards Split(const std::vector<Reward>& rewards);

/// Fills the children of `content` in order, one per reward, and stops silently when they run
/// out: the special rewards with the Epic effect (no background for heroine pieces and tokens),
/// then the ordinary ones except boxes, without effects.
void FillRewardCells(engine::GameObject* content, const SplitRewards& rewards);

/// Pushes "UISpecialReward" at once and hands it the special rewards after the push.
void ShowSpecialRewardPopup(MessageListener& sender, const std::vector<Reward>& special);

/// The first heroine token among the special rewards whose heroine the player owns without a
/// token yet; none when there is no such reward.
std::shared_ptr<Data_Character_Valkyrie> RevealHeroine(const std::vector<Reward>& special, const Data_User* user);

/// Makes the reveal template `gachaDirection` beside `screen`, locks the back key and reveals
/// `heroine` as new; `onEnd` runs when the reveal has ended and its object is gone.
void PlayReveal(MessageListener& sender, engine::GameObject& screen, std::string_view gachaDirection,
                const Data_Character_Valkyrie& heroine, std::function<void()> onEnd);

/// The completion request of a stage battle: the tower's with star 1 or 0, the guild raid's
/// after a win (none after a loss), else the stage's with the skills used in map order. The
/// request queue fills in the play token.
std::shared_ptr<Network::Packet_Base> StageCompletion(const Data_Stage& stage, int32_t playSecond, bool win,
                                                      const Msg_BattleStageSkillUseInfo* skillUse);

/// Fills the row from the team's four slots: an empty slot is blanked, a heroine shows her
/// current level, `exp`, her figure and her bar.
void FillCharacterRow(UICommonBattleResultCharacterInfos* row, const Data_Team_Valkyrie* team, int32_t exp,
                      bool win);

using EventIconIndex = Tessik::EnumDictionary<Type_GameEvent, int32_t>;

/// The icon index of each game event type: the victory screen's map has no gacha discount and
/// no research events; the defeat and maze screens have both.
EventIconIndex EventIcons(bool victory);

/// Whether a game event of `eventType` concerns a battle of `stageType`.
bool EventConcernsStage(Type_Stage stageType, Type_GameEvent eventType);

/// Hides every icon, then shows the icon of every active event that `concerns` accepts.
void LightEventIcons(const std::vector<engine::Ref<engine::GameObject>>& icons, const EventIconIndex& index,
                     const std::vector<EventController::GameEventInfo>& events,
                     const std::function<bool(Type_GameEvent)>& concerns);

/// The popups over which the stage victory screen hides its win text.
bool HidesVictoryText(std::string_view popup);
/// The popups over which the stage defeat screen hides its lose text.
bool HidesDefeatText(std::string_view popup);

/// Where the win text waits while a popup covers the screen.
inline constexpr engine::Vector3 OutOfView{10000.0f, 10000.0f, 10000.0f};

} // namespace battle_result
