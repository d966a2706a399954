/*
 * Opens the window in two steps, because the description's numbers come from elsewhere. Show fills
 * the name and picture straight away and sends a request with a callback; that callback writes the
 * description and is the one place that activates the window. Hide and every request sent raise
 * _request, and the callback compares it with the number it was given.
 */
#include "battle/cards/info/UIBattleCardInfo.h"

#include <string>

#include "battle/BattleCharacter.h"
#include "records/Msg_BattleSkill.h"
#include "resources/ResourceLoad.h"
#include "core/Type_Attribution.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Card.h"
#include "model/Data_Skill.h"
#include "ui/UISprite.h"

void UIBattleCardInfo::AwakeImpl()
{
    MessageListener::AwakeImpl();
    if (engine::GameObject* window = Window.Get())
        window->SetActive(false);
}

void UIBattleCardInfo::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_Battle_ShowCardInfo);
    AddListener(MessageID::Call_Battle_HideCardInfo);
}

void UIBattleCardInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_Battle_ShowCardInfo:
        Show(data);
        break;
    case MessageID::Call_Battle_HideCardInfo:
        Hide();
        break;
    default:
        break;
    }
}

void UIBattleCardInfo::Show(const engine::Payload& data)
{
    // Comes before the checks, so the sound is heard even when the show ends early, as for a rank
    // without a description.
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ingame_card_pick);
    const auto card = data.As<Data_Card>();
    BattleCharacter* unit = card ? card->Character.Get() : nullptr;
    if (!card || !card->SkillData || unit == nullptr || !unit->Data())
        return;
    const Data_Skill& skill = *card->SkillData;
    const Data_Character& model = *unit->Data();

    if (engine::ui::Text* name = SkillName.Get())
        name->SetText(skill.Name().value_or(std::string()));
    if (engine::ui::Image* image = ValkyrieImage.Get())
    {
        const auto key = model.ResourceKey();
        const bool shown = key && ui_sprite::Apply(*image, ResourceLoad::GetCharacterIllustImage(*key, model.Skin));
        // Hides the image when there is no key or no picture could be applied, so the previous
        // unit's illustration does not stay beside this skill's name.
        image->GameObject().SetActive(shown);
    }

    std::optional<Data_Skill::SkillExplicationInfo> explication = skill.GetSkillExplication(card->Rank);
    if (!explication)
        return;
    auto request = std::make_shared<Msg_BattleGetSkillValue>();
    request->CharacterID = model.ID();
    request->SkillID = skill.ID();
    request->SkillLevel = skill.Level;
    request->SkillRank = card->Rank;
    request->Attack = model.GetCurrentStat(Type_Attribution::Attack);
    request->SkillExplicationInfo = std::move(*explication);
    // Each callback keeps its own number. If a show takes 1 and a hide then raises the count to 2,
    // the answer for 1 no longer matches and is dropped.
    const uint32_t ticket = ++_request;
    // Holds a Ref and not a bare this, since the window may be gone when the answer arrives. The
    // callback is in place before the message is sent, so a service that answers at once works
    // too.
    request->Callback = [self = engine::Ref<UIBattleCardInfo>(this), ticket](const std::string& text) {
        UIBattleCardInfo* info = self.Get();
        if (info == nullptr || info->_request != ticket)
            return;
        if (engine::GameObject* window = info->Window.Get())
            window->SetActive(true);
        if (engine::ui::Text* label = info->SkillExplanationText.Get())
            label->SetText(text);
    };
    SendMessage(MessageID::Call_Info_GetInGameSkillValue, engine::Payload(std::move(request)));
}

void UIBattleCardInfo::Hide()
{
    ++_request;
    if (engine::GameObject* window = Window.Get())
        window->SetActive(false);
}
