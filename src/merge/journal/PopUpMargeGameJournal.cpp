/*
 * Builds the journal's pages and family buttons once, refreshes them on later showings, and
 * scrolls to a chosen family. Pages and buttons are created in the order of Kinds, the same order
 * SetScroll uses to find its index. Closing goes through an optional animation that Update
 * watches, and CloseAnimEnd does the actual closing.
 */
#include "merge/journal/PopUpMargeGameJournal.h"

#include "core/Models.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "merge/journal/DynamicPadding.h"
#include "merge/journal/JournalObject.h"
#include "merge/journal/MergeJournalRules.h"
#include "merge/journal/ScrollSynchronizer.h"
#include "merge/model/ModelMergeGame.h"

namespace qb {

std::vector<std::string> PopUpMargeGameJournal::Kinds() const {
    // An assigned data set wins; otherwise the list comes from the merge model on each call.
    const ModelMergeObjectDatas* datas = _modelMergeObjectDatas;
    if (!datas)
        datas = &Models::GetModel<ModelMergeGame>().GetObjectDatas();
    return datas->MergeObjectKinds();
}

void PopUpMargeGameJournal::OnFirstActive() {
    if (_closeButton)
        _closeButton->onClick.AddListener(
            engine::WhileAlive(this, [](PopUpMargeGameJournal& p) { p.OnCloseButton(); }));
    Init();
}

void PopUpMargeGameJournal::Init() {
    if (isInit)
        return;
    isInit = true;
    engine::Engine& engine = engine::Engine::Current();
    const std::vector<std::string> kinds = Kinds();
    // Children already under the parent are removed first, so the strip holds only the pages built
    // here.
    if (_journalObjectParent) {
        for (engine::GameObject* child : _journalObjectParent->Children())
            engine.Destroy(child);
    }
    _journalList.clear();
    if (_journalObjectParent && _journalObject)
        for (const std::string& kind : kinds) {
            JournalObject* page = _journalObject(*_journalObjectParent);
            if (!page)
                continue;
            // Each page is as wide as the padding call below assumes, which keeps pages and view
            // in step.
            page->Object().Transform().sizeDelta.x = width;
            page->SetKind(kind);
            _journalList.push_back(page);
        }
    if (_journalButtonParent) {
        for (engine::GameObject* child : _journalButtonParent->Children())
            engine.Destroy(child);
    }
    _journalButtonList.clear();
    if (_journalButtonParent && _journalButton)
        for (const std::string& kind : kinds) {
            JournalButton* button = _journalButton(*_journalButtonParent);
            if (!button)
                continue;
            button->SetKind(kind);
            // The kind is captured by value, as the loop variable is gone by the time of a click;
            // WhileAlive ignores clicks once the popup is destroyed.
            button->OnClick(
                engine::WhileAlive(this, [kind](PopUpMargeGameJournal& p) { p.SetScroll(kind); }));
            _journalButtonList.push_back(button);
        }
    if (_dynamicPadding)
        _dynamicPadding->ChangePadding(width);
}

void PopUpMargeGameJournal::OnEnable() {
    // Clears a close that was cut short by hiding the popup, so Update does not shut it again on
    // this showing.
    closing_ = false;
    if (!isInit)
        return;  // the first showing builds (and fills) them
    const std::vector<std::string> kinds = Kinds();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (i < _journalList.size())
            _journalList[i]->SetKind(kinds[i]);
        if (i < _journalButtonList.size())
            _journalButtonList[i]->SetKind(kinds[i]);
    }
    SetScroll(fourceKind);
}

void PopUpMargeGameJournal::SetScroll(const std::string& kind) {
    // Remembered so the next showing returns to this family; an unknown kind scrolls to index 0.
    fourceKind = kind;
    const int i = MergeJournalRules::ScrollIndex(Kinds(), kind);
    // Index 3 becomes -660, three button pitches of 220 to the negative side.
    if (_scrollSynchronizer)
        _scrollSynchronizer->SetPosition2(MergeJournalRules::ScrollPosition(i));
}

void PopUpMargeGameJournal::OnCloseButton() {
    // Without an animator or a "close" state there is nothing to wait for, so the popup closes at
    // once.
    if (_popupAnim && _popupAnim->HasState("close")) {
        _popupAnim->SetTrigger("close");
        closing_ = true;
        closingFrames_ = 0;
        return;
    }
    CloseAnimEnd();
}

void PopUpMargeGameJournal::Update() {
    if (!closing_)
        return;
    ++closingFrames_;
    // The first update after the trigger is skipped, because the animator may not have entered
    // "close" yet and would look finished. From the second on, leaving that state or stopping ends
    // the wait.
    if (closingFrames_ > 1 &&
        !(_popupAnim && _popupAnim->CurrentState() == "close" && _popupAnim->IsPlaying()))
        CloseAnimEnd();
}

void PopUpMargeGameJournal::CloseAnimEnd() {
    closing_ = false;
    // Put back to "idle" before closing, so the next showing does not begin in the end pose of the
    // close animation.
    if (_popupAnim && _popupAnim->HasState("idle"))
        _popupAnim->Play("idle");
    Close();
}

}  // namespace qb
