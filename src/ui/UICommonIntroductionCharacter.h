#pragma once
// The introduction card of a revealed heroine.

#include <memory>
#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "core/Type_ValkyrieGrade.h"
#include "engine/Ref.h"

class Data_User;
class Table_Character;
class UICommonIllustImage;

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// Fills itself from the heroine's table row: illustration, names, voice actor, the
/// first-get introduction with its voice, and the grade badge; for a transcendence the
/// grade reached, whose effect and sound play on Call_Workshop_Trans_GradeChange_Mark.
/// Absent parts are skipped.
class UICommonIntroductionCharacter : public MessageListener
{
public:
    engine::Ref<UICommonIllustImage> Image_Illust;
    engine::Ref<engine::ui::Image> Image_Normal;
    engine::Ref<engine::ui::Image> Image_NormalFace;
    engine::Ref<engine::ui::Image> Image_Grade;
    std::vector<engine::Ref<engine::ui::Text>> TMP_Name;
    std::vector<engine::Ref<engine::ui::Text>> TMP_NameEng;
    engine::Ref<engine::ui::Text> TMP_CV;
    engine::Ref<engine::ui::Text> TMP_Introduce;
    /// Grade badges: entry g − 1 for grade g.
    std::vector<std::string> Sprites_Grade;
    engine::Ref<engine::GameObject> SRFx;
    engine::Ref<engine::GameObject> SSRFx;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    void Set(const Table_Character& table);
    void TransSet(const Table_Character& table, const Data_User& user);

    Type_ValkyrieGrade ValkyrieGrade() const { return _valkyrieGrade; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnDisable() override;

private:
    void Fill(const Table_Character& table);
    void ShowGrade(int grade);

    Type_ValkyrieGrade _valkyrieGrade = Type_ValkyrieGrade::N;
    bool _trans = false;
};
