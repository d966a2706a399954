/*
 * Lists what a run spent by sorting the entries of the result's usage map into four labels by key.
 */
#include "heroine/UICharacterInfo_Equipment_MultResultList.h"

#include "engine/ui/Text.h"
#include "heroine/EnhanceRepeatParts.h"
#include "heroine/UICharacterInfo_Equipment.h"

namespace
{

using enhance_repeat::ResultOf;
using enhance_repeat::Write;

} // namespace

void UICharacterInfo_Equipment_MultResultList::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Equipment_MultResultInfo);
}

void UICharacterInfo_Equipment_MultResultList::OnMessage(MessageID msgID, MessageListener* sender,
                                                        const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    auto result = ResultOf(msgID, data);
    if (!result)
        return;
    // All four labels start at zero because the loop below writes only the keys it finds;
    // otherwise numbers from an earlier run would stay. A result without a usage map keeps the
    // zeros.
    for (const auto* text : {&GoldText, &LowText, &MiddleText, &HighText})
        Write(*text, 0);
    if (!result->Useitem)
        return;
    for (const auto& [key, value] : *result->Useitem)
    {
        // Entries with other keys are skipped. With {100: 4, GoldKey: 5000} the low text shows 4,
        // the gold text 5000, and the middle and high texts stay at 0.
        if (key == 100)
            Write(LowText, value);
        else if (key == 101)
            Write(MiddleText, value);
        else if (key == 102)
            Write(HighText, value);
        else if (key == UICharacterInfo_Equipment::GoldKey)
            Write(GoldText, value);
    }
}
