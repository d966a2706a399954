/*
 * Opens the result dialog for finished production and builds its cells anew each time from the
 * SlotObject template. ShowRequest supplies the localized texts and an empty callback; Show
 * replaces the cells under Content and then calls the base class.
 */
#include "ui/PopupDialog_ValkyrieProductionComplete.h"

#include <utility>

#include "core/ID_Currency.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "ui/UICommonRewardSlot.h"

void PopupDialog_ValkyrieProductionComplete::AwakeImpl()
{
    PopupDialogBase::AwakeImpl();
    BindClick(OkButton, &PopupDialogBase::OnClickYes);
}

void PopupDialog_ValkyrieProductionComplete::ShowRequest(const engine::Payload& request)
{
    if (auto list = request.As<UIWorkshopValkyriePieceSlot::SlotInfoList>())
        Show(TextManager::Instance().GetText("ui_lab_vp_complete"), TextManager::Instance().GetText(String_OK), *list,
             {});
}

void PopupDialog_ValkyrieProductionComplete::Show(const std::string& title, const std::string& yesText,
                                                  const UIWorkshopValkyriePieceSlot::SlotInfoList& slotInfo,
                                                  PopupController::PopupResult callBack)
{
    _callBack = std::move(callBack);
    SetLabel(Title, title);
    SetLabel(OkText, yesText);
    if (Content)
    {
        // Removes the cells of an earlier opening, since the loop below adds to Content and does
        // not reuse what is there.
        for (size_t i = 0; i < Content->ChildCount(); ++i)
            engine::GameObject::Destroy(Content->GetChild(i));
        for (const UIWorkshopValkyriePieceSlot::SlotInfo& info : slotInfo)
        {
            engine::GameObject* cell = engine::Templates::Instantiate(SlotObject, Content.Get());
            // A cell that could not be created, or that has no reward slot component, is skipped
            // and the loop goes on. Both currencies carry the same ValkyrieID; the New flag alone
            // decides which one the cell gets.
            if (auto* slot = cell != nullptr ? cell->GetComponent<UICommonRewardSlot>() : nullptr)
                slot->Set(info.New ? ID_Currency::Valkyrie : ID_Currency::ValkyrieAvatar, info.ValkyrieID, 0, false,
                          true);
        }
    }
    PopupDialogBase::Show();
}
