/*
 * Extends the shared team base with voice lines and with the playing off of cards left in the
 * selection. OnMessage lets the base react first, then moves, hides or shows the units, or picks a
 * speaker and posts a clip through PostVoice. Voice lines are limited to the Ally group, while
 * movement and visibility follow whatever group the team has. UseRemainingCard takes one card per
 * call and either settles it at once or hands it to PlayCardLater.
 */
#include "battle/BattleCharacterTeam_Valkyrie.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleTeamPayloads.h"
#include "battle/CharacterGroupID.h"
#include "records/Msg_BattleResultInfo.h"
#include "records/Msg_BattleStageReady.h"
#include "game/GameUtil.h"
#include "engine/Random.h"
#include "model/Data_Card.h"
#include "model/Data_Character.h"
#include "model/Data_Skill.h"
#include "model/Data_Team_Valkyrie.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Voice.h"

using battle_team::Unit;

namespace
{

using ID = MessageID;
using State = BattleCharacter::State;

// Null stands for "nothing to say", whether the unit, its data or its table row is absent, so
// callers test the result before they read a clip.
std::shared_ptr<const Table_Voice> VoiceOf(const BattleCharacter* unit)
{
    if (unit == nullptr || !unit->Data())
        return nullptr;
    return Table_Manager::Instance().GetData<Table_Voice>(unit->Data()->ID());
}

} // namespace

void BattleCharacterTeam_Valkyrie::AddMessageListener()
{
    BattleCharacterTeam::AddMessageListener();
    for (ID id : {ID::Event_Battle_CreatedAlly, ID::Event_Battle_Start, ID::Event_PvPBattle_PhaseNumber,
                  ID::Call_PvPBattle_FirstUIDirection, ID::Event_Battle_GameResult_NetInfo,
                  ID::Call_Battle_RandomShowMegaphone, ID::Call_BattleDetail_Stat, ID::Call_BattleDetail_StatExit})
        AddListener(id);
}

BattleCharacter* BattleCharacterTeam_Valkyrie::RandomUnit() const
{
    const std::vector<BattleCharacter*> units = TeamCharacters();
    // An empty team has no valid index, so it must leave before the draw. With three units the
    // draw has to give 0, 1 or 2, as it indexes the list directly.
    if (units.empty())
        return nullptr;
    // The unit only speaks and shows the megaphone: a pick of the presentation's stream.
    return units[static_cast<size_t>(engine::Random::Presentation().Range(0, static_cast<int32_t>(units.size())))];
}

void BattleCharacterTeam_Valkyrie::PostVoice(const std::string& clips, BattleCharacter* megaphone)
{
    SendMessage(ID::Call_Audio_Voice, engine::Payload(GameUtil::GetRandomText(clips, engine::Random::Presentation())));
    if (megaphone != nullptr)
        SendMessage(ID::Call_Battle_ShowMegaphone, Unit(megaphone));
}

