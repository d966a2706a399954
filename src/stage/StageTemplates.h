#pragma once
// The templates of the stage flow's screens.

#include "engine/Math.h"
#include "engine/ui/Text.h"

class UIProgressBarBase;
class UICommonBattleResultCharacterInfos;
class UICommonSDReadyBattle;

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class RectTransform;
} // namespace ui
} // namespace engine

/// Registers the stage screen "UI/UIStage", the stage window "UI/UIStage_Ready", the
/// difficulty notice "UI/UIStageopen" and the cells
/// they build ("UI/CommonUI/UIStage_List_Item", "UI/CommonUI/UIReadyBattle_EnermySlot",
/// "UI/CommonUI/UIReadyBattle_List_ItemReward").
void RegisterStageTemplates();

/// Registers the automatic repeat's summary popup "UI/UIBattleResult_AutoNextResult"; part of
/// RegisterStageTemplates.
void RegisterAutoNextPlayTemplates();
/// Registers the sweep's count popup "UI/UIClearTicket_TradePopup" and run screen
/// "UI/UIClearticket_Direction"; part of RegisterStageTemplates.
void RegisterSweepTemplates();
/// Registers the battle statistics popup "UI/UIBattleStaistics" and its row; part of
/// RegisterStageTemplates.
void RegisterStatisticsTemplates();
/// Registers the stage reward popup "UI/UIStageFirstReward" (the first-clear list, the
/// reward window by grade and the free building offers), the monster information popup
/// "UI/UIMonsterInformation" (its skill cards need the card templates) and the stage monster
/// window "UI/UIStageMonsterWindow"; part of RegisterStageTemplates.
void RegisterStageRewardTemplates();
/// A label child `name` of `parent`, placed as ui_template::Placed places it.
engine::ui::Text* StageLabel(const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                             engine::Vector2 position, engine::Vector2 size, int fontSize,
                             engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter);
/// Makes `view` a masked vertical scroll view and returns its content, of the view's size and
/// pinned at its upper left corner, where a recycled list places its items.
engine::ui::RectTransform& StageVerticalView(engine::GameObject* view);
/// The stage screens' bar: a dark track and a gold fill sized by the bar's value.
UIProgressBarBase* StageProgressBar(const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                                    engine::Vector2 position, engine::Vector2 size);
/// The result screens' row of four heroine results (win or lose figures, level, exp) under
/// `parent`, centred at `position`.
UICommonBattleResultCharacterInfos* StageResultCharacterRow(engine::GameObject* parent, engine::Vector2 position);
/// The sweep button (UICommonSweepButton) built on the ready panel's sweep area `area`.
void BuildSweepButton(engine::GameObject* area);
/// The battle ready panel (UICommonSDReadyBattle with its start, sweep, team and
/// recommended-heroine parts), 620 by 640 at the right edge of `parent`, as the stage window
/// hosts it.
UICommonSDReadyBattle* StageReadyPanel(engine::GameObject* parent);
/// The stage window's automatic-repeat switch "LoopSwitch" under `parent`: the toggles
/// "Loop_Off" (chosen) and "Loop_On".
void BuildAutoNextPlaySwitch(engine::GameObject* parent);
