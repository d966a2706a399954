/*
 * Runs the shared button start, then deactivates its own object.
 */
#include "missions/UIAccountLink_Buton_AppleBind.h"

#include "engine/GameObject.h"

void UIAccountLink_Buton_AppleBind::Start()
{
    UIAccountLink_BindButton::Start();
    GameObject().SetActive(false);
}
