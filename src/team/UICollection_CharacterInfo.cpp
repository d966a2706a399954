#include "team/UICollection_CharacterInfo.h"

#include <algorithm>

#include "records/Msg_BattleSkill.h"
#include "core/Msg_Characters_SkinInfo.h"
#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "heroine/UICharacterInfo_Button_SkinList_item.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill.h"
#include "model/Data_User.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_skin.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Voice.h"
#include "ui/UICommonGlobal_Buttons.h"
#include "ui/UICommonIllustImage.h"
#include "ui/UICommonSDImage.h"
#include "ui/UISprite.h"

namespace
{

constexpr const char* DetailName = "UICollection_CharacterInfo";

std::shared_ptr<Data_Character_Valkyrie> ValkyrieOf(const engine::Payload& data)
{
    return data.As<Data_Character_Valkyrie>();
}

std::shared_ptr<Data_Character_Valkyrie> CopyOf(const Data_Character_Valkyrie& valkyrie)
{
    return std::dynamic_pointer_cast<Data_Character_Valkyrie>(valkyrie.Copy());
}

engine::Color Tint(const Data_Character_Valkyrie& valkyrie)
{
    return valkyrie.IsEnable() ? engine::Color::White() : engine::Color::Black();
}

/// Entry faction − 1 of `icons` from the icon bundle (the last entry past the end, one warning).
void SetFactionIcon(const engine::Ref<engine::ui::Image>& image, const std::vector<std::string>& icons,
                    const Data_Character_Valkyrie& valkyrie, std::string_view owner)
{
    if (!image)
        return;
    if (const std::string* name = ui_sprite::EntryOrLast(icons, static_cast<int>(valkyrie.AffiliationType()) - 1,
                                                          "faction icon", owner))
        ui_sprite::Apply(*image, ResourceLoad::GetIcon(*name));
}

void AfterPush(MessageListener& sender, MessageID id, engine::Payload data)
{
    sender.SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                                engine::Payload(std::make_shared<Msg_DeliveryData>(id, std::move(data))));
}

} // namespace

// The window.

void UICollection_CharacterInfo::AwakeImpl()
{
    UIBase::AwakeImpl();
    kit::Show(Illust, false);
}

void UICollection_CharacterInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Call_CollectionCharacterInfo_SetValkyrieData,
                         MessageID::Call_CollectionCharacterInfo_SetValkyrieSkin, MessageID::Event_UI_Showed})
        AddListener(id);
}

void UICollection_CharacterInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_CollectionCharacterInfo_SetValkyrieData:
        if (auto valkyrie = ValkyrieOf(data))
            SetValkyrieData(*valkyrie);
        break;
    case MessageID::Call_CollectionCharacterInfo_SetValkyrieSkin:
        if (auto valkyrie = ValkyrieOf(data))
        {
            _currentValkytireData = std::move(valkyrie);
            SetBaseInfo();
        }
        break;
    case MessageID::Event_UI_Showed:
        if (!_isInit && data.ValueOr<std::string>("") == DetailName)
        {
            _isInit = true;
            SendMessageImmediate(MessageID::Event_CollectionCharacterInfo_ChangedTap,
                                 UICollection_CharacterInfoTap::Tap::Profile);
        }
        break;
    default:
        break;
    }
}

void UICollection_CharacterInfo::SetValkyrieData(const Data_Character_Valkyrie& valkyrie)
{
    _currentValkytireData = CopyOf(valkyrie);
    if (!_currentValkytireData)
        return;
    _currentValkytireData->SetSkin(0);
    if (SaveManager::RemoveStringFromList(SaveManager::Key::NewValkyries, std::to_string(_currentValkytireData->ID())))
        SendMessage(MessageID::Call_ContentNotice_Update);
    SendMessageImmediate(MessageID::Call_Info_SetCharcterSkillValue, engine::Payload(_currentValkytireData));
    SetBaseInfo();
    SetGrade();
}

