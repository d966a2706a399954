#pragma once
// Part of the next and previous buttons of the heroine info window.

#include <memory>

#include "ui/UIButtonBase.h"
#include "heroine/UICharacterInfo_Button_NextPrev.h"
#include "heroine/UICharacterInfo_Button_Next.h"

class Data_Character_Valkyrie;

class UICharacterInfo_Button_Next : public UICharacterInfo_Button_Walk
{
public:
    UICharacterInfo_Button_Next() : UICharacterInfo_Button_Walk(MessageID::Event_CharacterInfo_NextCharacter) {}
};
