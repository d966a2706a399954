#pragma once
// The panels of the scenario authoring tool: the row editor, the scenario panel and its two
// lists, the line editor and its list, the Files window, the position window and the tab
// and window switches. They are components of the authoring scene that call
// Production_Manager directly and refresh when it announces a change; labels and toasts are
// the tool's own Korean literals.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "story/StoryRecords.h"
#include "ui/Story_Position.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Dropdown;
class Image;
class InputField;
class Text;
class Toggle;
} // namespace ui
} // namespace engine

namespace authoring_panel
{
/// The text an option list shows (empty without options).
std::string Shown(const engine::ui::Dropdown& drop);
/// The index of the first option reading `text`, or -1.
int FindOption(const engine::ui::Dropdown& drop, const std::string& text);
/// The built-in story backgrounds by name.
std::vector<std::string> BackgroundNames();
} // namespace authoring_panel

/// The row editor of the current scenario.
class UISequence : public engine::Component
{
public:
    engine::Ref<engine::ui::InputField> InputID;
    engine::Ref<engine::ui::Toggle> SkipToggle;
    engine::Ref<engine::ui::Dropdown> ObjectNameDrop;
    engine::Ref<engine::ui::Dropdown> DropProdKinds;
    engine::Ref<engine::ui::Dropdown> DropProd;
    engine::Ref<engine::ui::Dropdown> DropScript;
    engine::Ref<engine::ui::InputField> InputEmotion;
    engine::Ref<engine::ui::InputField> InputValue;
    engine::Ref<engine::ui::InputField> InputResourcesTexture;
    engine::Ref<engine::ui::Dropdown> DropResourcesBackground;
    engine::Ref<engine::ui::Dropdown> DropResoucesSound;
    engine::Ref<engine::ui::Button> CreateButton;
    engine::Ref<engine::ui::Button> ModifyButton;
    engine::Ref<engine::ui::Button> RemoveButton;
    engine::Ref<engine::ui::Button> ClearButton;
    engine::Ref<engine::GameObject> Create;
    engine::Ref<engine::GameObject> Modify;
    engine::Ref<engine::GameObject> Remove;

    void OnClickClrear();
    void InitInfo();
    void OnClickCreate();
    void OnClickModify();
    void OnClickRemove();
    void OnChangeProdKinds(int index);
    void OnChangeTarget(int index);
    void SetSelectSequence(const Conversation_Sequence& row);
    void SetProdKeyDropList();
    void SetScriptListDown();
    const Conversation_Sequence* Picked() const { return _selected; }

protected:
    void Start() override;

private:
    /// The row the fields describe; false when `InputID` is no whole number.
    bool BuildRow(Conversation_Sequence& row) const;
    void ShowResource(bool text, bool background, bool sound);

    const Conversation_Sequence* _selected = nullptr;
};

class UIProduction;

/// An entry of the scenario list.
class UIProduction_DataList_Item : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> Label;
    engine::Ref<engine::ui::Button> Button;

    void SetInfo(std::shared_ptr<Conversation_Scenario> scenario, UIProduction* owner);
    const std::shared_ptr<Conversation_Scenario>& Scenario() const { return _scenario; }

private:
    std::shared_ptr<Conversation_Scenario> _scenario;
    engine::Ref<UIProduction> _owner;
};

/// The scenario file panel: name, row count, search, and create, load, rename, delete.
class UIProduction : public engine::Component
{
public:
    static constexpr float ArrDelay = 0.1f;

    engine::Ref<engine::ui::InputField> InputScenarioName;
    engine::Ref<engine::ui::InputField> InputProductionCount;
    engine::Ref<engine::ui::InputField> InputSearch;
    engine::Ref<engine::GameObject> Content;
    engine::Ref<engine::GameObject> Create;
    engine::Ref<engine::GameObject> Modify;
    engine::Ref<engine::GameObject> Remove;
    engine::Ref<engine::ui::Button> CreateButton;
    engine::Ref<engine::ui::Button> LoadScenarioButton;
    engine::Ref<engine::ui::Button> ModifyButton;
    engine::Ref<engine::ui::Button> RemoveButton;
    engine::Ref<engine::ui::Button> ClearButton;
    engine::Ref<engine::ui::Button> SearchButton;
    engine::Ref<engine::ui::Button> SearchResetButton;
    engine::Ref<engine::ui::Button> ReloadButton;