void UICollection_CharacterInfo::SetBaseInfo()
{
    const auto& valkyrie = _currentValkytireData;
    if (!valkyrie)
        return;
    if (Name)
        Name->SetText(valkyrie->Name());
    if (UICommonSDImage* sd = CommonSDImage.Get())
    {
        sd->SetSDCharacter(0, valkyrie->SDResourceName().value_or(""), valkyrie->SDSubResourceName1().value_or(""),
                           valkyrie->SDSubResourceName2().value_or(""), valkyrie->Skin);
        sd->SetColor(Tint(*valkyrie));
    }
    if (CV)
        CV->SetText(valkyrie->TableData() ? valkyrie->TableData()->cv : std::string());
    SetFactionIcon(AffiliationBack, AffiliationImages, *valkyrie, DetailName);
    if (_illustRoutine.id != 0)
        StopRoutine(_illustRoutine);
    _illustRoutine = StartRoutine(IllustRoutine());
}

void UICollection_CharacterInfo::SetGrade()
{
    if (_currentValkytireData)
        kit::SetSpriteEntry(Grade, GradeMarkSprites, static_cast<int>(_currentValkytireData->OriginGrade()) - 1,
                                     "grade mark", DetailName);
}

engine::Routine UICollection_CharacterInfo::IllustRoutine()
{
    kit::Show(Illust, false);
    co_await engine::NextFrame();
    UICommonIllustImage* illust = Illust.Get();
    const auto valkyrie = _currentValkytireData;
    if (illust == nullptr || !valkyrie)
        co_return;
    illust->GameObject().SetActive(true);
    illust->SetAlpha(0.0f);
    illust->SetIllustraion(valkyrie->ResourceKey().value_or(""), valkyrie->Skin, false, false, false);
    illust->StandOnStage();
    illust->SetColor(Tint(*valkyrie));
    illust->SetAlphaByTween(1.0f, IllustFadeInDuration, engine::tween::Ease::Linear, nullptr);
}

void UICollection_CharacterInfo::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    SetGrade();
    if (userData && _currentValkytireData)
        if (auto fresh = userData->GetValkyrie(_currentValkytireData->ID()))
            _currentValkytireData = fresh;
    if (_currentValkytireData)
        SendMessage(MessageID::Call_CollectionCharacterInfo_SetValkyrieData, engine::Payload(_currentValkytireData));
}

// The tab switcher.

void UICollection_CharacterInfoTap::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Call_CollectionCharacterInfo_SetValkyrieData);
    AddListener(MessageID::Event_CollectionCharacterInfo_ChangedTap);
}

void UICollection_CharacterInfoTap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_CollectionCharacterInfo_SetValkyrieData)
    {
        if (auto valkyrie = ValkyrieOf(data))
            _currentValkytireData = std::move(valkyrie);
    }
    else if (msgID == MessageID::Event_CollectionCharacterInfo_ChangedTap)
    {
        if (const auto* tap = data.As<Tap>(); tap && *tap != _currentTap && *tap != Tap::None)
            ChangeTap(*tap);
    }
}

void UICollection_CharacterInfoTap::ChangeTap(Tap tap)
{
    const auto container = [this](Tap t) -> engine::GameObject*
    {
        const int index = static_cast<int>(t) - 1;
        return index >= 0 && index < static_cast<int>(TapWindowList.size())
                   ? TapWindowList[static_cast<size_t>(index)].Get()
                   : nullptr;
    };
    if (engine::GameObject* current = container(_currentTap))
        current->SetActive(false);
    if (engine::GameObject* next = container(tap))
        next->SetActive(true);
    if (!_checkTapWindow[tap])
    {
        _checkTapWindow[tap] = true;
        StartRoutine(CreateTapWindow(tap));
    }
    _currentTap = tap;
    SendMessage(MessageID::Call_ChangeAction_Hide);
}

engine::Routine UICollection_CharacterInfoTap::CreateTapWindow(Tap tap)
{
    co_await engine::NextFrame();
    const int index = static_cast<int>(tap) - 1;
    if (index < 0 || index >= static_cast<int>(TapWindowList.size()) || !TapWindowList[static_cast<size_t>(index)])
        co_return;
    const std::string name = std::string("UI/SubUI/") + (tap == Tap::Profile ? TapWindow1Name : TapWindow2Name);
    if (engine::Templates::Instantiate(name, TapWindowList[static_cast<size_t>(index)].Get()) == nullptr)
        co_return;
    if (_currentValkytireData)
        SendMessageImmediate(MessageID::Call_CollectionCharacterInfo_SetValkyrieData,
                             engine::Payload(_currentValkytireData));
}

