#include "ui/UIWorkshopAffiliationRune.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "resources/ResourceLoad.h"
#include "ui/UISprite.h"

namespace
{

/// The rune the research tutorial points at.
constexpr int32_t TutorialRuneID = 1;

} // namespace

void UIWorkshopAffiliationRune::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    if (auto* selection = Selection.Get())
        selection->SetActive(false);
}

void UIWorkshopAffiliationRune::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Workshop_Affiliation_Click_Rune);
    AddListener(MessageID::Event_Workshop_Affiliation_Click_CloseSelectionInfo);
    AddListener(MessageID::Event_Workshop_Affiliation_RuneUpgradeResultUIApply);
    AddListener(MessageID::Call_Tutorial_AffiliationRune);
}

void UIWorkshopAffiliationRune::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    // Only board buttons (bound to a shared rune) take part in the board's messages.
    if (!_runeData)
        return;
    switch (msgID)
    {
    case MessageID::Event_Workshop_Affiliation_Click_Rune:
        if (auto* selection = Selection.Get())
            selection->SetActive(data.As<Data_Affiliation::Rune>() == _runeData);
        break;
    case MessageID::Event_Workshop_Affiliation_Click_CloseSelectionInfo:
        if (auto* selection = Selection.Get())
            selection->SetActive(false);
        break;
    case MessageID::Event_Workshop_Affiliation_RuneUpgradeResultUIApply:
        Set(*_runeData, false);
        break;
    case MessageID::Call_Tutorial_AffiliationRune:
        if (_runeData->TableDataID() == TutorialRuneID)
            OnClickImpl();
        break;
    default:
        break;
    }
}

void UIWorkshopAffiliationRune::OnClickImpl()
{
    if (_runeData)
        SendMessage(MessageID::Event_Workshop_Affiliation_Click_Rune, engine::Payload(_runeData));
}

void UIWorkshopAffiliationRune::Set(std::shared_ptr<Data_Affiliation::Rune> rune, bool forceNormalSprite)
{
    if (!rune)
        return;
    _runeData = std::move(rune);
    Set(*_runeData, forceNormalSprite);
}

void UIWorkshopAffiliationRune::Set(const Data_Affiliation::Rune& rune, bool forceNormalSprite)
{
    if (Icon)
        Icon->GameObject().SetActive(ui_sprite::Apply(*Icon, ResourceLoad::GetIcon(rune.IconFile())));
    _maxFrame = rune.IsMaxLevel() && !forceNormalSprite;
    if (Frame)
        Frame->SetSprite(_maxFrame ? MaxFrameSprite : NormalFrameSprite);
}