    void OnClickCreate();
    void OnClickLoadScenario();
    void OnClickModify();
    void OnClickRemove();
    void OnClickClear();
    void SearchScenario();
    void SearchReset();
    void ReLoadScenario();
    void SetScenarioArr();
    void SetProdInfo(std::shared_ptr<Conversation_Scenario> scenario, UIProduction_DataList_Item* entry);
    const std::shared_ptr<Conversation_Scenario>& Picked() const { return _picked; }

protected:
    void Awake() override;
    void Start() override;

private:
    std::shared_ptr<Conversation_Scenario> _picked;
    engine::Ref<UIProduction_DataList_Item> _pickedEntry;
    std::vector<engine::Ref<engine::GameObject>> _scenarioArr;
};

/// The list of every scenario, rebuilt on each change. Entries are named "Scenario_" + the
/// scenario's name (rows "Row_" + ID, lines "Line_" + key), so that scripts can pick one.
class UIProduction_DataList : public engine::Component
{
public:
    engine::Ref<engine::GameObject> Content;
    std::string ItemTemplate;
    engine::Ref<UIProduction> Production;

    void SetListItem();

protected:
    void Awake() override;
};

/// An entry of the row list: the row's cells, its kind's background, its skip mark.
class UIProduction_ListItem : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> IDNumber;
    engine::Ref<engine::ui::Text> TargetObjectName;
    engine::Ref<engine::ui::Text> Tag;
    engine::Ref<engine::ui::Text> ProductionKey;
    engine::Ref<engine::GameObject> SkipPoint;
    engine::Ref<engine::ui::Image> BackGround;
    engine::Ref<engine::GameObject> Disable;
    std::array<std::string, 5> BackGroundImage;
    engine::Ref<engine::ui::Button> Button;

    void SetInfo(const Conversation_Sequence& row, size_t position);
    /// A press picks the row; a release at another position would store the new order (the
    /// entries are not dragged, so the position stays).
    void OnDown();
    void OnRelease();

private:
    const Conversation_Sequence* _row = nullptr;
    size_t _position = 0;
    size_t _downPosition = 0;
    bool _isHeld = false;
};

/// The rows of the current scenario, rebuilt on each change.
class UIProduction_List : public engine::Component
{
public:
    engine::Ref<engine::GameObject> Content;
    std::string ItemTemplate;

    void ResetItems();

protected:
    void Awake() override;
};

/// The dialogue line editor: key, talker and line in one of four languages.
class UIText : public engine::Component
{
public:
    engine::Ref<engine::ui::InputField> ScriptKeyInput;
    engine::Ref<engine::ui::InputField> TalkerInput;
    engine::Ref<engine::ui::InputField> ScriptInput;
    engine::Ref<engine::ui::Dropdown> LanguageDrop;
    engine::Ref<engine::ui::Button> ClearButton;
    engine::Ref<engine::ui::Button> ModifyButton;
    engine::Ref<engine::ui::Button> CsvToXlscButton;
    engine::Ref<engine::ui::Button> XlscToCsvButton;
    engine::Ref<engine::ui::Button> ExtractScenarioButton;

    void OnClickClrear();
    void OnClickModify();
    void SetTextInfo(std::shared_ptr<const Conversation_Text> line);

protected:
    void Awake() override;
    void Start() override;

private:
    std::shared_ptr<const Conversation_Text> _picked;
};

class UIText_List_Item : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> Label;
    engine::Ref<engine::ui::Button> Button;

    void SetInfo(std::shared_ptr<const Conversation_Text> line, UIText* owner);

private:
    std::shared_ptr<const Conversation_Text> _line;
    engine::Ref<UIText> _owner;
};