void UICollection_CharacterInfo_Button_Tap::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CollectionCharacterInfo_ChangedTap);
}

void UICollection_CharacterInfo_Button_Tap::OnMessage(MessageID msgID, MessageListener* sender,
                                                      const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_CollectionCharacterInfo_ChangedTap)
        return;
    const auto* tap = data.As<UICollection_CharacterInfoTap::Tap>();
    const bool mine = tap != nullptr && *tap == Tap;
    kit::Show(Selection, mine);
    kit::Show(Unselection, !mine);
}

void UICollection_CharacterInfo_Button_Tap::OnClickImpl()
{
    SendMessage(MessageID::Event_CollectionCharacterInfo_ChangedTap, Tap);
}

// The profile tab.

void UICollection_CharacterInfo_TapWindow01::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Call_CollectionCharacterInfo_SetValkyrieData);
}

void UICollection_CharacterInfo_TapWindow01::OnMessage(MessageID msgID, MessageListener* sender,
                                                       const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Call_CollectionCharacterInfo_SetValkyrieData)
        return;
    const auto valkyrie = ValkyrieOf(data);
    if (!valkyrie)
        return;
    SetFactionIcon(AffiliationIcon, AffiliationImages, *valkyrie, "UICollection_CharacterInfo_TapWindow01");
    if (Name)
        Name->SetText(valkyrie->Name());
    if (Story)
        Story->SetText(valkyrie->CharacterStory());
    if (const auto& row = valkyrie->TableData())
    {
        const auto text = [](const std::string& key) { return TextManager::Instance().GetText(key); };
        const std::string values[ProfileCount] = {row->age,          row->brithday,     row->height,
                                                  text(row->like2),  text(row->dislike2), text(row->like1),
                                                  text(row->dislike1), row->blood_groups, text(row->star),
                                                  row->weight};
        for (size_t i = 0; i < ProfileTexts.size() && i < ProfileCount; ++i)
            if (ProfileTexts[i])
                ProfileTexts[i]->SetText(values[i]);
    }
    if (StoryScroll)
        StoryScroll->SetVerticalNormalizedPosition(1.0f);
}

// The skill tab.

void UICollection_CharacterInfo_TapWindow02::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Call_CollectionCharacterInfo_SetValkyrieData);
    AddListener(MessageID::Event_CollectionCharacterInfo_OnClick_Skill);
}

void UICollection_CharacterInfo_TapWindow02::OnMessage(MessageID msgID, MessageListener* sender,
                                                       const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_CollectionCharacterInfo_SetValkyrieData)
    {
        if (auto valkyrie = ValkyrieOf(data))
        {
            _currentValkytireData = valkyrie;
            SetSkills(*valkyrie);
        }
    }
    else if (msgID == MessageID::Event_CollectionCharacterInfo_OnClick_Skill)
    {
        auto* item = dynamic_cast<UICollection_CharacterInfo_SkillListItem*>(sender);
        if (item != nullptr && std::any_of(_skillItems.begin(), _skillItems.end(),
                                           [item](const auto& ref) { return ref.Get() == item; }))
            Select(*item);
    }
}

void UICollection_CharacterInfo_TapWindow02::SetSkills(const Data_Character_Valkyrie& valkyrie)
{
    if (engine::GameObject* content = SkillItemContent.Get())
    {
        std::vector<engine::GameObject*> children;
        for (size_t i = 0; i < content->ChildCount(); ++i)
            children.push_back(content->GetChild(i));
        for (engine::GameObject* child : children)
            engine::GameObject::Destroy(child);
    }
    _skillItems.clear();
    struct Entry
    {
        Type_Skill type;
        size_t index;
        int32_t rank;
    };
    static constexpr Entry Order[] = {
        {Type_Skill::Passive, 0, 0}, {Type_Skill::Leader, 0, 0}, {Type_Skill::Active, 0, 1},
        {Type_Skill::Active, 0, 2},  {Type_Skill::Active, 0, 3}, {Type_Skill::Active, 1, 1},
        {Type_Skill::Active, 1, 2},  {Type_Skill::Active, 1, 3}, {Type_Skill::Awaken, 0, 0},
    };
    for (const Entry& entry : Order)
    {
        const auto skills = valkyrie.GetSkillDataByType(entry.type);
        std::shared_ptr<Data_Skill> skill;
        if (entry.index < skills.size() && skills[entry.index])
        {
            skill = skills[entry.index]->Copy();
            skill->SetLevel(ShownSkillLevel);
        }
        engine::GameObject* object = engine::Templates::Instantiate(SkillListItemObject, SkillItemContent.Get());
        auto* item = object ? object->GetComponent<UICollection_CharacterInfo_SkillListItem>() : nullptr;
        if (item == nullptr)
            continue;
        item->Set(std::move(skill), entry.rank);
        _skillItems.emplace_back(item);
    }
    if (!_skillItems.empty() && _skillItems.front())
        _skillItems.front()->SendMessageImmediate(MessageID::Event_CollectionCharacterInfo_OnClick_Skill,
                                                  engine::Payload());
    if (SkillScroll)
        SkillScroll->SetHorizontalNormalizedPosition(0.0f);
}