void BattleCharacterTeam_Valkyrie::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    BattleCharacterTeam::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Battle_CreatedAlly: AddCharacter(BattleCharacter::FromPayload(data)); break;
    case ID::Event_Battle_Encounter:
    case ID::Call_PvPBattle_FirstUIDirection: StoreHomeSpots(); break;
    case ID::Event_Battle_EndTeamTurn:
        if (const auto group = data.As<int32_t>(); group && *group == _groupID)
            StandLivingUnits();
        break;
    case ID::Event_Battle_MonsterTeam: _phaseVoice = false; break;
    case ID::Event_Battle_StagePhaseNumber:
        // The flag lets the line play at most once until Event_Battle_MonsterTeam clears it. It is
        // set even when nothing is said: phase 1 stays silent but uses up the chance, and phase 2
        // speaks only if the flag was cleared in between.
        if (_groupID == CharacterGroupID::Ally && !_phaseVoice)
        {
            _phaseVoice = true;
            BattleCharacter* unit = RandomUnit();
            const auto phase = data.As<int32_t>();
            if (phase && *phase != 1)
                if (const auto voice = VoiceOf(unit))
                    PostVoice(voice->ingame_move, unit);
        }
        ChangeStateAll(State::Run);
        break;
    case ID::Event_PvPBattle_PhaseNumber: ChangeStateAll(State::Run); break;
    case ID::Call_Battle_RandomShowMegaphone:
        if (_groupID == CharacterGroupID::Ally)
        {
            BattleCharacter* unit = RandomUnit();
            if (const auto voice = VoiceOf(unit))
                PostVoice(voice->ingame_start, unit);
        }
        break;
    case ID::Event_Battle_DeadAlly:
        // The speaker is the unit that died, taken from the payload, not a random one.
        if (_groupID == CharacterGroupID::Ally)
            if (const auto voice = VoiceOf(BattleCharacter::FromPayload(data)))
                PostVoice(voice->ingame_dead, nullptr);
        break;
    case ID::Event_Battle_GameResult_NetInfo:
    {
        const auto result = data.As<Msg_BattleResultNetInfo>();
        // The tests run left to right, so each pointer is checked before the next one is read
        // through it.
        if (_groupID != CharacterGroupID::Ally || !result || !result->BattleReadyMsg ||
            !result->BattleReadyMsg->AllyTeamData)
            break;
        std::vector<std::shared_ptr<Data_Character>> models;
        // Empty slots are skipped so that the draw is even among the characters present: with
        // slots 0 and 2 filled, the list has two entries and the index is 0 or 1.
        for (int32_t i = 0; i < 4; ++i)
            if (auto model = result->BattleReadyMsg->AllyTeamData->GetCharacterDataByIndex(i))
                models.push_back(std::move(model));
        if (models.empty())
            break;
        const auto& model = models[static_cast<size_t>(engine::Random::Presentation().Range(0, static_cast<int32_t>(models.size())))];
        if (const auto voice = Table_Manager::Instance().GetData<Table_Voice>(model->ID()))
        {
            SendMessage(ID::Event_Battle_EndVoice, engine::Payload(model));
            PostVoice(result->ResultSuccess ? voice->ingame_win : voice->ingame_lose, nullptr);
        }
        break;
    }
    case ID::Call_BattleDetail_Stat: SetTeamRootActive(false); break;
    case ID::Call_BattleDetail_StatExit: SetTeamRootActive(true); break;
    default: break;
    }
}

void BattleCharacterTeam_Valkyrie::UseRemainingCard()
{
    if (_selectionCardList.empty())
        return;
    // A copy of the shared pointer, so the card outlives its removal from the list.
    const std::shared_ptr<Data_Card> card = _selectionCardList.front();
    BattleCharacter* unit = card ? card->Character.Get() : nullptr;
    // A null card ends up here as well, so the turn's end may be sent with a null unit.
    if (unit == nullptr || unit->IsDead)
    {
        SendMessage(ID::Event_Battle_EndTurn, Unit(unit));
    }
    else if (card->SkillData && card->SkillData->Type == Type_Skill::Awaken)
    {
        // An awaken card is not played as a skill here; its unit gets the full awaken point
        // message instead, and the card is then removed and its turn closed.
        SendMessage(ID::Event_Battle_FullAwakenPoint, Unit(unit));
        SendMessage(ID::Event_Battle_RemoveCard, engine::Payload(card));
        SendMessage(ID::Event_Battle_EndTurn, Unit(unit));
    }
    else if (card->IsUseRemainingCard())
    {
        // The head leaves when the card is played.
        StartRoutine(PlayCardLater(engine::Ref<BattleCharacterTeam>(this), card, true));
        return;
    }
    else
    {
        SendMessage(ID::Event_Battle_RemoveCard, engine::Payload(card));
        SendMessage(ID::Event_Battle_EndTurn, Unit(unit));
    }
    // Reached only by cards settled at once. Erasing on the PlayCardLater path too would remove
    // two entries for one card: with A and B waiting, B would be lost unplayed.
    _selectionCardList.erase(_selectionCardList.begin());
}
