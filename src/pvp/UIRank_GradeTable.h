#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class UIRank_Grade;
namespace engine::ui
{
class Image;
}

/// The ladder picture with the player's grade highlighted, and the grade rows, filled in table
/// order, each band starting where the row before ended.
class UIRank_GradeTable : public UIBase
{
public:
    std::vector<engine::Ref<engine::ui::Image>> Icon_Mark;
    std::vector<std::string> MarkImages;
    std::vector<engine::Ref<engine::ui::Image>> Tiers;
    std::vector<std::string> OnImages;
    std::vector<engine::Ref<UIRank_Grade>> GradeRows;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AwakeImpl() override;

private:
    void Highlight();
};