void UICollection_CharacterInfo_TapWindow02::Select(UICollection_CharacterInfo_SkillListItem& item)
{
    const auto& skill = item.SkillData;
    if (SkillName)
        SkillName->SetText(skill ? skill->Name().value_or("") : std::string());
    if (Button_Condition)
        Button_Condition->SetConditionInfo(skill ? skill->TableData() : nullptr);
    if (SkillInfo)
    {
        SkillInfo->SetText("");
        if (skill && (skill->Type == Type_Skill::Leader || skill->Type == Type_Skill::Passive))
            SkillInfo->SetText(skill->Explication().value_or(""));
        else if (skill)
            if (auto explication = skill->GetSkillExplication(item.Rank))
            {
                auto request = std::make_shared<Msg_BattleGetSkillValue>();
                request->SkillExplicationInfo = *explication;
                request->CharacterID = skill->CharacterID;
                request->SkillID = skill->ID();
                request->SkillLevel = ShownSkillLevel;
                request->SkillRank = item.Rank;
                engine::Ref<engine::ui::Text> target = SkillInfo;
                request->Callback = [target](const std::string& text)
                {
                    if (target)
                        target->SetText(text);
                };
                SendMessageImmediate(MessageID::Call_Info_GetSkillValue, engine::Payload(request));
            }
    }
    for (const auto& other : _skillItems)
        if (other)
            other->SetSelected(other.Get() == &item);
}

void UICollection_CharacterInfo_SkillListItem::Set(std::shared_ptr<Data_Skill> skill, int32_t rank)
{
    SkillData = std::move(skill);
    Rank = rank;
    kit::Show(Selection, false);
    kit::Show(ActiveSkill, false);
    kit::Show(PassiveSkill, false);
    kit::Show(LeaderSkill, false);
    if (!SkillData)
        return;
    switch (SkillData->Type)
    {
    case Type_Skill::Active:
    case Type_Skill::Awaken:
        kit::Show(ActiveSkill, true);
        // A skill without its card picture shows the bare card.
        if (ActiveCardImage)
            kit::Show(ActiveCardImage, ui_sprite::Apply(*ActiveCardImage, ResourceLoad::GetSkillImage(
                                                                                      SkillData->Image_Card().value_or(""))));
        if (ActiveRank)
            ActiveRank->SetText(rank > 0 ? std::to_string(rank) : std::string());
        break;
    case Type_Skill::Leader:
        kit::Show(LeaderSkill, true);
        break;
    case Type_Skill::Passive:
        kit::Show(PassiveSkill, true);
        if (PassiveIcon)
            kit::Show(PassiveIcon, ui_sprite::Apply(*PassiveIcon, ResourceLoad::GetSkillImage(
                                                                              SkillData->Image_IconName().value_or(""))));
        break;
    default:
        break;
    }
}

void UICollection_CharacterInfo_SkillListItem::SetSelected(bool selected)
{
    kit::Show(Selection, selected);
    if (Window)
        Window->Transform().SetLocalPosition({0.0f, selected ? SelectionY : 0.0f, 0.0f});
}

void UICollection_CharacterInfo_SkillListItem::OnClickImpl()
{
    SendMessage(MessageID::Event_CollectionCharacterInfo_OnClick_Skill);
}

// The buttons.

