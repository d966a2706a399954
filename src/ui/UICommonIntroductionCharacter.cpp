/*
 * Draws a heroine's card and, for a transcendence, holds back the effect until a message asks for
 * it. Set and TransSet both run Fill, which hides the effects and rewrites picture and texts, and
 * then ShowGrade for the badge. They differ in _trans and in the source of the grade: TransSet
 * also keeps it in _valkyrieGrade, from which OnMessage picks effect and sound. TransSet must
 * therefore have run before the grade-change message arrives, or the message changes nothing on
 * the card.
 */
#include "ui/UICommonIntroductionCharacter.h"

#include "resources/ResourceLoad.h"
#include "game/Audio.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "tables/Table_Character.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Voice.h"
#include "ui/UICommonIllustImage.h"
#include "ui/UISprite.h"

namespace
{
// A GameObject is switched directly, a component through the object it sits on; if constexpr drops
// the branch that does not fit C. An empty reference is skipped, so callers pass optional parts
// unchecked.
template <class C> void SetShown(const engine::Ref<C>& ref, bool shown)
{
    if constexpr (std::is_same_v<C, engine::GameObject>)
    {
        if (ref)
            ref->SetActive(shown);
    }
    else if (ref)
        ref->GameObject().SetActive(shown);
}
} // namespace

void UICommonIntroductionCharacter::AwakeImpl() { MessageListener::AwakeImpl(); }

void UICommonIntroductionCharacter::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_Workshop_Trans_GradeChange_Mark);
}

void UICommonIntroductionCharacter::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    // The base class has already seen the message here. A card filled by Set stops at this line
    // because its _trans is false.
    if (msgID != MessageID::Call_Workshop_Trans_GradeChange_Mark || !_trans)
        return;
    switch (_valkyrieGrade)
    {
    case Type_ValkyrieGrade::SSR:
        SetShown(SRFx, false);
        SetShown(SSRFx, true);
        SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_effect_trans_end_sr);
        break;
    case Type_ValkyrieGrade::SR:
        SetShown(SRFx, true);
        SetShown(SSRFx, false);
        SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_effect_trans_end_r);
        break;
    default:
        break;
    }
}

void UICommonIntroductionCharacter::OnDisable()
{
    // Hidden here as well, so a card enabled again does not come back with an old effect showing.
    SetShown(SRFx, false);
    SetShown(SSRFx, false);
    MessageListener::OnDisable();
}

void UICommonIntroductionCharacter::Set(const Table_Character& table)
{
    // Cleared so that a card last used for a transcendence no longer answers the grade-change
    // message.
    _trans = false;
    Fill(table);
    ShowGrade(table.grade);
}

void UICommonIntroductionCharacter::TransSet(const Table_Character& table, const Data_User& user)
{
    _trans = true;
    Fill(table);
    const auto heroine = user.GetValkyrie(table.id);
    // A heroine not found in the user's data falls back to the grade of her row. The casts here
    // and in the next call need the enumerators to carry the same numbers as the table's grades.
    _valkyrieGrade = heroine ? heroine->Grade() : static_cast<Type_ValkyrieGrade>(table.grade);
    ShowGrade(static_cast<int>(_valkyrieGrade));
}

void UICommonIntroductionCharacter::ShowGrade(int grade)
{
    if (!Image_Grade)
        return;
    const std::string* sprite = ui_sprite::EntryOrLast(Sprites_Grade, grade - 1, "grade", GameObject().Name());
    Image_Grade->SetSprite(sprite ? *sprite : std::string());
}

void UICommonIntroductionCharacter::Fill(const Table_Character& table)
{
    // A card filled again starts without the effect of its previous heroine.
    SetShown(SRFx, false);
    SetShown(SSRFx, false);
    const bool hasStill = Image_Normal && Image_NormalFace;
    // With both still images present, the spine illustration of the row decides which picture is
    // used. A card without that pair takes Image_Illust even when no spine illustration is found.
    if (ResourceLoad::GetCharacterSpineIllustImage(table.image_key, 0) || (!hasStill && Image_Illust))
    {
        if (Image_Illust)
        {
            SetShown(Image_Illust, true);
            Image_Illust->SetIllustraion(table.image_key, 0, false, true, false);
            Image_Illust->StandOnStage();
        }
        SetShown(Image_Normal, false);
        SetShown(Image_NormalFace, false);
    }
    else if (hasStill)
    {
        SetShown(Image_Illust, false);
        ui_sprite::Apply(*Image_Normal, ResourceLoad::GetCharacterFullIllustImage(table.image_key, 0));
        ui_sprite::Apply(*Image_NormalFace, ResourceLoad::GetCharacterEmotionImage(table.image_key, ""));
        SetShown(Image_Normal, true);
        SetShown(Image_NormalFace, true);
    }

    TextManager& texts = TextManager::Instance();
    const std::string shownName = texts.GetText(table.name);
    const std::string englishName = texts.GetText_EN(table.name);
    for (const auto& name : TMP_Name)
        if (name)
            name->SetText(shownName);
    // The English name under the name says nothing new when the game is in English: it
    // stays empty then, so the card does not show the name twice.
    for (const auto& name : TMP_NameEng)
        if (name)
            name->SetText(englishName == shownName ? std::string() : englishName);
    // A row without a voice actor says so with "-"; the card leaves the line empty then.
    if (TMP_CV)
        TMP_CV->SetText(table.cv == "-" ? std::string() : table.cv);
    if (TMP_Introduce)
    {
        TMP_Introduce->SetText(texts.GetText(table.firstget_string));
        // The voice goes with the introduction text: a card without TMP_Introduce sends no voice,
        // and a heroine without a voice row gets the text alone.
        if (auto voice = Table_Manager::Instance().GetData<Table_Voice>(table.id))
            SendMessage(MessageID::Call_Audio_Voice_LastOne, voice->ui_get);
    }
}
