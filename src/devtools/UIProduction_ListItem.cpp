/*
 * Shows one scenario row as a list entry and passes its selection to the authoring tool. SetInfo
 * binds the row and fills the cells; a click then runs OnDown and OnRelease in turn, where the
 * first selects the row and the second would store a changed position.
 */
#include "devtools/UIProduction_ListItem.h"

#include "devtools/AuthoringPanelParts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "core/EnumName.h"
#include "core/MessageID.h"
#include "core/MessageManager.h"
#include "game/Audio.h"
#include "devtools/Production_Manager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/kit/Helpers.h"

using authoring_panel::OnClick;
using authoring_panel::Tool;

// ---- row list ---------------------------------------------------------------------------

void UIProduction_ListItem::SetInfo(const Conversation_Sequence& row, size_t position)
{
    // Points at the caller's row and makes no copy, so the row must stay in place for as long as
    // this entry can be clicked.
    _row = &row;
    _position = position;
    GameObject().SetName("Row_" + std::to_string(row.SeqId));
    if (IDNumber)
        IDNumber->SetText(std::to_string(row.SeqId));
    if (TargetObjectName)
        TargetObjectName->SetText(std::string(EnumToString(row.TargetObjectTag)));
    if (Tag)
        Tag->SetText(std::string(EnumToString(row.ProdTag)));
    if (ProductionKey)
    {
        // The key cell shows whichever field matters for the kind: a Text row shows its ScriptKey,
        // a BGM row its ResourceKey.
        switch (row.ProdTag)
        {
        case ProductionTag::Text: ProductionKey->SetText(row.ScriptKey); break;
        case ProductionTag::Emotion: ProductionKey->SetText(row.Emotion); break;
        case ProductionTag::Delay: ProductionKey->SetText(row.ProductionKey); break;
        default: ProductionKey->SetText(row.ResourceKey); break;
        }
    }
    kit::Show(SkipPoint, row.IsSkipPoint);
    // Index into the five BackGroundImage names; kinds without a case keep 0, so the value stays
    // within 0 to 4.
    size_t back = 0;
    switch (row.ProdTag)
    {
    case ProductionTag::Text: back = 1; break;
    case ProductionTag::Delay: back = 2; break;
    case ProductionTag::SoundEffect:
    case ProductionTag::Emotion: back = 3; break;
    case ProductionTag::BGM: back = 4; break;
    default: break;
    }
    if (BackGround)
        BackGround->SetSprite(BackGroundImage[back]);
    kit::Show(Disable, false);
    OnClick(Button, this, [](UIProduction_ListItem& item) {
        item.OnDown();
        item.OnRelease();
    });
}

void UIProduction_ListItem::OnDown()
{
    _isHeld = true;
    _downPosition = _position;
    if (_row != nullptr)
        Tool().SetSelectSequence(*_row);
}

void UIProduction_ListItem::OnRelease()
{
    _isHeld = false;
    // A plain click records and compares the same position, so it selects the row without
    // reordering.
    if (_row != nullptr && _position != _downPosition)
        Tool().ChangeSequenceOrder(*_row, static_cast<int32_t>(_position));
}