void UICollection_CharacterInfo_Button_Step::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_CollectionCharacterInfo_SetValkyrieData);
    AddListener(MessageID::Call_CollectionCharacterInfo_CustomGacha);
}

void UICollection_CharacterInfo_Button_Step::OnMessage(MessageID msgID, MessageListener* sender,
                                                       const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_CollectionCharacterInfo_SetValkyrieData)
    {
        if (auto valkyrie = ValkyrieOf(data))
            _valkyrieData = std::move(valkyrie);
    }
    else if (msgID == MessageID::Call_CollectionCharacterInfo_CustomGacha)
        kit::Show(Window, data.ValueOr<int32_t>(0) > 0);
}

void UICollection_CharacterInfo_Button_Step::OnClickImpl()
{
    if (_valkyrieData && (!Window || Window->ActiveSelf()))
        SendMessage(Step < 0 ? MessageID::Event_CollectionCharacterInfo_PrevCharacter
                             : MessageID::Event_CollectionCharacterInfo_NextCharacter,
                    engine::Payload(_valkyrieData));
}

void UICollection_CharacterInfo_Button_CustomGacha::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_CollectionCharacterInfo_SetValkyrieData);
    AddListener(MessageID::Call_CollectionCharacterInfo_CustomGacha);
}

void UICollection_CharacterInfo_Button_CustomGacha::OnMessage(MessageID msgID, MessageListener* sender,
                                                              const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_CollectionCharacterInfo_SetValkyrieData)
    {
        if (auto valkyrie = ValkyrieOf(data))
            _valkyrieData = std::move(valkyrie);
        kit::Show(Window, _customGacha);
    }
    else if (msgID == MessageID::Call_CollectionCharacterInfo_CustomGacha)
    {
        _customGacha = true;
        kit::Show(Window, true);
    }
}

void UICollection_CharacterInfo_Button_CustomGacha::OnClickImpl()
{
    if (_customGacha)
        SendMessage(MessageID::Event_Gacha_OnClick_Character);
}

void UICollection_CharacterInfo_Button_Story::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_CollectionCharacterInfo_SetValkyrieData);
}

void UICollection_CharacterInfo_Button_Story::OnMessage(MessageID msgID, MessageListener* sender,
                                                        const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Call_CollectionCharacterInfo_SetValkyrieData)
        return;
    if (auto valkyrie = ValkyrieOf(data))
    {
        _currentValkytireData = std::move(valkyrie);
        kit::Show(Dim, !_currentValkytireData->IsEnable());
    }
}

void UICollection_CharacterInfo_Button_Story::OnFirstClickImpl()
{
    if (Dim && Dim->ActiveSelf())
        return;
    SendMessageImmediate(MessageID::Call_UI_Set, std::string("UIStory"));
    // The story screen's heroine-story filter.
    AfterPush(*this, MessageID::Event_Story_FilterChange, engine::Payload(int32_t{1}));
}

void UICollection_CharacterInfo_Button_Skin::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Character_skin>())
        _valkyrie_SkinData.push_back(row);
}

void UICollection_CharacterInfo_Button_Skin::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id : {MessageID::Call_CollectionCharacterInfo_SetValkyrieData,
                         MessageID::Call_CollectionCharacterInfo_SetValkyrieSkin,
                         MessageID::Event_CharacterInfo_Click_SkinChoice})
        AddListener(id);
}

bool UICollection_CharacterInfo_Button_Skin::HasSkins() const
{
    return _currentValkytireData &&
           std::any_of(_valkyrie_SkinData.begin(), _valkyrie_SkinData.end(),
                       [id = _currentValkytireData->ID()](const auto& row) { return row && row->charactor_id == id; });
}