/// Every loaded line by key, rebuilt on each change.
class UIText_List : public engine::Component
{
public:
    engine::Ref<engine::GameObject> Content;
    std::string ItemTemplate;
    engine::Ref<UIText> Text;

    void SetListItem();

protected:
    void Awake() override;
};

/// The documents folder and the runtime exports.
class UIFiles_Window : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> CurrentClientPath;
    engine::Ref<engine::ui::InputField> InputClientPath;
    engine::Ref<engine::ui::Button> ButtonChangePath;
    engine::Ref<engine::ui::Button> ButtonConvertAllScenarioToCsv;
    engine::Ref<engine::ui::Button> ButtonConvertSelectedScenarioToCsv;
    engine::Ref<engine::ui::Button> ButtonConvertScripToCsv;

    void OnClickChangePath();

protected:
    void Awake() override;
};

/// A file entry: an index and a name, the name shown.
class UIFiles_List_Item : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> Label;

    void SetInfo(int index, std::string name);
    int Index() const { return _index; }
    const std::string& Name() const { return _name; }

private:
    int _index = 0;
    std::string _name;
};

/// The Files window's switch: the window over the file and tool buttons.
class UIFiles_TabControl : public engine::Component
{
public:
    engine::Ref<engine::GameObject> Files;
    engine::Ref<engine::GameObject> Tools;
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Button> FilesButton;
    engine::Ref<engine::ui::Button> CloseButton;

protected:
    void Awake() override;
};

/// The tool window's switch.
class UITools_TabControl : public engine::Component
{
public:
    engine::Ref<engine::GameObject> Files;
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Button> OpenButton;
    engine::Ref<engine::ui::Button> CloseButton;

    void OnClickPop();

protected:
    void Awake() override;
};

/// The scenario window's switch.
class UIProduction_TabControl : public engine::Component
{
public:
    engine::Ref<engine::GameObject> Up;
    engine::Ref<engine::GameObject> WindowProduction;
    engine::Ref<engine::ui::Button> UpButton;
    engine::Ref<engine::ui::Button> CloseButton;

protected:
    void Awake() override;
};

/// The three pages of the tool window: 0 the row editor (shown at wake), 1 the scenario
/// panel, 2 the line editor.
class UIToolsWindow_Tab : public engine::Component
{
public:
    std::array<engine::Ref<engine::GameObject>, 3> Tab;
    std::array<engine::Ref<engine::ui::Image>, 3> ButtonsBacks;
    std::array<std::string, 2> ButtonImages; // selected, not selected
    std::array<engine::Ref<engine::ui::Button>, 3> Buttons;

    void OnClcikSequence() { ShowPage(0); }
    void OnClcikProduction() { ShowPage(1); }
    void OnClcikText() { ShowPage(2); }

protected:
    void Awake() override;

private:
    void ShowPage(size_t page);
};

/// The open and close buttons of the position window.
class UIStoryTool_Position : public engine::Component
{
public:
    engine::Ref<engine::ui::Button> ButtonPosition;
    engine::Ref<engine::ui::Button> ButtonExit;
    engine::Ref<engine::GameObject> Position;
    engine::Ref<engine::GameObject> Window;

protected:
    void Awake() override;
};

/// One character key's position and scale, typed and saved.
class UIStoryTool_PositionWindow : public engine::Component
{
public:
    engine::Ref<engine::ui::Dropdown> DropDown_Character;
    engine::Ref<engine::ui::InputField> Input_PosX;
    engine::Ref<engine::ui::InputField> Input_PosY;
    engine::Ref<engine::ui::InputField> Input_ScaleX;
    engine::Ref<engine::ui::InputField> Input_ScaleY;
    engine::Ref<engine::ui::Button> Button_Init;
    engine::Ref<engine::ui::Button> Button_Save;

    /// Shows the stored entry of the key now shown ("0" in every field without one).
    void ShowEntry();
    /// Saves the typed values for the shown key; a field that is no decimal stores nothing.
    void Save();

protected:
    void Awake() override;
};
