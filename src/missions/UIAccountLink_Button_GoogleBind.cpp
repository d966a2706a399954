/*
 * Runs the shared button start, then makes its object active.
 */
#include "missions/UIAccountLink_Button_GoogleBind.h"

#include "engine/GameObject.h"

void UIAccountLink_Button_GoogleBind::Start()
{
    UIAccountLink_BindButton::Start();
    GameObject().SetActive(true);
}
