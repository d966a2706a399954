#pragma once
// The automatic rune study popup.

#include <map>
#include <memory>
#include <vector>

#include "core/EnumName.h"
#include "engine/Ref.h"
#include "model/Data_Affiliation.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine
class UIWorkshopAffiliation_AutoStudy_Button_Number;

#define GC_LIST_UIWorkshopAffiliation_AutoStudy_Window_AutoStudyType(X) X(Type1, 0) X(Type2, 1)

/// Studies the selected rune again and again: up to a chosen level (Type1) or a chosen number
/// of times (Type2). One request at a time: after each answer a one-second bar runs, the
/// result is toasted and the research tab redraws, then the next request goes out. Input is
/// locked from the first request to the close; the run ends at the target, at level 7 or at
/// the first server error.
class UIWorkshopAffiliation_AutoStudy_Window : public UIBase
{
public:
    GC_NESTED_ENUM(AutoStudyType, GC_LIST_UIWorkshopAffiliation_AutoStudy_Window_AutoStudyType);

    static constexpr float StudyActionTime = 1.0f;

    engine::Ref<engine::GameObject> AutoStudyWindow;
    engine::Ref<engine::GameObject> AutoStudyingWindow;
    std::vector<engine::Ref<UIWorkshopAffiliation_AutoStudy_Button_Number>> Numbers;
    engine::Ref<engine::GameObject> StudyingBar;
    engine::Ref<engine::ui::Text> StudyingRate;
    engine::Ref<engine::ui::Text> Progress;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    AutoStudyType SelectionType() const { return selectionType; }
    int32_t SelectionNumber() const { return selectionNumber; }
    int32_t RequestCount() const { return requestCount; }
    bool IsRunning() const { return running; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    void SelectType(AutoStudyType type);
    void StartRun();
    void SendRequest();
    void OnStudied();
    void Close();
    void SetBar(float width);

    std::map<AutoStudyType, std::vector<int32_t>> numbersPerType;
    std::map<AutoStudyType, int32_t> lastNumber;
    AutoStudyType selectionType = AutoStudyType::Type1;
    int32_t selectionNumber = 0;
    std::shared_ptr<Data_Affiliation::Rune> selectedRune;
    float studyingBarWidth = 0.0f;
    int32_t requestCount = 0;
    bool running = false;
    bool closed = false;
    // The bar animation after a reply: elapsed time, or below 0 when none runs.
    float animation = -1.0f;
    bool lastResult = false;
};
