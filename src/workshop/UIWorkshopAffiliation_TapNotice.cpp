/*
 * Recomputes the notice mark from the user's affiliation data whenever that data is set or
 * updated.
 */
#include "workshop/UIWorkshopAffiliation_TapNotice.h"

#include "core/Type_Affiliation.h"
#include "engine/GameObject.h"
#include "model/Data_Affiliation.h"
#include "model/Data_User.h"

void UIWorkshopAffiliation_TapNotice::SetUserData(std::shared_ptr<Data_User> /*userData*/)
{
    Refresh();
}

void UIWorkshopAffiliation_TapNotice::UpdateUserData(std::shared_ptr<Data_User> /*userData*/)
{
    Refresh();
}

void UIWorkshopAffiliation_TapNotice::Refresh()
{
    // Both loops test the flag, so the search stops at the first claimable page. Without user data
    // the loops are skipped and the mark is hidden.
    bool waiting = false;
    for (int32_t faction = 1; faction <= 6 && !waiting && _userData; ++faction)
        if (const auto model = _userData->GetAffiliationData(static_cast<Type_Affiliation>(faction)))
            for (int32_t page = 1; page <= model->MaxPage() && !waiting; ++page)
                waiting = model->EnableReward(page);
    if (auto* o = NewNotice.Get())
        o->SetActive(waiting);
}
