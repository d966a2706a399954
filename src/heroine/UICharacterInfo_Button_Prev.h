#pragma once
// Part of the next and previous buttons of the heroine info window.

#include <memory>

#include "ui/UIButtonBase.h"
#include "heroine/UICharacterInfo_Button_NextPrev.h"
#include "heroine/UICharacterInfo_Button_Prev.h"

class Data_Character_Valkyrie;

class UICharacterInfo_Button_Prev : public UICharacterInfo_Button_Walk
{
public:
    UICharacterInfo_Button_Prev() : UICharacterInfo_Button_Walk(MessageID::Event_CharacterInfo_PrevCharacter) {}
};
