#pragma once
// The stage flow's content-open check after a win.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/view/tutorial/BattleContentOpenCheck.h"

class Data_User;
class Table_Contents_open_info;

/// Finds the content that a victory has just opened (by the stage cleared, or by the account
/// level reached) and whose opening has not been presented yet, the highest priority first.
/// `Move` presents it: records it as presented, closes the result screen and lets navigation
/// take the player to the content, where the unlock popup starts its tutorial or tooltip.
/// Whether an opening was presented is a per-user setting, "CheckOpenContents_ResultPopup"
/// followed by the row's id.
class StageContentOpenCheck : public BattleContentOpenCheck
{
public:
    /// The open-info row kinds this check knows: opened by account level or by a stage clear.
    static constexpr int32_t LimitLevel = 1;
    static constexpr int32_t LimitStage = 2;

    /// Chooses the pending content for the stage just cleared and keeps it.
    void Set(int32_t stageID, bool levelUp, std::shared_ptr<Data_User> userData);
    /// Whether there is a content to present: a player was given, no tutorial runs and a
    /// content was chosen.
    bool IsTutorialPlay() const;
    /// The chosen content's name; empty when there is nothing to present.
    std::string GetTutorialName() const;
    bool Move() override;

    const std::shared_ptr<const Table_Contents_open_info>& ContentsOpenInfo() const { return _contentsOpenInfo; }

    /// The per-user marker of an opening already presented.
    static bool IsShown(int32_t contentID);
    static void SetShown(int32_t contentID);

private:
    int32_t _stageID = 0;
    std::shared_ptr<Data_User> _userData;
    bool _levelUp = false;
    std::shared_ptr<const Table_Contents_open_info> _contentsOpenInfo;
};