void UICollection_CharacterInfo_Button_Skin::OnMessage(MessageID msgID, MessageListener* sender,
                                                       const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_CollectionCharacterInfo_SetValkyrieData:
        if (auto valkyrie = ValkyrieOf(data))
        {
            _currentValkytireData = CopyOf(*valkyrie);
            if (_currentValkytireData)
                _currentValkytireData->SetSkin(0);
            kit::Show(Dim, !HasSkins() || !valkyrie->IsEnable());
        }
        break;
    case MessageID::Call_CollectionCharacterInfo_SetValkyrieSkin:
        if (auto valkyrie = ValkyrieOf(data))
            _currentValkytireData = std::move(valkyrie);
        break;
    case MessageID::Event_CharacterInfo_Click_SkinChoice:
        if (auto choice = data.As<UICharacterInfo_Button_SkinList_item::InfoSkinData>(); choice && _currentValkytireData)
        {
            const int32_t skin = choice->SkiID();
            const auto user = _userData;
            const bool owned = skin == 0 || (user && std::ranges::find(user->ValkyrieSkinIDs(), skin) !=
                                                         user->ValkyrieSkinIDs().end());
            if (!owned)
            {
                SendMessageImmediate(MessageID::Event_CharacterInfo_SkinSelected, false);
                return;
            }
            _currentValkytireData->SetSkin(skin);
            SendMessage(MessageID::Call_CollectionCharacterInfo_SetValkyrieSkin, engine::Payload(_currentValkytireData));
            SendMessage(MessageID::Call_UI_Pop);
        }
        break;
    default:
        break;
    }
}

void UICollection_CharacterInfo_Button_Skin::OnClickImpl()
{
    if (!_currentValkytireData)
        return;
    if (!HasSkins())
    {
        SendMessage(MessageID::Call_Popup_ShowToast, TextManager::Instance().GetText("ui_popup_limit_skin"));
        return;
    }
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(PopupName));
    auto info = std::make_shared<Msg_Characters_SkinInfo>();
    info->CurrentvalkyrieDataID = _currentValkytireData->ID();
    info->SendSkinTable = _valkyrie_SkinData;
    AfterPush(*this, MessageID::Event_CharacterInfo_SkinData_Load, engine::Payload(info));
    SendMessage(MessageID::Event_CharacterInfo_Call_SkinIndex, _currentValkytireData->Skin);
}

std::vector<std::pair<std::string, bool>> UICollection_CharacterInfo_Button_Voice::VoicesOf(int32_t id)
{
    std::vector<std::pair<std::string, bool>> voices;
    std::shared_ptr<const Table_Voice> row;
    for (const auto& candidate : Table_Manager::Instance().GetDataList<Table_Voice>())
        if (candidate && candidate->id == id)
        {
            row = candidate;
            break;
        }
    if (!row)
        return voices;
    const std::string* columns[] = {&row->ingame_hit, &row->ingame_start, &row->ingame_move, &row->skill_1,
                                    &row->skill_2,    &row->ingame_dead,  &row->ingame_win,  &row->ingame_lose,
                                    &row->ui_base,    &row->ui_exceed,    &row->ui_lvup,     &row->ui_choice,
                                    &row->ui_get,     &row->etc_logo,     &row->etc_name,    &row->etc_legion,
                                    &row->etc_intro};
    for (const std::string* column : columns)
    {
        // Each column holds one or more names joined by "#"; an empty column is one empty name.
        size_t start = 0;
        while (true)
        {
            const size_t end = column->find('#', start);
            voices.emplace_back(column->substr(start, end == std::string::npos ? std::string::npos : end - start),
                                column == &row->etc_logo);
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
    return voices;
}

void UICollection_CharacterInfo_Button_Voice::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_CollectionCharacterInfo_SetValkyrieData);
}

void UICollection_CharacterInfo_Button_Voice::OnMessage(MessageID msgID, MessageListener* sender,
                                                        const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Call_CollectionCharacterInfo_SetValkyrieData)
        return;
    auto valkyrie = ValkyrieOf(data);
    if (!valkyrie)
        return;
    _currentValkytireData = std::move(valkyrie);
    _index = 0;
    _voices.clear();
    _voiceLogoCheck.clear();
    for (auto& [name, logo] : VoicesOf(_currentValkytireData->ID()))
    {
        _voices.push_back(std::move(name));
        _voiceLogoCheck.push_back(logo);
    }
}

void UICollection_CharacterInfo_Button_Voice::OnClickImpl()
{
    if (_voices.empty())
        return;
    const auto index = static_cast<size_t>(_index);
    SendMessage(_voiceLogoCheck[index] ? MessageID::Call_Audio_Voice_Logo : MessageID::Call_Audio_Voice_LastOne,
                _voices[index]);
    _index = (_index + 1) % static_cast<int>(_voices.size());
}
