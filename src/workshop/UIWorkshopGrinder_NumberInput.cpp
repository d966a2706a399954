/*
 * Steps the count of one heroine and tells the rest of the grinder.
 * Call_Workshop_Grinder_Set_ValkyrieCount brings in a shared TokenData; the step buttons and the
 * number pad then change its selectedCount in place, and both end in Publish. Publish must not run
 * without a record, so its callers check _tokenData first. A count of 0 or less blocks both ways
 * of changing it.
 */
#include "workshop/UIWorkshopGrinder_NumberInput.h"

#include <algorithm>
#include <string>

#include "core/Msg_DeliveryData.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "workshop/GrinderRecords.h"
#include "workshop/Msg_LabGrinderValkyrieNumber.h"

namespace
{
using Input = UIWorkshopGrinder_NumberInput;

// Counts up to 1000 land on 1: 700 gives -300, which is raised to 1.
int BigMinus(int count, int /*maxCount*/) { return std::max(count - Input::MaxCount, Input::MinCount); }
int Minus(int count, int /*maxCount*/) { return std::max(count - 1, Input::MinCount); }
// With 8 tokens, 5 goes to 6 and 8 stays 8.
int Plus(int count, int maxCount) { return std::min({count + 1, maxCount, Input::MaxCount}); }
// Jumps to the limit: 250 tokens give 250, 1400 give 1000.
int BigPlus(int /*count*/, int maxCount) { return std::min(Input::MaxCount, maxCount); }
} // namespace

void UIWorkshopGrinder_NumberInput::AwakeImpl()
{
    UIBase::AwakeImpl();
    if (auto* text = NumberText.Get())
        text->SetText("");
}

void UIWorkshopGrinder_NumberInput::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Call_Workshop_Grinder_Set_ValkyrieCount);
    AddListener(MessageID::Event_NumberPad_InputNumber);
    engine::Ref<UIWorkshopGrinder_NumberInput> self(this);
    // Pairs each button with its step function, so one loop wires them; the handler copies the
    // function pointer because this array is gone once the method returns.
    const std::pair<engine::Ref<engine::ui::Button>*, int (*)(int, int)> steps[] = {
        {&BigMinusButton, BigMinus}, {&MinusButton, Minus}, {&PlusButton, Plus}, {&BigPlusButton, BigPlus}};
    for (const auto& [button, next] : steps)
        if (auto* b = button->Get())
            b->OnClick().AddListener(
                [self, step = next]
                {
                    if (auto* input = self.Get())
                        input->Step(step);
                });
    if (auto* pad = NumberPad.Get())
        pad->OnClick().AddListener(
            [self]
            {
                if (auto* input = self.Get())
                    input->OpenNumberPad();
            });
}

void UIWorkshopGrinder_NumberInput::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_Workshop_Grinder_Set_ValkyrieCount:
        // A payload without a record keeps the old one, and the text is still redrawn.
        if (auto token = data.As<TokenData>())
            _tokenData = std::move(token);
        ShowCount();
        break;
    case MessageID::Event_NumberPad_InputNumber:
    {
        const int* number = data.As<int>();
        // Pad entries for another stepper (or with nobody counted here) are not ours.
        if (number == nullptr || !_tokenData || _tokenData->selectedCount <= 0 || !GameObject().ActiveInHierarchy())
            break;
        // With 300 tokens, an entry of 0 becomes 1 and 5000 becomes 300.
        _tokenData->selectedCount = *number < MinCount ? MinCount : std::min({*number, _tokenData->maxCount, MaxCount});
        Publish();
        break;
    }
    default:
        break;
    }
}

void UIWorkshopGrinder_NumberInput::ShowCount()
{
    if (auto* text = NumberText.Get())
        text->SetText(_tokenData ? GameUtil::NumberToText(_tokenData->selectedCount) : std::string());
}

void UIWorkshopGrinder_NumberInput::Step(int (*next)(int count, int maxCount))
{
    // The click sounds even when there is nothing to step.
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    if (!_tokenData || _tokenData->selectedCount <= 0)
        return;
    _tokenData->selectedCount = next(_tokenData->selectedCount, _tokenData->maxCount);
    Publish();
}

void UIWorkshopGrinder_NumberInput::Publish()
{
    // The gauge gets the record itself, the slots a heroine and count pair, and the last message
    // carries the bare number.
    SendMessage(MessageID::Event_Workshop_Grinder_Change_ValkyrieCount, engine::Payload(_tokenData));
    SendMessage(MessageID::Event_Workshop_Grinder_UpdateCharacterCount,
                engine::Payload(std::make_shared<Msg_LabGrinderValkyrieNumber>(
                    Msg_LabGrinderValkyrieNumber{_tokenData->valkyrie, _tokenData->selectedCount})));
    SendMessage(MessageID::Event_Workshop_NumberInputValue, _tokenData->selectedCount);
    ShowCount();
}

void UIWorkshopGrinder_NumberInput::OpenNumberPad()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    if (!_tokenData)
        return;
    // The popup is pushed first; the two messages after it carry the heroine's name and the
    // current count, each wrapped with the ID it is to be delivered under.
    SendMessage(MessageID::Call_UI_Push_Popup, std::string("UINumberPad"));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Call_NumberPad_SetName,
                                                   engine::Payload(_tokenData->valkyrie ? _tokenData->valkyrie->Name() : std::string())));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Call_NumberPad_SetNumber,
                                                   engine::Payload(_tokenData->selectedCount)));
}
