#include "pvp/UIPVP3vs3Loading.h"

#include "records/Msg_BattleStageReady.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_PvPBattleLoading.h"
#include "core/SceneName.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/skeleton/Animator.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Team_Enemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "pvp/PvPWidgets.h"
#include "resources/ResourceLoad.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

using ID = MessageID;

// The frame ----------------------------------------------------------------------------------------

void UIPVP3vs3Loading_Portrait::Set(const std::shared_ptr<Data_Character_Valkyrie>& heroine)
{
    _shownID = heroine ? heroine->ID() : 0;
    if (!heroine)
    {
        GameObject().SetActive(false);
        return;
    }
    GameObject().SetActive(true);
    const std::string key = heroine->ResourceKey().value_or(std::string());
    // A missing picture hides its image rather than showing an empty one.
    if (engine::ui::Image* body = Body.Get())
        body->GameObject().SetActive(
            ui_sprite::Apply(*body, FullIllust ? ResourceLoad::GetCharacterFullIllustImage(key, heroine->Skin)
                                               : ResourceLoad::GetCharacterIllustImage(key, heroine->Skin)));
    if (!FullIllust)
        return;
    if (engine::ui::Image* face = Face.Get())
    {
        const bool defaultOutfit = heroine->Skin == 0;
        const bool shown = defaultOutfit && ui_sprite::Apply(*face, ResourceLoad::GetCharacterEmotionImage(key, ""));
        face->GameObject().SetActive(shown);
    }
}

// The side panel -----------------------------------------------------------------------------------

void UIPVP3vs3Loading_Team::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != ID::Event_PvPBattle_LoadingInfo)
        return;
    const auto info = data.As<Msg_PvPBattleLoading>();
    if (!info)
        return;
    const Data_Team_Heroine* team = Ally ? static_cast<const Data_Team_Heroine*>(info->Ally.get())
                                         : static_cast<const Data_Team_Heroine*>(info->Enemy.get());
    const int32_t allyPower = info->Ally ? info->Ally->Power() : 0;
    const int32_t enemyPower = info->Enemy ? info->Enemy->Power() : 0;
    // Equal powers give the player the first strike.
    const bool allyFirst = allyPower >= enemyPower;
    const bool first = Ally ? allyFirst : !allyFirst;
    kit::Show(Offence, first);
    kit::Show(Deffence, !first);

    std::string name;
    int32_t grade = 0;
    if (Ally)
    {
        name = info->UserData ? info->UserData->UserName() : std::string();
        grade = info->UserGrade;
    }
    else if (info->EnemyUser)
    {
        name = info->EnemyUser->Name;
        grade = info->EnemyUser->Grade;
    }
    pvp_ui::SetPlainLabel(Name, name);
    pvp_ui::SetGradeIcon(RankGradeIcon, grade);
    kit::SetText(Power, GameUtil::ToPowerText(Ally ? allyPower : enemyPower));

    size_t next = 0;
    if (team != nullptr)
    {
        const auto heroines = team->Valkyries();
        for (const int32_t id : team->ValkyrieIDs())
        {
            std::shared_ptr<Data_Character_Valkyrie> heroine;
            for (const auto& h : heroines)
                if (h && h->ID() == id)
                {
                    heroine = h;
                    break;
                }
            if (!heroine)
                continue;
            if (id == team->LeaderID())
            {
                if (auto* frame = LeaderPortraits.Get())
                    frame->Set(heroine);
            }
            else if (next < Portraits.size())
            {
                if (auto* frame = Portraits[next].Get())
                    frame->Set(heroine);
                ++next;
            }
        }
    }
    for (; next < Portraits.size(); ++next)
        if (auto* frame = Portraits[next].Get())
            frame->Set(nullptr);
}

// The curtain --------------------------------------------------------------------------------------

namespace
{

engine::Routine PlayStart(engine::Ref<engine::skeleton::Animator> animator, bool* endCheck)
{
    co_await engine::WaitFrames(1);
    if (auto* a = animator.Get())
        a->SetTrigger("Start");
    co_await engine::WaitRealSeconds(UIPVP3vs3Loading::AnimationDelay);
    *endCheck = true;
}

engine::Routine PlayEnd(engine::Ref<engine::skeleton::Animator> animator, bool* endCheck)
{
    co_await engine::WaitRealSeconds(UIPVP3vs3Loading::AnimationDelay);
    if (auto* a = animator.Get())
        a->SetTrigger("End");
    co_await engine::WaitRealSeconds(UIPVP3vs3Loading::AnimationDelay);
    *endCheck = true;
}

} // namespace

