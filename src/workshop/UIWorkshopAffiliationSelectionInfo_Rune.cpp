/*
 * Shows the selected rune's level, stat, costs and success rate, and plays the result of a study
 * on it. A click stores the rune and asks for the event list; the drawing waits for the reply,
 * which brings the rate bonus. A study runs from StudyBegin to the end of the enhance direction,
 * and while it does, changes to the user data are not drawn. The end of the direction sends
 * RuneUpgradeResultUIApply, on which this panel redraws. During auto study no direction is played
 * from here.
 */
#include "workshop/UIWorkshopAffiliationSelectionInfo_Rune.h"

#include <algorithm>

#include "core/ID_Currency.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_EnhanceDirection.h"
#include "game/GameFormula.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "resources/ResourceLoad.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIMaterialImage.h"
#include "ui/UIMaterialString.h"
#include "ui/UISprite.h"
#include "workshop/UIWorkshopAffiliationSelectionInfo_Rune_Stat.h"

namespace
{

/// The research event kind whose value raises the shown success rate.
constexpr int32_t ResearchEventType = 8;

void WritePanelText(const engine::Ref<engine::ui::Text>& text, const std::string& value)
{
    if (auto* t = text.Get())
        t->SetText(value);
}

void ShowPanelPart(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (auto* o = object.Get())
        o->SetActive(active);
}

// An index beyond the list leaves the current sprite in place. Redraw uses 0 for a rune that can
// still rise and 1 for one at its maximum level.
void BackSprite(const engine::Ref<engine::ui::Image>& image, const std::vector<std::string>& sprites, size_t index)
{
    if (auto* i = image.Get(); i != nullptr && index < sprites.size())
        i->SetSprite(sprites[index]);
}

void StatLine(const engine::Ref<UIWorkshopAffiliationSelectionInfo_Rune_Stat>& line, int32_t level,
              Type_Attribution attribution, int32_t value)
{
    auto* l = line.Get();
    if (l == nullptr)
        return;
    WritePanelText(l->Level, "Lv" + std::to_string(level));
    WritePanelText(l->StatName, GameUtil::GetStatName(attribution));
    WritePanelText(l->StatValue, GameUtil::ToStatValueString(attribution, value, true));
}

} // namespace

std::string UIWorkshopAffiliationSelectionInfo_Rune::RateText(int32_t level, int32_t successRate)
{
    return GameUtil::RateToPercentString(GameFormula::CalculateHouseResarch(level, successRate));
}

void UIWorkshopAffiliationSelectionInfo_Rune::AwakeImpl()
{
    UIBase::AwakeImpl();
    ShowPanelPart(CostInfoInfoWindow, true);
    ShowPanelPart(Discount, false);
    WritePanelText(DiscountValue, "");
}

void UIWorkshopAffiliationSelectionInfo_Rune::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id :
         {MessageID::Event_Workshop_Affiliation_Click_Rune, MessageID::Response_GameEvent_List,
          MessageID::Event_TextManager_ChangedLanguage, MessageID::Event_Workshop_Affiliation_RuneUpgradeResultUIApply,
          MessageID::Event_Workshop_Affiliation_StudyBegin, MessageID::Event_Workshop_Affiliation_StudyError,
          MessageID::Event_Workshop_Affiliation_RuneUpgradeResult, MessageID::Event_EnhanceDirection_End,
          MessageID::Event_Workshop_Affiliation_AutoStudy_StudyStart, MessageID::Event_Workshop_Affiliation_AutoStudy_StudyEnd})
        AddListener(id);
}

void UIWorkshopAffiliationSelectionInfo_Rune::OnMessage(MessageID msgID, MessageListener* sender,
                                                       const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Workshop_Affiliation_Click_Rune:
        if (auto rune = data.As<Data_Affiliation::Rune>())
        {
            currentRune = std::move(rune);
            // Drawing is left to the reply, which sets addRate first, so the rune and its event
            // bonus appear together.
            SendMessage(MessageID::Request_GameEvent_List);
        }
        break;
    case MessageID::Response_GameEvent_List:
        // A list can arrive before a rune was selected; there is nothing to draw then, and the
        // next click asks for it again.
        if (!currentRune)
            break;
        eventInfos = data.As<std::vector<EventController::GameEventInfo>>();
        // Cleared first, so a bonus from an earlier list does not outlive its event.
        addRate = 0;
        if (eventInfos)
        {
            // Only the first research event counts, running or not.
            const auto first = std::find_if(eventInfos->begin(), eventInfos->end(),
                                            [](const auto& e) { return e.EventInfo.type == ResearchEventType; });
            if (first != eventInfos->end() && first->IsActive())
                addRate = first->EventInfo.value;
        }
        Redraw();
        break;
    case MessageID::Event_TextManager_ChangedLanguage:
    case MessageID::Event_Workshop_Affiliation_RuneUpgradeResultUIApply:
        Redraw();
        break;
    case MessageID::Event_Workshop_Affiliation_StudyBegin:
        studying = true;
        break;
    case MessageID::Event_Workshop_Affiliation_StudyError:
        studying = false;
        break;
    case MessageID::Event_Workshop_Affiliation_RuneUpgradeResult:
        if (!autoStudying)
            if (const bool* succeed = data.As<bool>())
                PlayResult(*succeed);
        break;
    case MessageID::Event_EnhanceDirection_End:
        // An end message that belongs to no running study is ignored, so that it does not announce
        // a rune result.
        if (!studying)
            break;
        SendMessage(MessageID::Event_Workshop_Affiliation_RuneUpgradeResultUIApply);
        studying = false;
        break;
    case MessageID::Event_Workshop_Affiliation_AutoStudy_StudyStart:
        autoStudying = true;
        break;
    case MessageID::Event_Workshop_Affiliation_AutoStudy_StudyEnd:
        autoStudying = false;
        break;
    default:
        break;
    }
}

