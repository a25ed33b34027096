#pragma once

#include "engine/Handle.h"
#include "merge/ModeBtn.h"

namespace qb {

class MergeGame;

// The merge mode's button on the drawing screen: shown from the remote MergeShowLv on (when
// MergeGameEnable), badged when it first appears, and offering the entry popup ("MERGE_GAME")
// at MergeShowPopLv and the MergeShowPopsLv levels until the player has entered the mode.
// A tap opens the merge screen.
class MergeButton : public ModeBtn {
public:
    engine::Handle<MergeGame> _mergeGame;

    std::string SAVE_KEY_SHOWN() const override { return "MERGE_GAME_POPUP_SHOWN"; }
    std::string SAVE_KEY() const override { return "MERGE_GAME_BATCH"; }
    std::string SAVE_KEY_MODE_SHOWN() const override { return "MERGE_GAME_MODE_SHOWN"; }
    bool RCEnable() const override;
    int RCLevel() const override;
    int RCPopupLevel() const override;
    std::vector<int> RCPopupsLevel() const override;

    void OnClickButton() override;
    void OnChangeBatch() override;
    void OnPopView() override;
    // Badges the button when the level the player is about to play is MergeShowLv.
    void CheckStage();

protected:
    void Start() override;

private:
    static bool RemoteFetched();
};

}  // namespace qb
