#include "lobby/UILobby_BannerNavi.h"

void UILobby_BannerNavi::SetOnOff(bool isOn)
{
    if (On)
        On->SetActive(isOn);
    if (Off)
        Off->SetActive(!isOn);
}
