/*
 * A click flips the direction before showing and posting it, so the first posts false.
 */
#include "team/UICollection_Button_Sort.h"

void UICollection_Button_Sort::OnClickImpl()
{
    _isLess = !_isLess;
    if (Less)
        Less->SetActive(_isLess);
    if (Greater)
        Greater->SetActive(!_isLess);
    SendMessage(MessageID::Event_Collection_Sort, _isLess);
}
