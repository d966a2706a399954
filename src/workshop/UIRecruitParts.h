#pragma once
// The recruit window's production panel: the recipe's material and faction slots, the owned
// material buttons, the left information panel and the production, random, history and close
// buttons.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Type_Affiliation.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

class UICommonRewardSlot;
namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// Redraws from the player model whenever the model is delivered or updated.
template <class Base> class UIRecruitModelDrawn : public Base
{
public:
    void SetUserData(std::shared_ptr<Data_User> userData) override
    {
        Base::SetUserData(userData);
        DrawModel();
    }
    void UpdateUserData(std::shared_ptr<Data_User> userData) override
    {
        Base::UpdateUserData(userData);
        DrawModel();
    }

protected:
    virtual void DrawModel() = 0;
};

/// The production panel: shown in production mode, with the faction or the base material
/// window for the selected kind, the notice when too few are owned and the allowed range.
class UIRecruit_ProductionMode : public UIBase
{
public:
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::GameObject> AffiliationWindow;
    engine::Ref<engine::GameObject> MaterialWindow;
    engine::Ref<engine::GameObject> NoticeWindow;
    engine::Ref<engine::ui::Text> Notice;
    engine::Ref<engine::ui::Text> SelectedItemName;
    engine::Ref<engine::ui::Text> SelectedValueRange;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void Select(int32_t itemID, bool faction);
    void DrawTexts();

    int32_t _itemID = 0;
    bool _faction = true;
};

/// One of the recipe's three base material slots.
class UIRecruit_MaterialSlot : public UIButtonBase
{
public:
    enum class Material
    {
        Material_Type1 = 0,
        Material_Type2 = 1,
        Material_Type3 = 2
    };

    Material MaterialType = Material::Material_Type1;
    engine::Ref<engine::GameObject> Empty;
    engine::Ref<engine::GameObject> Production;
    engine::Ref<engine::GameObject> Added;
    engine::Ref<engine::GameObject> Selection;
    engine::Ref<engine::ui::Text> Count;
    std::vector<engine::Ref<engine::ui::Image>> Icons;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    int32_t ItemID() const { return static_cast<int32_t>(MaterialType) + 1; }

protected:
    void AddMessageListener() override;
    void Start() override;
    void OnClickImpl() override;
};

/// The recipe's faction material slot.
class UIRecruit_AffiliationSlot : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Empty;
    engine::Ref<engine::GameObject> Production;
    engine::Ref<engine::GameObject> Added;
    engine::Ref<engine::GameObject> Selection;
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> Count;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    int32_t _itemID = 0;
};

/// An owned faction material, one button per faction: the count left after the recipe.
class UIRecruitMaterialInfo_Affiliation : public UIRecruitModelDrawn<UIButtonBase>
{
public:
    Type_Affiliation Affiliation = Type_Affiliation::None;
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::GameObject> Selection;
    engine::Vector2 SelectionPosition;
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> Count;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    int32_t ItemID() const { return _itemID; }

    /// The item of a faction: Rosemary 4, Volkslock 5, Fairysong 6, Zwaensara 7, VeltraSeal 9.
    static int32_t ItemOf(Type_Affiliation affiliation);

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
    void DrawModel() override;

private:
    void Place(bool selected);
    void DrawCount();

    int32_t _itemID = 0;
    int32_t _selectedCount = 0;
    bool _selected = false;
};

/// The owned count of the selected base material, less the recipe's.
class UIRecruitMaterialInfo_Material : public UIBase
{
public:
    engine::Ref<UICommonRewardSlot> ItemSlot;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Draw();

    int32_t _itemID = 0;
    int32_t _selectedCount = 0;
};

/// The left panel: the empty hint, the production hint, the start effect and the note that
/// a production is under way.
class UIRecruit_LeftInfo : public UIRecruitModelDrawn<UIBase>
{
public:
    engine::Ref<engine::GameObject> Empty;
    engine::Ref<engine::GameObject> Production;
    engine::Ref<engine::GameObject> Notice;
    engine::Ref<engine::GameObject> StartFx;
    engine::Ref<engine::GameObject> EmptyNorne;
    /// The hint inside `Empty` that asks for a tap on an empty slot: shown only while one is.
    engine::Ref<engine::GameObject> EmptyHint;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Update() override;
    /// The note that a production is under way, and the empty-slot hint.
    void DrawModel() override;

private:

    float _startFxLeft = 0.0f;
};

/// Starts the production; disabled while the recipe is incomplete or no kit is owned.
class UIRecruit_Button_Production : public UIRecruitModelDrawn<UIButtonBase>
{
public:
    static constexpr int32_t NeededKits = 1;

    engine::Ref<engine::GameObject> Disable;
    engine::Ref<engine::ui::Text> Value;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    bool IsDisabled() const { return !_enabled || _lack; }

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
    /// The kits owned.
    void DrawModel() override;

private:
    void DrawState();

    bool _enabled = false;
    bool _lack = true;
};

/// Fills a random recipe.
class UIRecruit_Button_Random : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Opens the latest productions.
class UIRecruit_Button_RecentHistory : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Back to the slots.
class UIRecruit_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
