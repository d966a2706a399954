/*
 * Fills one heroine cell from plain numbers and a resource key, switching its parts on or off and
 * picking sprites by grade and awakening step. Set decides the level, portrait, grade, awakening,
 * rebirth and leader parts anew on each call, so a cell can be refilled without blanking it first.
 * The selection and dead overlays are independent: neither Set nor SetBlank touches them.
 */
#include "ui/UICommonCharacterSlot.h"

#include <algorithm>

#include "resources/ResourceLoad.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

void UICommonCharacterSlot::Awake()
{
    // A cell filled before its creation step (the reward cell builds and fills it in one go)
    // keeps what it was given.
    if (_isInit)
        return;
    kit::Show(Selection, false);
    SetBlank();
}

void UICommonCharacterSlot::SetBlankFrame()
{
    if (!GradeFrame)
        return;
    if (GradeFrameSprites.empty())
        GradeFrame->SetSprite({});
    else
        GradeFrame->SetSprite(GradeFrameSprites.front());
}

void UICommonCharacterSlot::Set(int level, int grade, int awaken, int rebirth, const std::string& resourceKey,
                                int skin, bool leader, int upgrade)
{
    if (level < 1)
        kit::Show(LevelWindow, false);
    else
    {
        kit::Show(LevelWindow, true);
        if (Level)
            Level->SetText(std::to_string(level));
    }

    if (CharacterImage)
    {
        kit::Show(CharacterImage, true);
        ui_sprite::Apply(*CharacterImage, ResourceLoad::GetCharacterPotraitImage(resourceKey, skin));
    }

    // A negative upgrade counts as none. Grade 3 with upgrade 2 is displayed as 5 and takes entry
    // 4 of both sprite lists.
    const int displayed = grade + std::max(upgrade, 0);
    kit::Show(GradeMark, true);
    kit::Show(GradeFrame, true);
    if (displayed < 1)
    {
        // Without a grade the mark goes, while the frame stays visible with its blank picture.
        kit::Show(GradeMark, false);
        SetBlankFrame();
    }
    else
    {
        if (GradeMark)
            if (const std::string* sprite =
                    ui_sprite::EntryOrLast(GradeMarkSprites, displayed - 1, "grade mark", GameObject().Name()))
                GradeMark->SetSprite(*sprite);
        if (GradeFrame)
            if (const std::string* sprite =
                    ui_sprite::EntryOrLast(GradeFrameSprites, displayed - 1, "grade frame", GameObject().Name()))
                GradeFrame->SetSprite(*sprite);
    }

    // Both start hidden, so a step of 0 or a step without a badge leaves nothing over from an
    // earlier fill.
    kit::Show(AwakenMark, false);
    kit::Show(RebirthWindow, false);
    if (rebirth > 0 && RebirthWindow)
    {
        RebirthWindow->SetActive(true);
        // Rebirth 2 over five pips turns on children 0 and 1 and turns off the rest; a rebirth
        // above the number of pips turns them all on.
        for (size_t i = 0; i < RebirthWindow->ChildCount(); ++i)
            RebirthWindow->GetChild(i)->SetActive(static_cast<int>(i) < rebirth);
    }

    if (awaken > 0 && AwakenMark)
    {
        // A step the template has no badge for shows none rather than reading past the array.
        if (static_cast<size_t>(awaken) <= AwakenSprites.size())
        {
            AwakenMark->SetSprite(AwakenSprites[static_cast<size_t>(awaken - 1)]);
            kit::Show(AwakenMark, true);
        }
        else
            engine::Log::Warning(GameObject().Name() + ": no awakening badge for step " + std::to_string(awaken));
    }

    kit::Show(LeaderMark, leader);
    // From here on Awake returns early instead of blanking the cell.
    _isInit = true;
}

void UICommonCharacterSlot::Set(int grade, const std::string& resourceKey, int skin, int upgrade)
{
    // Level, awakening and rebirth 0 and no leader hide those parts.
    Set(0, grade, 0, 0, resourceKey, skin, false, upgrade);
}

// Leaves _isInit alone: a cell that was filled once still counts as filled after blanking.
void UICommonCharacterSlot::SetBlank()
{
    kit::Show(LevelWindow, false);
    if (Level)
        Level->SetText({});
    kit::Show(CharacterImage, false);
    kit::Show(AwakenMark, false);
    kit::Show(RebirthWindow, false);
    kit::Show(LeaderMark, false);
    kit::Show(GradeMark, false);
    SetBlankFrame();
}

void UICommonCharacterSlot::SetDead(bool dead) { kit::Show(Dead, dead); }

void UICommonCharacterSlot::SetSelection(bool selection) { kit::Show(Selection, selection); }
