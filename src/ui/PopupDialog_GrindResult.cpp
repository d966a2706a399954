/*
 * Lays the nested result map out flat over a fixed set of cells, hiding them first and then
 * switching them on one by one.
 */
#include "ui/PopupDialog_GrindResult.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "ui/UICommonRewardSlot.h"

void PopupDialog_GrindResult::AwakeImpl()
{
    PopupDialogBase::AwakeImpl();
    BindClick(YesButton, &PopupDialogBase::OnClickYes);
}

void PopupDialog_GrindResult::ShowRequest(const engine::Payload& request)
{
    if (auto infos = request.As<ResultInfos>())
        Show(*infos, {});
}

void PopupDialog_GrindResult::Show(const ResultInfos& resultInfos, PopupController::PopupResult callBack)
{
    _callBack = std::move(callBack);
    const size_t children = Slots ? Slots->ChildCount() : 0;
    for (size_t i = 0; i < children; ++i)
        Slots->GetChild(i)->SetActive(false);
    // Slots' children and Items are separate lists read with one index, so the shorter sets the
    // limit.
    const size_t cells = std::min(children, Items.size());
    size_t i = 0;
    for (const auto& [type, items] : resultInfos)
        for (const auto& [id, count] : items)
        {
            // Leaves only the inner loop; later types break at once. With 6 cells, types of 4 and
            // 5 items show 4 and 2.
            if (i >= cells)
                break;
            Slots->GetChild(i)->SetActive(true);
            if (Items[i])
                Items[i]->Set(type, id, count, false, true);
            ++i;
        }
    PopupDialogBase::Show();
}
