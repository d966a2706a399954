/*
 * Asks the player to confirm a transcendence, showing the heroine before and after it next to the
 * cost. The tab's response message brings her id, from which Show fills both cards and the counts.
 * The start button then sends the upgrade packet for that same id and closes the popup, while
 * cancel just closes it.
 */
#include "workshop/UIWorkshop_Trans_Popup.h"

#include "game/Audio.h"
#include "game/GameUtil.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_HeroesUpgrade.h"
#include "tables/HeroineGrowthCost.h"
#include "tables/Table_Transcendence.h"
#include "ui/UICommonCharacterSlot.h"
#include "workshop/UIWorkshop_Trans.h"

void UIWorkshop_Trans_Popup::AwakeImpl()
{
    UIBase::AwakeImpl();
    // The button handlers capture a Ref rather than a bare this, and check it at each click.
    engine::Ref<UIWorkshop_Trans_Popup> self(this);
    if (auto* cancel = CancelButton.Get())
        cancel->OnClick().AddListener(
            [self]
            {
                if (auto* popup = self.Get())
                    popup->Cancel();
            });
    if (auto* start = StartButton.Get())
        start->OnClick().AddListener(
            [self]
            {
                if (auto* popup = self.Get())
                    popup->StartTranscendence();
            });
}

void UIWorkshop_Trans_Popup::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Workshop_Trans_OnClick_TransButton);
}

void UIWorkshop_Trans_Popup::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Response_Workshop_Trans_OnClick_TransButton)
        if (const int32_t* id = data.As<int32_t>())
            Show(*id);
}

void UIWorkshop_Trans_Popup::Show(int32_t heroID)
{
    _selectedID = heroID;
    const auto valkyrie = _userData ? _userData->GetValkyrie(heroID) : nullptr;
    // A missing model also ends here, because it yields a null heroine; the code below can
    // therefore use _userData without another check.
    if (!valkyrie)
        return;
    const Data_Character_Valkyrie& v = *valkyrie;
    const auto grade = static_cast<int>(v.Grade());
    if (auto* before = BeforeCharacter.Get())
        before->Set(v.Level, grade, v.Awaken, v.Rebirth, v.ResourceKey().value_or(""), v.Skin, false, 0);
    if (auto* after = AfterCharacter.Get())
        after->Set(MinLevel, grade + 1, v.Awaken, v.Rebirth, v.ResourceKey().value_or(""), v.Skin, false, 0);
    // Uses the tab's own lookup, so both read the same step. Without a row the cards are drawn but
    // the cost texts stay as they were.
    const auto row = UIWorkshop_Trans::CostRow(v);
    if (!row)
        return;
    // The gemstones on the first count, the tokens on the second, as the step's materials list them.
    const engine::Ref<engine::ui::Text>* counts[] = {&ItemCount, &TokenCount};
    // The array has two labels, so a step must not list more than two materials. The index
    // advances even if a label is missing, which keeps the second material on its own label.
    // Holding 12 of 30 needed reads "12 / 30".
    size_t i = 0;
    for (const growth_cost::Material& material : growth_cost::TranscendenceMaterials(*row))
        if (auto* text = counts[i++]->Get())
            text->SetText(GameUtil::NumberToText(_userData->GetItemCount(material.itemID)) + " / " +
                          GameUtil::NumberToText(material.count));
    if (auto* text = Gold.Get())
        text->SetText(GameUtil::NumberToText(row->needs_gold));
}

void UIWorkshop_Trans_Popup::Cancel()
{
    SendMessage(MessageID::Call_UI_Pop);
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
}

void UIWorkshop_Trans_Popup::StartTranscendence()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    // Id 0 means no heroine was ever passed in; the popup then closes without a request.
    if (_selectedID != 0)
        SendMessage(MessageID::Request_Net_Packet, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(
                                                       std::make_shared<Network::Packet_HeroesUpgrade>(_selectedID))));
    SendMessage(MessageID::Call_UI_Pop);
}