// Held back during a study, so that an early change of the user data does not give the result away
// before the direction has ended; Event_EnhanceDirection_End leads to the redraw that catches up.
void UIWorkshopAffiliationSelectionInfo_Rune::UpdateUserData(std::shared_ptr<Data_User> /*userData*/)
{
    if (!studying)
        Redraw();
}

// Pushes the popup first, then hands over the play call wrapped in a delivery message. Both are
// sent immediately and the order matters, because the popup has to exist before it can play
// anything.
void UIWorkshopAffiliationSelectionInfo_Rune::PlayResult(bool succeed)
{
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string("UIEnhanceDirection"));
    auto direction = std::make_shared<Msg_EnhanceDirection>();
    direction->EnhanceType = Msg_EnhanceDirection::Type::AffiliationRune;
    direction->AffiliationRune = engine::Payload(currentRune);
    direction->Succeed = succeed;
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(MessageID::Call_EnhanceDirection_Play, engine::Payload(direction)));
}

void UIWorkshopAffiliationSelectionInfo_Rune::Redraw()
{
    if (!currentRune)
        return;
    const Data_Affiliation::Rune& rune = *currentRune;
    if (auto* icon = RuneIcon.Get())
        icon->GameObject().SetActive(ui_sprite::Apply(*icon, ResourceLoad::GetIcon(rune.IconFile())));
    WritePanelText(RuneLevel, "Lv" + std::to_string(rune.Level));
    WritePanelText(StatValue, GameUtil::GetStatName(rune.Attribution()) + " +" +
                         GameUtil::ToStatValueString(rune.Attribution(), rune.Stat(), true));
    if (auto* stars = StarImages.Get())
    {
        // At level 3 the first children of stars 0, 1 and 2 are switched on and those of the rest
        // off; a star without a child is skipped.
        for (size_t i = 0; i < stars->ChildCount(); ++i)
        {
            engine::GameObject* star = stars->GetChild(i);
            if (star->ChildCount() > 0)
                star->GetChild(0)->SetActive(static_cast<int32_t>(i) < rune.Level);
        }
    }
    // At the maximum level there is no next stat to preview and nothing to pay, so drawing ends
    // here.
    if (rune.IsMaxLevel())
    {
        ShowPanelPart(RuneMaxLevelWindow, true);
        ShowPanelPart(RuneInfoWindow, false);
        BackSprite(RuneBack, RuneBackSprites, 1);
        return;
    }
    ShowPanelPart(RuneMaxLevelWindow, false);
    ShowPanelPart(RuneInfoWindow, true);
    BackSprite(RuneBack, RuneBackSprites, 0);
    StatLine(CurrentRuneStat, rune.Level, rune.Attribution(), rune.Stat());
    StatLine(PreviewRuneStat, rune.Level + 1, rune.Attribution(), rune.NextStat());

    // Without user data everything counts as 0 held, so any cost above 0 reads as not covered.
    const int32_t gold = _userData ? _userData->Gold() : 0;
    const int32_t held1 = _userData ? _userData->GetItemCount(rune.UpgardeMaterial1ID()) : 0;
    const int32_t held2 = _userData ? _userData->GetItemCount(rune.UpgardeMaterial2ID()) : 0;
    if (auto* cost = GoldCost.Get())
        cost->SetCost(rune.UpgardeGold(), gold);
    if (auto* slot = Material1.Get())
        slot->Set(ID_Currency::Item, rune.UpgardeMaterial1ID(), 0, false, true);
    if (auto* slot = Material2.Get())
        slot->Set(ID_Currency::Item, rune.UpgardeMaterial2ID(), 0, false, true);
    if (auto* cost = Material1Cost.Get())
        cost->Set(rune.UpgardeMaterial1Count(), held1);
    if (auto* cost = Material2Cost.Get())
        cost->Set(rune.UpgardeMaterial2Count(), held2);
    if (auto* back = CostBack.Get())
    {
        // The second call replaces the first, so the background ends up true only if gold and both
        // materials suffice; with too little gold the materials are not looked at.
        const bool goldEnough = gold >= rune.UpgardeGold();
        back->Set(goldEnough);
        if (goldEnough)
            back->Set(held1 >= rune.UpgardeMaterial1Count() && held2 >= rune.UpgardeMaterial2Count());
    }
    const float rate = GameFormula::CalculateHouseResarch(rune.Level, rune.SuccessRate());
    WritePanelText(SuccessRate, GameUtil::RateToPercentString(rate));
    ShowPanelPart(Discount, false);
    WritePanelText(DiscountValue, "");
    // The bonus is shown as a total in a text of its own, and the plain rate stays unchanged: a
    // rate of 0.455 gives 45, and an addRate of 10 makes it 55%. The sum stops at 100, and a bonus
    // below 1 leaves the part hidden.
    if (addRate >= 1)
    {
        ShowPanelPart(Discount, true);
        const int32_t shown = GameFormula::FloorToInt(rate * 100.0f);
        WritePanelText(DiscountValue, std::to_string(std::min(shown + addRate, 100)) + "%");
    }
}