void UIPVP3vs3Loading::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (ID id : {ID::Event_PvPBattle_LoadingInfo, ID::Event_PvPBattle_LoadingEnd, ID::Call_3vs3Info_Send,
                  ID::Event_Scene_PopEnd})
        AddListener(id);
}

void UIPVP3vs3Loading::Start()
{
    UIBase::Start();
    // The curtain plays while the game time stands paused for the battle's loading.
    if (auto* a = Animator.Get())
        a->SetUnscaledTime(true);
    StartRoutine(PlayStart(Animator, &_animationEndCheck));
}

void UIPVP3vs3Loading::Update()
{
    UIBase::Update();
    if (!_animationEndCheck)
        return;
    const auto* animator = Animator.Get();
    if (animator != nullptr && animator->GetCurrentAnimatorStateInfo(0).normalizedTime <= 1.0f)
        return;
    _animationEndCheck = false;
    if (_begin)
        SendMessage(ID::Event_PvPBattle_LoadingReady);
    else
        Finish();
}

void UIPVP3vs3Loading::Finish()
{
    if (_finished)
        return;
    _finished = true;
    SendMessageImmediate(ID::Call_Battle_LoadingEnd);
    SendMessageImmediate(ID::Event_PvPBattle_LoadingFinish);
    kit::Show(Window, false);
    engine::Ref<engine::GameObject> self(&GameObject());
    engine::tween::DelayedCall(
        RemoveDelay,
        [self] {
            if (auto* o = self.Get())
                engine::GameObject::Destroy(o);
        },
        true);
}

void UIPVP3vs3Loading::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_PvPBattle_LoadingInfo:
        if (const auto info = data.As<Msg_PvPBattleLoading>())
            Fill(info);
        break;
    case ID::Event_PvPBattle_LoadingEnd:
        if (_finished || !_begin)
            break;
        _animationEndCheck = false;
        _begin = false;
        StartRoutine(PlayEnd(Animator, &_animationEndCheck));
        break;
    case ID::Call_3vs3Info_Send: _pvpReadyMsg = data.As<Msg_BattlePvPReady>(); break;
    case ID::Event_Scene_PopEnd:
    {
        // Only a held record reloads: a scene pop of anything else leaves the curtain be.
        auto ready = std::exchange(_pvpReadyMsg, nullptr);
        if (!ready)
            break;
        SendMessage(ID::Call_Scene_MesssageAfterLoad,
                    engine::Payload(std::make_shared<Msg_DeliveryData>(ID::Call_Battle_LoadingStart,
                                                                       engine::Payload(std::move(ready)))));
        SendMessage(ID::Call_Scene_Load, engine::Payload(SceneName::BattlePvPScene));
        break;
    }
    default: break;
    }
}

void UIPVP3vs3Loading::Fill(const std::shared_ptr<Msg_PvPBattleLoading>& info)
{
    SendMessageImmediate(ID::Call_Canvas_MoveToGlobal,
                         engine::Payload(std::make_shared<engine::Ref<engine::GameObject>>(&GameObject())));
    _animationEndCheck = false;
    _begin = true;
    const engine::Payload payload(info);
    for (const auto& team : Teams)
        if (auto* t = team.Get())
            t->OnMessage(ID::Event_PvPBattle_LoadingInfo, this, payload);
    kit::Show(Round, info->PvP3vs3);
    kit::Show(Vs, !info->PvP3vs3);
    if (!info->PvP3vs3)
        return;
    const auto round = UIStateInfoManager::Instance().GetInfo(UIStateInfoManager::Key::PvP3vs3_Play);
    if (!round.template Is<int32_t>())
        return;
    const int32_t n = round.template ValueOr<int32_t>(0);
    if (n < 0 || static_cast<size_t>(n) >= RoundNumberSprites.size())
        return;
    for (const auto& image : RoundNumbers)
        if (auto* i = image.Get())
            i->SetSprite(RoundNumberSprites[static_cast<size_t>(n)]);
}
